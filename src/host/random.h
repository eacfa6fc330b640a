// The platform's pseudo-random generator: seeded from the clock, uniform
// integers 0 .. n - 1.
#pragma once

#include <cstdint>

void Randomize();                 // seed from the host clock
void RandSeed(uint32_t seed);     // for tests
int Random(int n);                // 0 .. n - 1; 0 when n <= 0
