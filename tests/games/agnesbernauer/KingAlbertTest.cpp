// King Albert through the table: the whole deck dealt face up onto columns and one-card
// reserves, single cards moved, playing home, undo and the win.
#include <gtest/gtest.h>

#include "tests/games/agnesbernauer/AgnesTestSupport.h"

using namespace agnes_test;

namespace {

const QString kKingAlbert = QStringLiteral("King Albert");

class KingAlbertTest : public GameTest {
 protected:
  void SetUp() override { Deal(kKingAlbert, 11); }
};

// Columns of 1 to 9 cards take 45 of the 52, and the seven reserves take one each, which uses up
// the deck. That is why a further draw must return null.
TEST_F(KingAlbertTest, DealsTheWholeDeckFaceUp) {
  for (size_t k = 0; k < 9; ++k) {
    EXPECT_EQ(Count(T(k)), static_cast<int>(k + 1));
    EXPECT_EQ(T(k)->GetNumCards(kFaceUp), static_cast<int>(k + 1));
  }
  ASSERT_EQ(game->Reserves().size(), 7u);
  for (StackClass* reserve : game->Reserves()) EXPECT_EQ(reserve->GetNumCards(kFaceUp), 1);
  for (StackClass* f : game->Foundations()) EXPECT_TRUE(f->IsEmpty());
  EXPECT_EQ(game->Stock(), nullptr);
  EXPECT_EQ(h.Table().mDeck->DrawCard(), nullptr);
  // Pile numbers run on without a gap: nine columns from 4 to 12, then the reserves from 13.
  EXPECT_EQ(T(0)->mStackID, 4);
  EXPECT_EQ(T(8)->mStackID, 12);
  EXPECT_EQ(R(0)->mStackID, 13);
  EXPECT_EQ(R(0)->mHelpText, QStringLiteral("Reserve: Any card is available for play."));
  EXPECT_EQ(game->GetNumRedealsLeft(), 0);
}

TEST_F(KingAlbertTest, SingleCardsBuildDownInAlternatingColour) {
  // Both colour and rank must fit: 8H refuses the red 7H, and 9H refuses 7S, one rank too low.
  // Rank does not wrap, so a King is refused on an Ace, while an empty column takes any card.
  ExpectDrops(T(0), T(1),
              {{"7H", "8S", true},
               {"7H", "8H", false},
               {"7S", "9H", false},
               {"AH", "2C", true},
               {"KH", "AS", false},
               {"KH", "", true},
               {"5D", "", true}});
  ExpectDrops(T(0), F(1), {{"AH", "", true}, {"2H", "", false}, {"2H", "AH", true}, {"2D", "AH", false}, {"AD", "AH", false}});
  // Reserves only give cards away: an empty one refuses the 7H, and so does one holding the black
  // 8S that would take it in a column.
  ExpectDrops(T(0), R(0), {{"7H", "", false}, {"7H", "8S", false}});
  // A covered card lifts nothing; the top card and a reserve card lift alone.
  Arrange({{T(0), QStringLiteral("8S 7H")}, {R(2), QStringLiteral("QD")}});
  EXPECT_EQ(h.Lifted(T(0)->mBottomCard), 0);
  EXPECT_EQ(h.Lifted(T(0)->mTopCard), 1);
  EXPECT_EQ(h.Lifted(R(2)->mTopCard), 1);
}

TEST_F(KingAlbertTest, DoubleClicksAndAutomaticPlay) {
  // With no stock, the unnamed cards lie face down on the last reserve, R(6), so the layout leaves
  // that pile alone.
  Arrange({{F(0), QStringLiteral("AS")},
           {F(1), QStringLiteral("AH")},
           {T(0), QStringLiteral("KS 3H")},
           {T(4), QStringLiteral("3S 2H")},
           {R(5), QStringLiteral("4H")},
           {T(8), QStringLiteral("2S")}});
  const int score = Score(h);
  // The press is on the covered 3S, yet the column's top card, 2H, is what goes home.
  h.DoubleClick(h.PointOnCard(T(4)->mBottomCard));
  EXPECT_EQ(Text(F(1)), QStringLiteral("AH 2H"));
  EXPECT_EQ(Score(h), score + 3);
  h.DoubleClick(h.PointOnPile(T(0)));
  h.DoubleClick(h.PointOnPile(F(0)));
  // Two cards went home, 2H and 3H; the double click on the foundation adds no undo entry.
  EXPECT_EQ(UndoEntries(h), 2u);
  EXPECT_EQ(Text(F(1)), QStringLiteral("AH 2H 3H"));
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(0)), QStringLiteral("AS 2S 3S"));
  EXPECT_EQ(Text(F(1)), QStringLiteral("AH 2H 3H 4H"));
  EXPECT_EQ(Text(T(0)), QStringLiteral("KS"));
  EXPECT_EQ(UndoEntries(h), 3u);
  // Automatic play sends 2S, 3S and 4H: three moves on top of the two double clicks, but a single
  // undo entry. One undo therefore returns all three, leaving the score at 2 x 3 = 6 above the
  // start.
  EXPECT_EQ(Moves(h), 5);
  h.Table().GameUndo();
  EXPECT_EQ(Text(T(8)), QStringLiteral("2S"));
  EXPECT_EQ(Text(R(5)), QStringLiteral("4H"));
  EXPECT_EQ(Score(h), score + 6);
}

TEST_F(KingAlbertTest, TheLastCardHomeWinsOnce) {
  ArrangeHome({{R(3), QStringLiteral("KD")}});
  EXPECT_FALSE(h.Game()->mWon);
  h.DoubleClick(h.PointOnPile(R(3)));
  EXPECT_TRUE(h.Game()->mWon);
  EXPECT_EQ(h.DialogMessages(), QStringList{QStringLiteral("You won King Albert!")});
  EXPECT_EQ(Wins(), 1);
  // Automatic play after the win must not count it a second time.
  h.Table().GameAutoPlay();
  EXPECT_EQ(Wins(), 1);
}

}  // namespace
