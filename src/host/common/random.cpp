/*
 * Gives pseudo-random integers from one shared 32-bit State, which RandSeed keeps from zero
 * because xorshift would stay there.
 */
#include "host/random.h"

#include "host/host.h"

namespace {
uint32_t State = 0x2545F491u;
}

void RandSeed(uint32_t seed) { State = seed ? seed : 0x2545F491u; }

void Randomize() { RandSeed(host::ClockSeed() * 2654435761u + 1u); }

int Random(int n) {
  if (n <= 0) return 0;
  // xorshift32, reduced without bias.
  const uint32_t limit = UINT32_MAX - UINT32_MAX % static_cast<uint32_t>(n);
  uint32_t r;
  // For n = 10 the limit is 4294967290, so the top six values are drawn again.
  do {
    State ^= State << 13;
    State ^= State >> 17;
    State ^= State << 5;
    r = State;
  } while (r >= limit);
  return static_cast<int>(r % static_cast<uint32_t>(n));
}
