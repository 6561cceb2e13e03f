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

// The status line names each pile's kind and rule while the pointer is over it.
TEST(CanfieldFamilyLayoutTest, PilesShowTheirHelpTexts) {
  struct Case {
    const char* game;
    int stackID;
    const char* text;
  } cases[] = {
      {"Canfield", 0, "Foundation: Builds upward in suit."},
      {"Canfield", 4, "Tableau: Builds downward in alternating color."},
      {"Canfield", 8, "Reserve: Top card available for play."},
      {"Canfield", 9, "Stock: Deals 3 cards to the waste pile. Redeals allowed."},
      {"Chameleon", 4, "Tableau: Builds downward regardless of suit or color."},
      {"Chameleon", 7, "Reserve: No building. Top card available for play."},
      {"Chameleon", 8, "Stock: Deals 1 card to the waste pile. No redeals."},
      {"American Toad", 8, "Tableau: Builds downward in suit."},
      {"American Toad", 16, "Reserve: No building. Top card available for play."},
      {"American Toad", 17, "Stock: Deals 1 card to the waste pile. 1 of 1 redeals left."},
      {"Duchess", 4, "Tableau: Builds downward in alternating color."},
      {"Duchess", 8, "Reserve: Top card available for play."},
      {"Duchess", 12, "Stock: Deals 1 card to the waste pile. 1 of 1 redeals left."},
      {"Gate", 11, "Tableau: Builds downward in alternating color."},
      {"Gate", 13, "Reserve: Uncovered end cards are available for play."},
      {"Gate", 14, "Stock: Deals 1 card to the waste pile. No redeals."},
      {"Gate", 15, "Waste: Holds cards dealt from stock."},
  };
  TableHarness h;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.game) + " " + std::to_string(c.stackID));
    if (h.Game()) h.Game()->mStarted = false;
    ASSERT_TRUE(h.NewGame(QString::fromUtf8(c.game), 1));
    h.Move(h.PointOnPile(h.Pile(c.stackID)));
    EXPECT_EQ(h.Window().mStackText, QString::fromUtf8(c.text));
  }
}

}  // namespace
