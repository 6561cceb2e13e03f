// Batsford Triangle through the table: the king spaces and their messages, columns that
// the player never fills but that refill themselves from the last column with face-down
// cards, Kings sent to their spaces, undo, saving and the win.
#include <gtest/gtest.h>

#include "games/agnesbernauer/BatsfordTriangleClass.h"
#include "tests/games/agnesbernauer/AgnesTestSupport.h"

using namespace agnes_test;

namespace {

const QString kName = QStringLiteral("Batsford Triangle");

class BatsfordTriangleTest : public GameTest {
 protected:
  void SetUp() override { Deal(kName, 8); }
  // Asked anew each time: undo and restore make the piles again.
  StackClass* K(size_t k) const { return h.Game<BatsfordTriangleClass>()->KingSpaces()[k]; }
  // Every column holds a card, so that only the one a move empties can be filled.
  std::vector<std::pair<StackClass*, QString>> FullColumns(std::vector<std::pair<StackClass*, QString>> piles) const {
    const char* fillers[] = {"KC", "QC", "JC", "10C", "9C", "8C", "7C", "6C", "5C", "4C"};
    for (size_t k = 0; k < 10; ++k) {
      bool named = false;
      for (const auto& pile : piles) named = named || pile.first == T(k);
      if (!named) piles.emplace_back(T(k), QString::fromLatin1(fillers[k]));
    }
    return piles;
  }
};

TEST_F(BatsfordTriangleTest, DealsTheTriangleAndEightKingSpaces) {
  for (size_t k = 0; k < 10; ++k) {
    EXPECT_EQ(Count(T(k)), static_cast<int>(k + 1));
    EXPECT_EQ(T(k)->GetNumCards(kFaceUp), 1);
  }
  ASSERT_EQ(h.Game<BatsfordTriangleClass>()->KingSpaces().size(), 8u);
  EXPECT_EQ(K(0)->mStackID, 18);
  EXPECT_EQ(K(7)->mStackID, 25);
  EXPECT_EQ(game->Stock()->mStackID, 26);
  EXPECT_EQ(game->Waste()->mStackID, 27);
  EXPECT_EQ(K(3)->mHelpText, QStringLiteral("King: Holds 1 King."));
  EXPECT_EQ(TableHarness::PlaceholderShown(K(3)), 13);
  EXPECT_EQ(h.Window().mStockText, QStringLiteral("49"));
  // A foundation is full at Ace to Queen.
  Arrange({{F(0), SuitRun(1, 12, "H")}});
  EXPECT_TRUE(F(0)->IsFull());
}

// Nothing goes into an empty column, not even a King; the rest builds as in Batsford.
TEST_F(BatsfordTriangleTest, TheColumnsTakeNoCardWhenEmpty) {
  ExpectDrops(T(0), T(1), {{"7H", "8S", true}, {"7S", "8S", false}, {"KH", "", false}, {"KH QS", "", false}, {"2D", "AC", false}},
              {{T(9), QStringLiteral("[3C] [4C] 5C")}});
}

TEST_F(BatsfordTriangleTest, KingSpacesHoldOneKingAndKeepIt) {
  Arrange(FullColumns({{T(0), QStringLiteral("QH")}, {T(1), QStringLiteral("KD")}, {T(2), QStringLiteral("5S KH")}, {K(0), QStringLiteral("KS")}}));
  const int score = Score(h);
  h.DragCard(T(0)->mTopCard, K(1));
  EXPECT_EQ(h.NewMessages(), QStringList{QStringLiteral("King spaces can only hold Kings.")});
  h.DragCard(T(0)->mTopCard, K(0));
  h.DragCard(T(1)->mTopCard, K(0));
  EXPECT_EQ(h.NewMessages(), (QStringList{QStringLiteral("King spaces can hold only one King."),
                                          QStringLiteral("King spaces can hold only one King.")}));
  EXPECT_EQ(UndoEntries(h), 0u);
  // A King dragged to a space is one move and scores nothing; one sent by a double click
  // scores like a foundation card.
  h.DragCard(T(1)->mTopCard, K(1));
  EXPECT_EQ(Text(K(1)), QStringLiteral("KD"));
  EXPECT_EQ(Score(h), score);
  EXPECT_EQ(Moves(h), 1);
  h.DoubleClick(h.PointOnPile(T(2)));
  EXPECT_EQ(Text(K(2)), QStringLiteral("KH"));
  EXPECT_EQ(Score(h), score + 4);
  EXPECT_EQ(Moves(h), 2);
  EXPECT_EQ(h.Lifted(K(0)->mTopCard), 0);
}

// A King dropped on the Queen of its suit goes on the foundation; a double click would
// send it to a king space.
TEST_F(BatsfordTriangleTest, AKingMayStillBeDroppedOnItsQueen) {
  Arrange(FullColumns({{F(0), SuitRun(1, 12, "H")}, {T(3), QStringLiteral("KH")}, {T(4), QStringLiteral("KH")}}));
  h.DragCard(T(3)->mTopCard, F(0));
  EXPECT_EQ(Count(F(0)), 13);
  EXPECT_FALSE(F(0)->IsFull());
  h.DoubleClick(h.PointOnPile(T(4)));
  EXPECT_EQ(Text(K(0)), QStringLiteral("KH"));
}

// The face-up cards of the last column with face-down cards slide into the column a move
// empties, as part of that move; with no such column the space stays empty.
TEST_F(BatsfordTriangleTest, AnEmptiedColumnTakesTheLastFaceUpRunThatCovers) {
  Arrange(FullColumns({{T(0), QStringLiteral("AH")},
                       {T(2), QStringLiteral("[4C] [5D] 9S 8H")},
                       {T(6), QStringLiteral("[2C] 7S")},
                       {T(9), QStringLiteral("7D")}}));
  const QString arranged = h.TableText();
  h.DoubleClick(h.PointOnPile(T(0)));
  EXPECT_EQ(Text(F(0)), QStringLiteral("AH"));
  EXPECT_EQ(Text(T(0)), QStringLiteral("7S"));
  EXPECT_EQ(Text(T(6)), QStringLiteral("2C"));
  EXPECT_EQ(Moves(h), 1);
  EXPECT_EQ(UndoEntries(h), 1u);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), arranged);

  // The red 6 onto the source column's black 7 leaves its own column empty: the source's
  // face-up cards, the 6 with them, slide into it.
  Arrange(FullColumns({{T(0), QStringLiteral("6H")}, {T(9), QStringLiteral("[3D] [9D] 7S")}}));
  h.DragCard(T(0)->mTopCard, T(9));
  EXPECT_EQ(Text(T(0)), QStringLiteral("7S 6H"));
  EXPECT_EQ(Text(T(9)), QStringLiteral("[3D] 9D"));

  // No face-down card anywhere: the space stays empty.
  Arrange(FullColumns({{T(0), QStringLiteral("AH")}, {T(5), QStringLiteral("9S 8H")}}));
  h.DoubleClick(h.PointOnPile(T(0)));
  EXPECT_TRUE(T(0)->IsEmpty());
  EXPECT_EQ(Text(T(5)), QStringLiteral("9S 8H"));
}

TEST_F(BatsfordTriangleTest, TheStockAutomaticPlayAndASavedGame) {
  ClickStock();
  EXPECT_EQ(h.Window().mStockText, QStringLiteral("48"));
  EXPECT_EQ(Count(game->Waste()), 1);
  Arrange(FullColumns({{F(0), QStringLiteral("AS")},
                       {T(0), QStringLiteral("KS 2S")},
                       {T(4), QStringLiteral("[5D] AD")},
                       {game->Waste(), QStringLiteral("KH")}}));
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(0)), QStringLiteral("AS 2S"));
  EXPECT_EQ(Text(F(1)), QStringLiteral("AD"));
  EXPECT_EQ(Text(K(0)), QStringLiteral("KS"));
  EXPECT_EQ(Text(K(1)), QStringLiteral("KH"));
  SaveAndRestore();
  h.Table().GameUndo();
  EXPECT_EQ(Text(game->Waste()), QStringLiteral("KH"));
  EXPECT_TRUE(K(0)->IsEmpty());
}

TEST_F(BatsfordTriangleTest, TheLastCardWinsOnce) {
  std::vector<std::pair<StackClass*, QString>> piles;
  const char* suits[] = {"S", "S", "H", "H", "C", "C", "D", "D"};
  for (size_t k = 0; k < 8; ++k) piles.emplace_back(K(k), QStringLiteral("K") + QLatin1String(suits[k]));
  piles.emplace_back(T(3), QStringLiteral("QD"));
  ArrangeHome(piles);
  StackClass* target = Count(F(3)) == 11 ? F(3) : F(7);
  h.DragCard(T(3)->mTopCard, target);
  EXPECT_TRUE(h.Game()->mWon);
  EXPECT_EQ(Wins(), 1);
  EXPECT_EQ(h.DialogMessages(), QStringList{QStringLiteral("You won Batsford Triangle!")});
}

}  // namespace
