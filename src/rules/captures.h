// Pair captures: the stone just placed takes exactly two enemy stones that
// it brackets with another own stone.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// Removes every pair around (Row, Col) from Board and the screen and
// counts them in PairsTaken. VsComputer is not used.
void CapturePairs(char Captor, char Victim, int16_t Row, int16_t Col, int16_t& PairsTaken, bool VsComputer);

// The points CapturePairs would empty for the stone on (Row, Col), each
// pair's near stone first; Board is left as it is and nothing is shown.
std::vector<std::pair<int, int>> PairsTakenAt(char Captor, char Victim, int Row, int Col);

// Flashes one captured stone in the victim colour of the current capture,
// beeps and erases the point.
void RemoveCapturedStone(int16_t Row, int16_t Col);

// Five pairs lost: "Green"/"Yellow" "Wins", the win sound, a click, and
// GameWon set. Otherwise nothing.
void CheckPairsWin(bool& GameWon, bool MusicOn);
