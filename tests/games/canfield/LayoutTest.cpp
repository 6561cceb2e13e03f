#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "tests/harness/TableHarness.h"

namespace {

// Each game's piles span its layout width in cards, centred on a wide table and kept 5
// pixels from the left edge of a narrow one.
TEST(CanfieldFamilyLayoutTest, PilesAreCentredAndKeepTheirMargin) {
  const char* games[] = {"Canfield", "Chameleon", "American Toad", "Duchess", "Gate"};
  for (const int width : {900, 200}) {
    for (const char* name : games) {
      SCOPED_TRACE(std::string(name) + " on " + std::to_string(width));
      TableHarness h(width, 600);
      ASSERT_TRUE(h.NewGame(QString::fromUtf8(name), 1));
      int left = INT_MAX, right = INT_MIN, top = INT_MAX;
      for (const auto& pile : h.Table().mStacks) {
        left = std::min(left, pile->mPosX);
        right = std::max(right, pile->mPosX + h.Table().GetCardWidth());
        top = std::min(top, pile->mPosY);
      }
      EXPECT_EQ(top, 5);
      if (width > right - left + 10)
        EXPECT_LE(std::abs((width - right) - left), 2);
      else
        EXPECT_EQ(left, 5);
    }
  }
}

}  // namespace
