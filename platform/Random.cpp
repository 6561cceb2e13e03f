/*
 * Turns a 64-bit seed into a repeatable stream of numbers and cuts it down to ranges. Seeding
 * fills the four state words, and each Next64 call advances them. The range methods draw through
 * Below, except for the full 64-bit span, which takes a raw value.
 */
#include "platform/Random.h"

#include <chrono>

Random* gRandom = nullptr;

namespace {
uint64_t SplitMix64(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

Random::Random() {
  Seed(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
       static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

Random::Random(uint64_t seed) { Seed(seed); }

void Random::Seed(uint64_t seed) {
  mSeed = seed;
  uint64_t x = seed;
  for (auto& s : mState) s = SplitMix64(x);
}

uint64_t Random::Next64() {
  const uint64_t result = Rotl(mState[1] * 5, 7) * 9;
  const uint64_t t = mState[1] << 17;
  mState[2] ^= mState[0];
  mState[3] ^= mState[1];
  mState[1] ^= mState[2];
  mState[0] ^= mState[3];
  mState[2] ^= t;
  mState[3] = Rotl(mState[3], 45);
  return result;
}

uint64_t Random::Below(uint64_t bound) {
  // Reject the top partial block so every value is equally likely.
  const uint64_t limit = UINT64_MAX - (UINT64_MAX % bound);
  uint64_t v;
  // With bound 10 the limit ends in 610, so the six highest values, ending in 610 to 615, are
  // drawn again.
  do {
    v = Next64();
  } while (v >= limit);
  return v % bound;
}

int64_t Random::InRange(int64_t lo, int64_t hi) {
  // Returning here takes no draw, so the stream does not advance.
  if (hi <= lo) return lo;
  // Unsigned arithmetic cannot overflow: -3 to 3 gives 7, and the full range wraps to 0.
  const uint64_t span = static_cast<uint64_t>(hi) - static_cast<uint64_t>(lo) + 1;
  if (span == 0) return static_cast<int64_t>(Next64());  // the whole 64-bit range
  return static_cast<int64_t>(static_cast<uint64_t>(lo) + Below(span));
}

int64_t Random::LessThan(int64_t n) {
  if (n < 1) return 0;
  return static_cast<int64_t>(Below(static_cast<uint64_t>(n)));
}
