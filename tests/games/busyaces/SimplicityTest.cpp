// Simplicity's base rank: the empty foundations show it after the deal and after every
// undo, restart and reload.
#include <gtest/gtest.h>

#include "tests/games/busyaces/BusyAcesTestSupport.h"

using namespace busyaces_test;

namespace {

class SimplicityTest : public ::testing::Test, public FamilyTest {
 protected:
  void SetUp() override { Deal("Simplicity"); }
  // The picture every empty foundation shows, or -1 where they differ.
  int FoundationPicture() const {
    const int first = TableHarness::PlaceholderShown(F(4));
    for (int k = 2; k <= 4; ++k)
      if (TableHarness::PlaceholderShown(F(k)) != first) return -1;
    return first;
  }
};

TEST_F(SimplicityTest, EmptyFoundationsShowTheBaseRankAfterEveryRestore) {
  h.Prefs().SetShowGameLoadedMessage(false);
  const int base = F(1)->mBottomCard->mRank;
  EXPECT_EQ(FoundationPicture(), base);
  ClickStock();
  h.Table().GameUndo();
  EXPECT_EQ(FoundationPicture(), base);
  ClickStock();
  h.Table().GameRestart();
  EXPECT_EQ(Moves(), 0);
  EXPECT_EQ(FoundationPicture(), base);
  ClickStock();
  h.Table().SaveGame();
  Deal("Simplicity", 9);
  EXPECT_EQ(Moves(), 1);
  EXPECT_EQ(FoundationPicture(), base);
}

}  // namespace
