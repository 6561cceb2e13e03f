// Cone through the table: the cone deal, runs around the corner, one foundation a suit
// holding Ace to King twice, the last stock cards on the reserves, and the win.
#include <gtest/gtest.h>

#include "tests/games/agnesbernauer/AgnesTestSupport.h"

using namespace agnes_test;

namespace {

const QString kName = QStringLiteral("Cone");

class ConeTest : public GameTest {
 protected:
  void SetUp() override { Deal(kName, 29); }
};

TEST_F(ConeTest, DealsTheConeAndKeepsTheReservesEmpty) {
  const int dealt[] = {1, 2, 3, 4, 3, 2, 1};
  for (size_t k = 0; k < 7; ++k) EXPECT_EQ(T(k)->GetNumCards(kFaceUp), dealt[k]);
  ASSERT_EQ(game->Reserves().size(), 4u);
  for (StackClass* r : game->Reserves()) EXPECT_TRUE(r->IsEmpty());
  EXPECT_EQ(F(0)->mStackID, 0);
  EXPECT_EQ(R(0)->mStackID, 4);
  EXPECT_EQ(T(0)->mStackID, 8);
  EXPECT_EQ(game->Stock()->mStackID, 15);
  EXPECT_EQ(F(0)->mFullNumCards, 26);
  // The last reserve waits on the stock's own place.
  EXPECT_EQ(R(3)->mPosX, game->Stock()->mPosX);
  EXPECT_EQ(R(3)->mPosY, game->Stock()->mPosY);
  EXPECT_EQ(R(0)->mHelpText, QStringLiteral("Reserve: Card available for play."));
}

// The stock's corner is the empty last reserve's only point: a press there still deals.
TEST_F(ConeTest, APressOnTheStocksCornerDeals) {
  h.Click(QPoint(game->Stock()->mPosX, game->Stock()->mPosY));
  EXPECT_EQ(h.Window().mStockText, QStringLiteral("81"));
  EXPECT_EQ(Moves(h), 1);
}

// The press that leaves four cards deals them to the reserves in the same move; their
// cards play to columns and foundations, and nothing is dropped on them.
TEST_F(ConeTest, TheLastFourStockCardsGoToTheReserves) {
  for (int press = 0; press < 11; ++press) ClickStock();
  EXPECT_EQ(h.Window().mStockText, QStringLiteral("11"));
  std::vector<CardClass*> last;
  for (CardClass* c = game->Stock()->mBottomCard; c; c = c->mNextCard) last.insert(last.begin(), c);
  ClickStock();
  EXPECT_TRUE(game->Stock()->IsEmpty());
  EXPECT_EQ(h.Window().mStockText, QStringLiteral("0"));
  EXPECT_EQ(Moves(h), 12);
  EXPECT_EQ(UndoEntries(h), 12u);
  for (size_t k = 0; k < 4; ++k) EXPECT_EQ(R(k)->mTopCard, last[7 + k]);
  EXPECT_EQ(h.Lifted(R(3)->mTopCard), 1);
  h.Table().GameUndo();
  EXPECT_EQ(h.Window().mStockText, QStringLiteral("11"));
  for (StackClass* r : game->Reserves()) EXPECT_TRUE(r->IsEmpty());
  ExpectDrops(T(0), R(1), {{"5H", "", false}, {"5H", "6S", false}});
}

TEST_F(ConeTest, RunsTurnTheCornerAndEmptyColumnsTakeAnything) {
  Arrange({{T(0), QStringLiteral("3S 2H AC KD")}, {T(1), QStringLiteral("3S 2H 2C")}});
  EXPECT_EQ(h.Lifted(T(0)->mBottomCard), 4);
  EXPECT_EQ(h.Lifted(T(1)->mBottomCard), 0);
  EXPECT_EQ(h.Lifted(T(1)->mTopCard), 1);
  ExpectDrops(T(0), T(1), {{"KD QS", "AC", true}, {"KD", "AH", false}, {"6H", "7C", true}, {"6H", "8C", false}, {"5D", "", true}});
}

// Each suit gets one foundation: its first Ace starts it anywhere, its second follows the
// King; automatic play picks the first empty foundation for a new suit.
TEST_F(ConeTest, OneFoundationASuitAceToKingTwice) {
  ExpectDrops(T(0), F(2),
              {{"AH", "", true}, {"2H", "", false}, {"2H", "AH", true}, {"AH", SuitRun(1, 13, "H"), true}, {"AH", "AD", false}},
              {{T(3), QStringLiteral("5S")}});
  // A second Ace of a suit already begun is refused on an empty foundation.
  ExpectDrops(T(0), F(2), {{"AH", "", false}}, {{F(0), QStringLiteral("AH 2H")}});
  Arrange({{F(0), SuitRun(1, 13, "H")}, {T(2), QStringLiteral("AC")}, {T(0), QStringLiteral("2C")}, {T(4), QStringLiteral("AH")}});
  const size_t entries = UndoEntries(h);
  const int moves = Moves(h);
  h.Table().GameAutoPlay();
  EXPECT_EQ(Count(F(0)), 14);
  EXPECT_EQ(Text(F(1)), QStringLiteral("AC 2C"));
  EXPECT_EQ(UndoEntries(h), entries + 1);
  EXPECT_EQ(Moves(h), moves + 3);
  h.Table().GameUndo();
  EXPECT_EQ(Text(T(4)), QStringLiteral("AH"));
}

TEST_F(ConeTest, TheLastCardHomeWinsOnce) {
  Arrange({{F(0), SuitRun(1, 13, "S") + QLatin1Char(' ') + SuitRun(1, 13, "S")},
           {F(1), SuitRun(1, 13, "H") + QLatin1Char(' ') + SuitRun(1, 13, "H")},
           {F(2), SuitRun(1, 13, "C") + QLatin1Char(' ') + SuitRun(1, 13, "C")},
           {F(3), SuitRun(1, 13, "D") + QLatin1Char(' ') + SuitRun(1, 12, "D")},
           {R(2), QStringLiteral("KD")}});
  EXPECT_TRUE(F(0)->IsFull());
  h.DragCard(R(2)->mTopCard, F(3));
  EXPECT_TRUE(h.Game()->mWon);
  EXPECT_EQ(Wins(), 1);
  EXPECT_EQ(h.DialogMessages(), QStringList{QStringLiteral("You won Cone!")});
}

}  // namespace
