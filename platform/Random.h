#pragma once
#include <cstdint>

// The seeded generator every deal is made with. Deal numbers are shared between players,
// so the sequence for a seed is frozen: xoshiro256** seeded through SplitMix64, with an
// exact rejection step for ranges. Never change it; the golden tests pin it.
class Random {
 public:
  Random();                          // seeded from the clock
  explicit Random(uint64_t seed);

  void Seed(uint64_t seed);
  uint64_t Seed() const { return mSeed; }

  // A whole number from lo to hi, both ends included. lo > hi gives lo.
  int64_t InRange(int64_t lo, int64_t hi);
  // A whole number from 0 to n - 1; 0 when n < 1.
  int64_t LessThan(int64_t n);

  uint64_t Next64();

 private:
  uint64_t Below(uint64_t bound);  // 0 .. bound-1, bound > 0
  uint64_t mSeed = 0;
  uint64_t mState[4] = {};
};

// The shared unseeded generator (random deal numbers, the few games that draw from it).
extern Random* gRandom;
