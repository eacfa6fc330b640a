// The eight directions of the rules, as row and column steps. Rows grow
// downwards, columns to the right.
#pragma once

#include <cstdint>

enum Direction : uint8_t { N, NE, E, SE, S, SW, W, NW };

struct Step {
  int8_t Row, Col;
};

constexpr Step Steps[8] = {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}};
