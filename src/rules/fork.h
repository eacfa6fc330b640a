// The fork rule: two three-stone arms from one corner stone, neither
// continued by an own stone beyond its tip.
#pragma once

#include <cstdint>

#include "rules/directions.h"

// True while trial stones are tested: the fork display stays silent.
extern bool Searching;

// The 24 pairs of arms, in the order they are tried; the first arm's line
// is drawn first.
struct ForkShape {
  Direction First, Second;
};
extern const ForkShape ForkShapes[24];

// Tries the shapes with their corner at (R, C); at the first illegal one
// sets Illegal and shows it. Never clears Illegal.
void TestFork(bool& Illegal, int16_t R, int16_t C, int16_t MoveNumber, char Colour);

// Red lines from each tip to the corner, "Illegal" "Fork", a click, and the
// lines drawn over in grey. Nothing while Searching.
void ShowIllegalFork(int16_t Tip1Row, int16_t Tip1Col, int16_t CornerRow, int16_t CornerCol, int16_t Tip2Row,
                     int16_t Tip2Col);

// Repaints the refused point and the stones around it, and the panel.
void RedrawNeighbourhood(int16_t Row, int16_t Col);
