// German Patience through the table: the deal, the tableau built up to thirteen cards,
// the stock through the waste pile, double click and automatic play onto the tableau, the
// score, saved games and the win, which a drop declares at once.
#include <string>

#include "games/capuchin/GermanPatienceClass.h"
#include "tests/games/capuchin/CapuchinTestSupport.h"

using namespace capuchin_test;

namespace {

class GermanPatienceTest : public GameTest<GermanPatienceClass> {
 protected:
  GermanPatienceTest() : GameTest("German Patience") {}
  StackClass* T(int k) const { return game->Tableau()[static_cast<size_t>(k)]; }
  StackClass* Waste() const { return game->Waste(); }
  StackClass* Stock() const { return game->Stock(); }
};

TEST_F(GermanPatienceTest, DealsOneCardToEachTableauPileAndTheRestToTheStock) {
  ASSERT_EQ(h.Table().mStacks.size(), 10u);
  for (StackClass* t : game->Tableau()) EXPECT_EQ(t->GetNumCards(kFaceUp), 1);
  EXPECT_EQ(Stock()->GetNumCards(kFaceDown), 96);
  EXPECT_TRUE(Waste()->IsEmpty());
  EXPECT_EQ(h.Window().mStockText, "96");
  EXPECT_EQ(T(7)->mStackID, 7);
  EXPECT_EQ(Stock()->mStackID, 8);
  EXPECT_EQ(Waste()->mStackID, 9);
  EXPECT_EQ(Corner(T(1)), QPoint(180, 5));
  EXPECT_EQ(Corner(Stock()), QPoint(600, 5));
  EXPECT_EQ(Corner(Waste()), QPoint(600, 81));
  EXPECT_EQ(TableHarness::PlaceholderShown(T(0)), static_cast<int>(PlaceholderKind::Blank));
  EXPECT_EQ(TableHarness::PlaceholderShown(Waste()), static_cast<int>(PlaceholderKind::Cross));
  EXPECT_EQ(T(0)->mHelpText,
            "Tableau: Builds upward regardless of suit or color. Holds no more than 13 cards.");
  EXPECT_EQ(T(0)->mFullNumCards, 0);
}

// A waste card onto a tableau pile: any card on an empty one, otherwise one rank up
// whatever the suit, an Ace on a King, while the pile holds fewer than thirteen.
TEST_F(GermanPatienceTest, TableauPilesBuildUpToThirteenCards) {
  const BuildCase cases[] = {
      {"", "9D", true},  {"KS", "AH", true}, {"KS", "QS", false}, {"4C", "5C", true}, {"4C", "6C", false},
      {"9S 10S JS QS KS AS 2S 3S 4S 5S 6S 7S", "8H", true},
      {"9S 10S JS QS KS AS 2S 3S 4S 5S 6S 7S 8S", "9H", false},
  };
  for (const BuildCase& c : cases) {
    SCOPED_TRACE(std::string(c.card) + " on " + c.below);
    Deal(7);
    Lay({{T(3), QString::fromUtf8(c.below)}, {Waste(), QString::fromUtf8(c.card)}}, Stock(), kFaceDown);
    const int score = Score();
    h.DragCard(Waste()->mTopCard, T(3));
    EXPECT_EQ(Waste()->IsEmpty(), c.taken);
    EXPECT_EQ(Score() - score, c.taken ? 5 : 0);
    EXPECT_EQ(Moves(), c.taken ? 1 : 0);
  }
}

// Between tableau piles a card moves as a move that scores nothing; back on its own pile
// it is refused; a covered card does not lift.
TEST_F(GermanPatienceTest, TableauCardsMoveBetweenPilesWithoutScoring) {
  Lay({{T(0), "3H 4S"}, {T(5), "3D"}}, Stock(), kFaceDown);
  EXPECT_EQ(h.Lifted(T(0)->mBottomCard), 0);
  h.DragCard(T(5)->mTopCard, T(5));
  EXPECT_EQ(Undos(), 0u);
  const int score = Score();
  h.DragCard(T(0)->mTopCard, T(5));
  EXPECT_EQ(Text(T(5)), "3D 4S");
  EXPECT_EQ(Score(), score);
  EXPECT_EQ(Moves(), 1);
}

TEST_F(GermanPatienceTest, TheStockDealsOneCardAtATimeOnce) {
  CardClass* top = Stock()->mTopCard;
  h.Click(h.PointOnPile(Stock()));
  EXPECT_EQ(Waste()->mTopCard, top);
  EXPECT_EQ(top->mFace, kFaceUp);
  EXPECT_EQ(h.Window().mStockText, "95");
  EXPECT_EQ(Moves(), 1);
  Lay({{Waste(), "5S"}}, T(0));
  const size_t undos = Undos();
  h.Click(Corner(Stock()));
  EXPECT_EQ(Undos(), undos);
  EXPECT_EQ(Text(Waste()), "5S");
  EXPECT_TRUE(h.NewMessages().isEmpty());
}

// Automatic play puts the waste card on the first tableau pile that takes it, an empty
// one before a later one it builds on, for as long as the waste card has a place.
TEST_F(GermanPatienceTest, AutomaticPlayBuildsTheWasteCardsOntoTheTableau) {
  Lay({{T(0), "2C"}, {T(2), "JD"}, {T(4), "6H"}, {T(3), "QH"}, {T(5), "9S"}, {T(6), "8S"}, {T(7), "10S"},
       {Waste(), "KC QS 7C"}},
      Stock(), kFaceDown);
  const QString before = h.TableText();
  const int score = Score();
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(T(1)), "7C");
  EXPECT_EQ(Text(T(2)), "JD QS KC");
  EXPECT_EQ(Text(T(3)), "QH");
  EXPECT_TRUE(Waste()->IsEmpty());
  EXPECT_EQ(Score() - score, 15);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);

  game->mStarted = false;
  Lay({}, Stock(), kFaceDown);
  h.Table().GameAutoPlay();
  EXPECT_EQ(Undos(), 0u);
  EXPECT_TRUE(game->mStarted);
}

// A double click plays the waste card; one on the tableau moves nothing.
TEST_F(GermanPatienceTest, ADoubleClickPlaysTheWasteCard) {
  Lay({{T(0), "5D"}, {T(1), "7D"}, {T(2), "8D"}, {T(3), "9D"}, {T(4), "10D"}, {T(5), "JD"}, {T(6), "QD"},
       {T(7), "KD"}, {Waste(), "6S"}},
      Stock(), kFaceDown);
  h.DoubleClick(h.PointOnPile(T(1)));
  EXPECT_EQ(Undos(), 0u);
  h.DoubleClick(h.PointOnPile(Waste()));
  EXPECT_EQ(Text(T(0)), "5D 6S");
  EXPECT_EQ(Undos(), 1u);
}

TEST_F(GermanPatienceTest, ASavedGameComesBackInMidPlay) {
  for (int k = 0; k < 5; ++k) h.Click(h.PointOnPile(Stock()));
  h.Table().GameAutoPlay();
  h.ExpectSavedGameRestores();
}

// The drop of the last waste card wins at once, with or without automatic play after
// every release, and counts once.
TEST_F(GermanPatienceTest, DroppingTheLastWasteCardWinsAtOnce) {
  for (bool always : {false, true}) {
    SCOPED_TRACE(always);
    Deal(7);
    h.Prefs().SetAlwaysAutoPlay(always);
    const int wins = Wins();
    // Eight piles Ace to King, the last King of diamonds still on the waste pile.
    const char* const ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    Piles piles;
    for (int k = 0; k < 8; ++k) {
      QStringList cards;
      for (int rank = 0; rank < (k == 7 ? 12 : 13); ++rank) cards << QString::fromLatin1(ranks[rank]) + "SHCD"[k % 4];
      piles.emplace_back(T(k), cards.join(' '));
    }
    piles.emplace_back(Waste(), QStringLiteral("KD"));
    TableHarness::Arrange(piles, Stock());
    ASSERT_TRUE(Stock()->IsEmpty());
    h.DragCard(Waste()->mTopCard, T(7));
    EXPECT_TRUE(game->mWon);
    EXPECT_EQ(Wins(), wins + 1);
  }
}

}  // namespace
