// Box Kite: foundations down from the Kings and up from the Aces, a ring of squared
// tableau piles built either way on any suit, King and Ace neighbours, and foundation
// cards that come back.
#include <gtest/gtest.h>

#include "tests/games/fifty/FiftyTestSupport.h"

using namespace fiftyt;

namespace {

// Stack IDs: the King foundations 0 to 3 (spades, hearts, clubs, diamonds), the Ace
// foundations 4 to 7, the tableau 8 to 19. The cards no case names lie face down on the
// last tableau pile.
constexpr int kRest = 19;

class BoxKiteTest : public FiftyFixture {
 protected:
  void SetUp() override { Deal(kBoxKite); }
};

TEST_F(BoxKiteTest, FoundationsTakeTheirSuitOneWayAndTheTableauAnyCardEitherWay) {
  const std::string down = Sequence('S', 13, 8).toStdString(), up = Sequence('S', 1, 6).toStdString();
  ExpectDrops(kBoxKite, 4,
              {{8, "5C 7S", 0, down.c_str(), true},   {8, "5C 6S", 0, down.c_str(), false},
               {8, "5C 7H", 0, down.c_str(), false},  {8, "5C 7S", 4, up.c_str(), true},
               {8, "5C 8S", 4, up.c_str(), false},    {8, "5C 2S", 0, "KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S AS", false},
               {8, "5C 7D", 9, "8S", true},           {8, "5C 9D", 9, "8S", true},
               {8, "5C 8D", 9, "8S", false},          {8, "5C 6D", 9, "8S", false},
               {8, "5C AD", 9, "KS", true},           {8, "5C KD", 9, "AS", true},
               {8, "5C 7D", 9, "", false},
               // A foundation's top card back to the tableau, and across to its other foundation.
               {0, down.c_str(), 9, "7D", true},      {0, down.c_str(), 9, "8D", false},
               {0, "KS QS JS 10S 9S 8S 7S", 4, up.c_str(), true},
               {4, "AS 2S", 0, "KS", false}},
              kRest);
}

// A base card never lifts; a card laid on it does, and let go over its own foundation
// again it goes back as no move.
TEST_F(BoxKiteTest, OnlyCardsOnTheBaseCardsComeBack) {
  Arrange({{Foundation(1), "KS QS"}}, Tableau(12));
  EXPECT_EQ(h.LiftedAt(h.PointOnPile(Foundation(2))), 0);
  EXPECT_EQ(h.LiftedAt(h.PointOnPile(Foundation(1))), 1);
  EXPECT_EQ(h.LiftedAt(h.PointOnPile(Tableau(12))), 0);  // face down
  EXPECT_EQ(Text(Foundation(1)), "KS QS");
  EXPECT_EQ(Moves(h), 0);
  EXPECT_EQ(UndoEntries(h), 0u);
  // Let go mostly over its own foundation and partly over a pile that takes it, it goes
  // to that pile.
  Arrange({{Foundation(1), "KS QS"}, {Tableau(1), "KD"}}, Tableau(12));
  const QPoint p = h.PointOnPile(Foundation(1));
  h.DragTo(p, p - QPoint(0, h.Table().GetCardHeight() * 2 / 5));
  EXPECT_EQ(Text(Tableau(1)), "KD QS");
  EXPECT_EQ(Moves(h), 1);
}

// Taken off a foundation a card gives its points back; played up again it earns them
// again: shuttling it gains nothing.
TEST_F(BoxKiteTest, ACardTakenBackLosesItsPoints) {
  Arrange({{Foundation(1), "KS QS"}, {Tableau(1), "KD"}}, Tableau(12));
  const int score = Score(h);
  h.DragCard(Foundation(1)->mTopCard, Tableau(1));
  EXPECT_EQ(Text(Tableau(1)), "KD QS");
  EXPECT_EQ(Score(h), score - 4);
  h.DoubleClick(h.PointOnPile(Tableau(1)));
  EXPECT_EQ(Text(Foundation(1)), "KS QS");
  EXPECT_EQ(Score(h), score);
  EXPECT_EQ(Moves(h), 2);
}

// An emptied tableau pile stays empty: nothing fills it and no drop reaches it.
TEST_F(BoxKiteTest, AnEmptiedPileStaysEmpty) {
  Arrange({{Foundation(5), "AS"}, {Tableau(1), "2S"}, {Tableau(2), "9D"}}, Tableau(12));
  h.DoubleClick(h.PointOnPile(Tableau(1)));
  EXPECT_TRUE(Tableau(1)->IsEmpty());
  EXPECT_EQ(TableHarness::PlaceholderShown(Tableau(1)), 18);
  h.DragCard(Tableau(2)->mTopCard, Tableau(1));
  EXPECT_TRUE(Tableau(1)->IsEmpty());
  EXPECT_EQ(Text(Tableau(2)), "9D");
  EXPECT_EQ(Moves(h), 1);
}

// Double clicks and automatic play send tableau cards home, a card that fits both
// foundations of its suit to the King's; automatic play starts over at the first pile
// after every card and is one undo step.
TEST_F(BoxKiteTest, DoubleClicksAndAutomaticPlay) {
  Arrange({{Foundation(1), Sequence('S', 13, 8)}, {Foundation(5), Sequence('S', 1, 6)}, {Tableau(3), "7S"}},
          Tableau(12));
  h.DoubleClick(h.PointOnPile(Tableau(3)));
  EXPECT_EQ(Top(Foundation(1)), "7S");
  EXPECT_EQ(UndoEntries(h), 1u);
  // A foundation, or a card that fits nowhere: no undo step.
  Arrange({{Tableau(2), "9D"}}, Tableau(12));
  for (StackClass* pile : {Foundation(1), Tableau(2)}) h.DoubleClick(h.PointOnPile(pile));
  EXPECT_EQ(UndoEntries(h), 1u);

  Deal(kBoxKite);
  Arrange({{Tableau(1), "9D 3H"}, {Tableau(3), "2H"}, {Tableau(9), "QH"}, {Tableau(5), "4H"}}, Tableau(12));
  game->mStarted = false;
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(Foundation(6)), "AH 2H 3H 4H");
  EXPECT_EQ(Text(Foundation(2)), "KH QH");
  EXPECT_EQ(Text(Tableau(1)), "9D");
  EXPECT_EQ(Moves(h), 4);
  EXPECT_EQ(UndoEntries(h), 1u);
  EXPECT_TRUE(game->mStarted);
  h.Table().GameAutoPlay();
  EXPECT_EQ(UndoEntries(h), 1u);
  h.Table().GameUndo();
  EXPECT_EQ(Text(Tableau(1)), "9D 3H");
  EXPECT_EQ(Text(Foundation(6)), "AH");
}

TEST_F(BoxKiteTest, ASavedGameComesBackAsItWas) {
  ExpectSavedGameComesBack(kBoxKite, 77, [](TableHarness& t, PatienceGame&) {
    t.Table().GameAutoPlay();
    t.DragCard(t.Pile(10)->mTopCard, t.Pile(11));  // taken or not
  });
}

// The last cards go home by a drag, a double click and automatic play; the win is
// shown and counted once.
TEST_F(BoxKiteTest, TheLastCardsHomeWinOnce) {
  auto piles = OneShortOfHome();
  const char suits[] = {'S', 'H', 'C', 'D'};
  for (int k = 0; k < 4; ++k) {
    piles.emplace_back(Tableau(k + 1), QStringLiteral("A%1").arg(QLatin1Char(suits[k])));
    piles.emplace_back(Tableau(k + 5), QStringLiteral("K%1").arg(QLatin1Char(suits[k])));
  }
  Arrange(piles, Tableau(12));
  ASSERT_TRUE(Tableau(12)->IsEmpty());
  ExpectWinOnce(Tableau(1)->mTopCard, Foundation(1), Tableau(5), 8, 4);
}

}  // namespace
