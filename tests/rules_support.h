// Small positions for the rule tests, written as rows of characters.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using Rows = std::vector<std::string>;

struct Move {
  int16_t Row = 0, Col = 0;
  char Colour = 0;
};

// A fresh board of the size with the rows laid from row 1 and column 1:
// X Green, O Yellow, . vacant; a lower-case x or o is the stone just
// played; # a Green stone and * the Green move, for tests that expect them
// under the fork lines. Points not written hold `fill`.
Move Lay(int size, const Rows& rows, char fill = '.');
