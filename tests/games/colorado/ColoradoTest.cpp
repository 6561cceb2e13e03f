// Colorado: two-sided foundations, twenty single cards that go only home, and a stock
// whose face-up top card goes home or onto any tableau pile; a pile a card going home
// empties is refilled from the stock.
#include <gtest/gtest.h>

#include <string>

#include "tests/games/colorado/ColoradoTestSupport.h"

using namespace colorado_test;

namespace {

class ColoradoTest : public ::testing::Test, public Table {
 protected:
  void SetUp() override { Deal(QStringLiteral("Colorado")); }
  // A position whose stock has `top` on top, face up as the game keeps it; every tableau
  // pile not listed holds a card that goes nowhere in these tests.
  void LayOverStock(const std::vector<std::pair<StackClass*, QString>>& piles, const QString& top) {
    LayFilled(piles, kFillers, top);
    Stock()->mTopCard->mFace = kFaceUp;
    gTable->Draw(true);
  }
  // The tableau pile right under the foundation.
  StackClass* Below(const StackClass* foundation) const {
    for (StackClass* pile : game->Tableau())
      if (pile->mPosX == foundation->mPosX) return pile;
    return nullptr;
  }
};

// The left side builds up in suit from the Ace, the right down in suit from the King; an
// empty pile takes its side's first card only in a suit not begun on that side.
TEST_F(ColoradoTest, TheFoundationsTakeWhatTheirSideAllows) {
  ExpectDrops({{&Table::F, 2, "", "AS", false, true, 3},
               {&Table::F, 2, "", "KS", false, false, 0},
               {&Table::F, 6, "", "KS", false, true, 3},
               {&Table::F, 6, "", "AS", false, false, 0},
               {&Table::F, 2, "AS", "2S", false, true, 3},
               {&Table::F, 2, "AS", "2H", false, false, 0},
               {&Table::F, 2, "AS", "3S", false, false, 0},
               {&Table::F, 2, SuitRun("S", 1, 12).toLatin1().constData(), "KS", false, true, 3},
               {&Table::F, 6, "KS", "QS", false, true, 3},
               {&Table::F, 6, "KS", "JS", false, false, 0},
               {&Table::F, 6, "KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S", "AS", false, true, 3},
               {&Table::F, 6, "KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S AS", "AS", false, false, 0}},
              20);
}

// The second Ace of a suit let go on an empty left pile, or the second King on an empty
// right one, goes back with the reason, and no other pile under it is asked, not even a
// tableau pile that would take a stock card.
TEST_F(ColoradoTest, ASecondFirstCardIsToldWhereToGo) {
  struct Case {
    int pile;
    const char* begun;
    const char* card;
    const QString& message;
    const QString& explanation;
  } cases[] = {{2, "AH", "AH", kAceOnTheLeft, kAceToTheRight}, {7, "KC", "KC", kKingOnTheRight, kKingToTheLeft}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    LayOverStock({{F(c.pile <= 4 ? 1 : 5), c.begun}}, QString::fromLatin1(c.card));
    const QString position = h.TableText();
    h.NewMessages();
    // Let go mostly over the foundation, its lower edge over the tableau pile below.
    CardClass* card = Stock()->mTopCard;
    const QPoint grab = h.PointOnCard(card);
    const QPoint onto(F(c.pile)->mPosX, Below(F(c.pile))->mPosY - h.Table().GetCardHeight() + 6);
    h.DragTo(grab, grab + onto - QPoint(card->mPosX, card->mPosY));
    EXPECT_EQ(h.NewMessages(), QStringList{c.message});
    EXPECT_EQ(h.Dialogs().back().explanation, c.explanation);
    EXPECT_EQ(h.TableText(), position);
    EXPECT_EQ(Undos(), 0u);
  }
}

// The stock's top card goes onto any tableau pile, and the next one turns up; a tableau
// card goes to no tableau pile.
TEST_F(ColoradoTest, OnlyTheStockFeedsTheTableau) {
  LayOverStock({{T(1), "9C"}, {T(2), "5D"}}, "QH");
  EXPECT_TRUE(Drags(Stock(), T(1)));
  EXPECT_EQ(Text(T(1)), "9C QH");
  EXPECT_EQ(Stock()->mTopCard->mFace, kFaceUp);
  EXPECT_EQ(h.Window().mStockText, QString::number(Count(Stock())));
  EXPECT_EQ(Moves(), 1);
  EXPECT_EQ(Score(), -104);
  EXPECT_FALSE(Drags(T(2), T(1)));
  EXPECT_FALSE(Drags(T(2), T(3)));
  h.Table().GameUndo();
  EXPECT_EQ(Text(T(1)), "9C");
  EXPECT_TRUE(Text(Stock()).endsWith(QStringLiteral(" QH")));
}

// A tableau pile a card going home empties is refilled at once from the stock, face up,
// inside the move; every empty pile is, in turn; with the stock empty it stays empty.
TEST_F(ColoradoTest, SpacesAreRefilledFromTheStock) {
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(way);
    LayOverStock({{F(1), "AD"}, {T(4), "2D"}}, "9S JH");
    const int stock = Count(Stock());
    if (way == 0) {
      EXPECT_TRUE(Drags(T(4), F(1)));
    }
    if (way == 1) DoubleClick(T(4));
    if (way == 2) h.Table().GameAutoPlay();
    EXPECT_EQ(Text(F(1)), "AD 2D");
    EXPECT_EQ(Text(T(4)), "JH");
    EXPECT_EQ(Count(Stock()), stock - 1);
    EXPECT_EQ(Stock()->mTopCard->mFace, kFaceUp);
    EXPECT_EQ(h.Window().mStockText, QString::number(stock - 1));
    EXPECT_EQ(Moves(), 1);
    EXPECT_EQ(Undos(), 1u);
    h.Table().GameUndo();
    EXPECT_EQ(Count(Stock()), stock);
  }
  Lay({{F(1), "AD"}, {T(4), "2D"}, {T(1), "QC"}}, "9S JH");
  DoubleClick(T(4));
  for (int n : {2, 3, 4}) EXPECT_EQ(Count(T(n)), 1) << n;
  EXPECT_EQ(Text(T(2)), "JH");
  EXPECT_EQ(Text(T(3)), "9S");

  Lay({{F(1), "AD"}, {T(4), "2D"}, {T(1), "QC"}});
  EmptyStockUnder(T(1));
  DoubleClick(T(4));
  EXPECT_TRUE(T(4)->IsEmpty());
}

// A press where two tableau piles meet lifts the later pile's card; automatic play and a
// double click offer the stock's top card too.
TEST_F(ColoradoTest, PressesAndCardsSentHome) {
  LayOverStock({{T(3), "8C"}, {T(4), "9D"}, {T(13), "5H"}, {T(14), ""}, {F(1), "AS"}}, "2S");
  h.Press(QPoint(T(4)->mPosX, T(4)->mPosY + 10));
  h.Drag(QPoint(T(4)->mPosX + 20, T(4)->mPosY + 60));
  ASSERT_NE(h.Table().mDragStack, nullptr);
  EXPECT_EQ(h.Table().mDragStack->mBottomCard->mRank, 9);
  h.Release(QPoint(T(4)->mPosX + 20, T(4)->mPosY + 60));
  h.Press(QPoint(T(3)->mPosX + 5, T(13)->mPosY));
  h.Drag(QPoint(T(3)->mPosX + 25, T(13)->mPosY + 50));
  ASSERT_NE(h.Table().mDragStack, nullptr);
  EXPECT_EQ(h.Table().mDragStack->mBottomCard->mRank, 5);
  h.Release(QPoint(T(3)->mPosX + 25, T(13)->mPosY + 50));
  EXPECT_EQ(Moves(), 0);

  DoubleClick(Stock());
  EXPECT_EQ(Text(F(1)), "AS 2S");
  EXPECT_EQ(Undos(), 1u);
}

TEST_F(ColoradoTest, TheLastCardHomeWinsOnce) {
  const char* suits[] = {"S", "H", "C", "D"};
  std::vector<std::pair<StackClass*, QString>> piles;
  for (int k = 0; k < 4; ++k) {
    piles.push_back({F(k + 1), SuitRun(suits[k], 1, k == 3 ? 12 : 13)});
    piles.push_back({F(k + 5), SuitRun(suits[k], 13, 13, -1)});
  }
  piles.push_back({T(20), "KD"});
  Lay(piles);
  EXPECT_TRUE(Drags(T(20), F(4)));
  ExpectWonOnce();
}

}  // namespace
