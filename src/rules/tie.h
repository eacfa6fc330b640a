// The tie check, run late in a game for the side about to move.
#pragma once

// Tied when at most one vacant point is left or, while forks are illegal,
// when every vacant point would be the corner of an illegal fork for
// Colour. Shows "Tie" "Game" and waits for a click when tied. Board is
// left as it was.
void CheckTie(bool& GameTied, char Colour, bool ForksLegal);

// "Tie" "Game" with its beep, a click, then the panel back. Also for a
// side left with no acceptable point at all.
void AnnounceTie();

// Whether Colour has a vacant point that the move check would accept: the
// whole check, at every vacant point, not only the corner test above. Board
// is left as it was; nothing is shown.
bool AnyAcceptablePoint(char Colour, char OpponentColour, bool ForksLegal);
