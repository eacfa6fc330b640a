// The Setup dialog: the modal window where every setting is changed.
#pragma once

#include <cstdint>
#include <string>

// Returns when "Done" is clicked, leaving the dialog on the screen. Works
// on BoardSize and BeepsOn directly.
void SetupDialog(char& player1Colour, char& player2Colour, int16_t& handicap, bool& vsComputer, int16_t& logicLevel,
                 bool& musicOn, bool& forksLegal, bool& pairCaptures);

// A 120 x 30 cyan box at (x, y) over a 7-pixel shadow, the text centred.
void ValueBox(int x, int y, const std::string& text, int labelColour, int shadowColour);
// The board-size box; nothing for a size outside 9..19.
void ShowBoardSize();
void ShowHandicap(int handicap);
