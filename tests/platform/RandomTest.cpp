/*
 * Pins the generator's output for fixed seeds, checks that draws stay within inclusive bounds and
 * that degenerate bounds still give a defined value, and that seeding again restarts the sequence.
 */
#include <gtest/gtest.h>

#include "platform/Random.h"

// Deal numbers are exchanged between players, so these values may never change. They were
// checked against an independent implementation of the same algorithm.
TEST(Random, FirstOutputsAreFrozen) {
  struct Case { uint64_t seed; int64_t expected[6]; };
  const Case cases[] = {
      {1, {558, 523, 901, 384, 372, 163}},
      {42, {743, 103, 10, 194, 477, 585}},
      {999999999, {62, 342, 732, 555, 160, 282}},
  };
  for (const auto& c : cases) {
    Random r(c.seed);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(r.InRange(1, 1000), c.expected[i]) << "seed " << c.seed << " #" << i;
  }
}

TEST(Random, RangesIncludeBothEndsAndStayInside) {
  Random r(7);
  bool sawLo = false, sawHi = false;
  // With four possible values, 2000 draws all but surely hit both ends, and the fixed seed makes
  // the outcome the same on every run.
  for (int i = 0; i < 2000; ++i) {
    const auto v = r.InRange(3, 6);
    ASSERT_GE(v, 3);
    ASSERT_LE(v, 6);
    sawLo |= v == 3;
    sawHi |= v == 6;
  }
  EXPECT_TRUE(sawLo);
  EXPECT_TRUE(sawHi);
  EXPECT_EQ(r.InRange(5, 5), 5);
  // A reversed range yields its first argument; LessThan yields 0 for a bound of zero or below.
  EXPECT_EQ(r.InRange(9, 2), 9);
  EXPECT_EQ(r.LessThan(0), 0);
  EXPECT_EQ(r.LessThan(-4), 0);
  EXPECT_EQ(r.LessThan(1), 0);
}

TEST(Random, ReseedingRepeatsTheSequence) {
  Random r(123);
  std::vector<int64_t> first;
  for (int i = 0; i < 20; ++i) first.push_back(r.InRange(0, 51));
  r.Seed(123);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(r.InRange(0, 51), first[i]);
}
