#include <gtest/gtest.h>

#include "engine/GameFactory.h"
#include "tests/engine/HarnessPatience.h"
#include "tests/harness/TableHarness.h"

namespace {

// Deal 1 of the test game, as the tests below find it.
class TablePlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.NewGame(QString::fromLatin1(HarnessPatience::kName), 1));
    game = h.Game<HarnessPatience>();
    ASSERT_NE(game, nullptr);
  }
  TableHarness h;
  HarnessPatience* game = nullptr;
};

TEST_F(TablePlayTest, DealsTheGameAndTitlesTheWindow) {
  EXPECT_EQ(h.Window().mTitle, QStringLiteral("Harness Patience - Deal #1"));
  EXPECT_EQ(h.Window().mStockText, QStringLiteral("31"));
  EXPECT_FALSE(h.Window().mUndoEnabled);
  EXPECT_TRUE(h.Window().mAutoPlayEnabled);
  EXPECT_EQ(game->mGameNumber, 1);
  EXPECT_TRUE(game->mWinnable);
  EXPECT_FALSE(game->mStarted);
  EXPECT_EQ(h.Window().mScoreText, QStringLiteral("-52"));
  for (size_t i = 0; i < game->tableau.size(); ++i) EXPECT_EQ(game->tableau[i]->GetNumCards(kAllFaces), int(i + 1));
  EXPECT_EQ(h.Database().GetPref(QStringLiteral("CurrentGame")).toString(), QStringLiteral("Harness Patience"));
  EXPECT_EQ(h.Database().GetRecentGames().value(0), QStringLiteral("Harness Patience"));
  std::printf("%s\n", qPrintable(h.TableText()));
}

}  // namespace
