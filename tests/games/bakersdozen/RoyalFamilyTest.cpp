// Royal Family through the table: its one redeal, used up, undone and saved, and the
// foundations that go down from the Kings.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "tests/games/bakersdozen/BakersDozenTestSupport.h"

namespace {

constexpr int32_t kDeal = 1066;

const QString kRedealHelp = QStringLiteral("Redeal: Click to redeal the tableau columns. %1 of 1 redeals left.");

class RoyalFamilyTest : public bakers::BakersTest, public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Start(QStringLiteral("Royal Family"), kDeal)); }
  // The redeal pile stays where it was when it no longer shows.
  QPoint RedealPoint() const { return {game->Stock()->mPosX, game->Stock()->mPosY}; }
  QString RedealHelp() {
    h.Move(RedealPoint());
    return h.Window().mStackText;
  }
};

// After the redeal the pile shows nothing and a press, a double click or a right click
// there does nothing; undo brings the redeal back.
TEST_F(RoyalFamilyTest, TheOneRedealIsUsedUpAndUndoBringsItBack) {
  EXPECT_EQ(RedealHelp(), kRedealHelp.arg(1));
  const QString dealt = h.TableText();
  h.Click(RedealPoint());
  const QString redealt = h.TableText();
  EXPECT_NE(redealt, dealt);
  EXPECT_EQ(game->mExtraData, 1);
  EXPECT_EQ(game->GetNumRedealsLeft(), 0);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 18);
  EXPECT_EQ(RedealHelp(), kRedealHelp.arg(0));

  h.Click(RedealPoint());
  h.DoubleClick(RedealPoint());
  h.RightClick(RedealPoint());
  EXPECT_EQ(h.TableText(), redealt);
  EXPECT_EQ(game->mMoves->GetMoves(), 1);
  EXPECT_EQ(game->mUndo.size(), 1u);
  EXPECT_TRUE(h.DialogMessages().isEmpty());

  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), dealt);
  EXPECT_EQ(game->mExtraData, 0);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 17);
  EXPECT_EQ(RedealHelp(), kRedealHelp.arg(1));

  // A double click while the redeal is there redeals once, through its first press.
  h.DoubleClick(RedealPoint());
  EXPECT_EQ(h.TableText(), redealt);
  EXPECT_EQ(game->mMoves->GetMoves(), 1);
  EXPECT_EQ(game->mUndo.size(), 1u);
}

// A game left after its redeal comes back with the redeal used up.
TEST_F(RoyalFamilyTest, ASavedGameKeepsItsRedealUsedUp) {
  QTemporaryDir prefs;
  const arrange::Saved saved =
      arrange::PlayAndLeave(prefs.path(), QStringLiteral("Royal Family"), kDeal, QStringLiteral("Cruel"),
                            [](TableHarness& t) {
                              auto* g = t.Game<BakersDozenGame>();
                              t.Click(t.PointOnPile(g->Stock()));
                            });
  EXPECT_EQ(saved.extra, 1);
  TableHarness again(800, 600, prefs.path());
  arrange::ExpectResumed(again, QStringLiteral("Royal Family"), kDeal, saved);
  auto* g = again.Game<BakersDozenGame>();
  EXPECT_EQ(TableHarness::PlaceholderShown(g->Stock()), 18);
  EXPECT_EQ(g->GetNumRedealsLeft(), 0);
  again.Click({g->Stock()->mPosX, g->Stock()->mPosY});
  EXPECT_EQ(again.TableText(), saved.position);
}

// The King of spades alone on the first foundation, the Queen of spades on top of column
// 9 and the Jack alone on column 2: automatic play sends the Queen in its first pass and
// the Jack in its second, one undo step for both. A double click sends a column's top
// card down wherever the column is clicked, and nothing where no card goes.
TEST_F(RoyalFamilyTest, CardsGoDownOnTheirKingsFoundation) {
  Arrange({{Foundation(1), "KS"}, {Foundation(2), "KH"}, {Column(2), "JS"}, {Column(9), "4D QS"},
           {Column(4), "8C QH"}});
  const QString arranged = h.TableText();
  const int score = game->mScore->GetScore();
  h.DoubleClick(h.PointOnPile(Foundation(1)));
  h.DoubleClick(h.PointOnPile(Column(2)));
  EXPECT_EQ(h.TableText(), arranged);
  EXPECT_TRUE(game->mUndo.empty());

  h.DoubleClick(h.PointOnCard(Column(4)->mBottomCard));
  EXPECT_EQ(TableHarness::PileText(Foundation(2)), "KH QH");
  h.Table().GameAutoPlay();
  EXPECT_EQ(TableHarness::PileText(Foundation(1)), "KS QS JS");
  EXPECT_EQ(TableHarness::PileText(Column(9)), "4D");
  EXPECT_EQ(game->mMoves->GetMoves(), 3);
  EXPECT_EQ(game->mScore->GetScore() - score, 3 * 3);
  EXPECT_EQ(game->mUndo.size(), 2u);
  h.Table().GameAutoPlay();
  EXPECT_EQ(game->mUndo.size(), 2u);
  h.Table().GameUndo();
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), arranged);
  EXPECT_EQ(game->mScore->GetScore(), score);
}

}  // namespace
