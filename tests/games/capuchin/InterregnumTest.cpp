// Interregnum through the table: the deal of indicators and waste columns, foundations
// that start one rank above their indicator card and take it as their thirteenth, the
// stock deal, double click, automatic play, saved games and the win.
#include <string>

#include "games/capuchin/InterregnumClass.h"
#include "tests/games/capuchin/CapuchinTestSupport.h"

using namespace capuchin_test;

namespace {

class InterregnumTest : public GameTest<InterregnumClass> {
 protected:
  InterregnumTest() : GameTest("Interregnum") {}
  StackClass* F(int k) const { return game->Foundations()[static_cast<size_t>(k)]; }
  StackClass* I(int k) const { return game->Indicators()[static_cast<size_t>(k)]; }
  StackClass* W(int k) const { return game->Wastes()[static_cast<size_t>(k)]; }
  StackClass* Stock() const { return game->Stock(); }
  // Lays out the piles, every other card face down in the stock.
  void Lay(const Piles& piles) { GameTest::Lay(piles, Stock(), kFaceDown); }
};

TEST_F(InterregnumTest, DealsIndicatorsAndWasteCardsAndShowsTheBaseRanks) {
  ASSERT_EQ(h.Table().mStacks.size(), 25u);
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(I(k)->GetNumCards(kFaceUp), 1);
    EXPECT_EQ(W(k)->GetNumCards(kFaceUp), 1);
    EXPECT_TRUE(F(k)->IsEmpty());
    EXPECT_EQ(TableHarness::PlaceholderShown(F(k)), I(k)->mTopCard->mRank % 13 + 1);
  }
  EXPECT_EQ(Stock()->GetNumCards(kFaceDown), 88);
  EXPECT_EQ(h.Window().mStockText, "88");
  EXPECT_EQ(I(0)->mStackID, 8);
  EXPECT_EQ(W(0)->mStackID, 16);
  EXPECT_EQ(Stock()->mStackID, 24);
  EXPECT_EQ(Corner(I(2)), QPoint(236, 5));
  EXPECT_EQ(Corner(F(2)), QPoint(236, 88));
  EXPECT_EQ(Corner(W(2)), QPoint(236, 172));
  EXPECT_EQ(Corner(Stock()), QPoint(600, 172));
  EXPECT_EQ(I(5)->mHelpText, "Indicator: Foundation below starts one rank higher than this card.");
  EXPECT_EQ(W(5)->mHelpText, "Waste: End card available for play.");
}

// An empty foundation takes one rank above its indicator card, any suit; then one rank
// up whatever the suit, an Ace on a King; never the indicator's own rank before it is
// the thirteenth card.
TEST_F(InterregnumTest, FoundationsStartOneRankAboveTheirIndicatorCard) {
  struct Case {
    const char* indicator;
    const char* below;
    const char* card;
    bool taken;
  };
  const Case cases[] = {
      {"KS", "", "AH", true},   {"KS", "", "QH", false},    {"KS", "", "2H", false}, {"QD", "", "KC", true},
      {"AC", "", "2S", true},   {"AC", "", "AS", false},    {"7C", "QS", "KD", true}, {"7C", "KS", "AD", true},
      {"7C", "KS", "2D", false}, {"7C", "8S 9S 10S JS QS KS AS 2S 3S 4S 5S", "6H", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.card) + " on [" + c.below + "] under " + c.indicator);
    Deal(7);
    Lay({{I(3), QString::fromUtf8(c.indicator)}, {F(3), QString::fromUtf8(c.below)}, {W(6), QString::fromUtf8(c.card)}});
    const int score = Score();
    h.DragCard(W(6)->mTopCard, F(3));
    EXPECT_EQ(W(6)->IsEmpty(), c.taken);
    EXPECT_EQ(Score() - score, c.taken ? 3 : 0);
    EXPECT_EQ(Undos(), c.taken ? 1u : 0u);
  }
}

// The twelfth card brings the indicator card after it, in the same move; one undo puts
// both back.
TEST_F(InterregnumTest, TheIndicatorCardCompletesItsFoundation) {
  for (bool drop : {true, false}) {
    SCOPED_TRACE(drop ? "drop" : "double click");
    Deal(7);
    Lay({{I(1), "9H"}, {F(1), "10S JS QS KS AS 2S 3S 4S 5S 6S 7S"}, {W(4), "8C"}});
    const QString before = h.TableText();
    const int score = Score();
    if (drop)
      h.DragCard(W(4)->mTopCard, F(1));
    else
      h.DoubleClick(h.PointOnPile(W(4)));
    EXPECT_EQ(Count(F(1)), 13);
    EXPECT_EQ(TableHarness::CardName(F(1)->mTopCard), "9H");
    EXPECT_TRUE(I(1)->IsEmpty());
    EXPECT_EQ(Moves(), 1);
    EXPECT_EQ(Score() - score, 3);
    h.Table().GameUndo();
    EXPECT_EQ(h.TableText(), before);
  }
}

// Only the end card of a waste column lifts, wherever the column is pressed; indicators
// and foundations give nothing.
TEST_F(InterregnumTest, OnlyWasteEndCardsLift) {
  Lay({{W(2), "5H 9C"}, {F(0), "AS"}});
  EXPECT_EQ(h.Lifted(W(2)->mBottomCard), 1);
  EXPECT_EQ(Text(W(2)), "5H 9C");
  EXPECT_EQ(h.Lifted(I(0)->mTopCard), 0);
  EXPECT_EQ(h.Lifted(F(0)->mTopCard), 0);
}

TEST_F(InterregnumTest, TheStockDealsACardToTheEndOfEachWasteColumn) {
  const QString dealt = h.TableText();
  CardClass* top = Stock()->mTopCard;
  h.Click(h.PointOnPile(Stock()));
  EXPECT_EQ(W(0)->mTopCard, top);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(W(k)->GetNumCards(kFaceUp), 2);
  EXPECT_EQ(h.Window().mStockText, "80");
  EXPECT_EQ(Moves(), 1);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), dealt);
  EXPECT_EQ(h.Window().mStockText, "88");
  for (int k = 0; k < 11; ++k) h.Click(h.PointOnPile(Stock()));
  EXPECT_EQ(h.Window().mStockText, "0");
  const size_t undos = Undos();
  h.Click(Corner(Stock()));
  EXPECT_EQ(Undos(), undos);
}

// Double click and automatic play use the lowest-numbered foundation that fits, and
// each automatic pass starts again from the first column.
TEST_F(InterregnumTest, DoubleClickAndAutomaticPlayUseTheFirstFoundationThatFits) {
  Lay({{I(2), "4S"}, {I(6), "4D"}, {W(5), "5C"}});
  h.DoubleClick(h.PointOnPile(W(5)));
  EXPECT_EQ(Text(F(2)), "5C");
  EXPECT_TRUE(F(6)->IsEmpty());

  Lay({{I(0), "KH"}, {W(0), "2C"}, {W(4), "AS"}, {W(7), "3D"}});
  const QString before = h.TableText();
  const size_t undos = Undos();
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(0)), "AS 2C 3D");
  EXPECT_EQ(Undos(), undos + 1);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
}

// After undo and a reload every empty foundation shows its base rank again.
TEST_F(InterregnumTest, ASavedGameComesBackWithTheBaseRanks) {
  h.Click(h.PointOnPile(Stock()));
  h.Table().GameAutoPlay();
  h.ExpectSavedGameRestores();
  game = h.Game<InterregnumClass>();
  for (int k = 0; k < 8; ++k)
    if (F(k)->IsEmpty()) EXPECT_EQ(TableHarness::PlaceholderShown(F(k)), I(k)->mTopCard->mRank % 13 + 1);
}

TEST_F(InterregnumTest, TheLastCardHomeWinsOnce) {
  // Every foundation built from the Ace under a King indicator, the last one a card short.
  Piles piles;
  const char* const ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  for (int k = 0; k < 8; ++k) {
    const char suit = "SHCD"[k % 4];
    QStringList cards;
    for (int rank = 0; rank < (k == 7 ? 11 : 13); ++rank) cards << QString::fromLatin1(ranks[rank]) + suit;
    piles.emplace_back(F(k), cards.join(' '));
  }
  piles.emplace_back(I(7), QStringLiteral("KD"));
  piles.emplace_back(W(3), QStringLiteral("QD"));
  TableHarness::Arrange(piles, Stock());
  ASSERT_TRUE(Stock()->IsEmpty());
  h.Prefs().SetAlwaysAutoPlay(true);
  h.DragCard(W(3)->mTopCard, F(7));
  EXPECT_EQ(Count(F(7)), 13);
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(Wins(), 1);
}

}  // namespace
