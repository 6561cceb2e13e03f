// Agnes Sorel through the table: the deal and its base rank, same-colour sequences that
// move only whole, foundations around the corner, playing home, undo and the win.
#include <gtest/gtest.h>

#include "tests/games/agnesbernauer/AgnesTestSupport.h"

using namespace agnes_test;

namespace {

const QString kName = QStringLiteral("Agnes Sorel");
const QString kBreaksSequence = QStringLiteral(
    "Downward sequences in the same color must be moved together within the tableau, they cannot be broken apart.");

class AgnesSorelTest : public GameTest {
 protected:
  void SetUp() override { Deal(kName, 17); }
};

TEST_F(AgnesSorelTest, DealsColumnsTheBaseCardAndTheStock) {
  for (size_t k = 0; k < 7; ++k) EXPECT_EQ(T(k)->GetNumCards(kFaceUp), static_cast<int>(k + 1));
  EXPECT_EQ(F(0)->GetNumCards(kFaceUp), 1);
  const int base = F(0)->mBottomCard->mRank;
  for (size_t k = 1; k < 4; ++k) {
    EXPECT_TRUE(F(k)->IsEmpty());
    EXPECT_EQ(TableHarness::PlaceholderShown(F(k)), base);
  }
  EXPECT_EQ(game->Stock()->mStackID, 11);
  EXPECT_EQ(T(0)->mHelpText,
            QStringLiteral("Tableau: Builds downward in color. Cannot break sequences for play within tableau."));
  EXPECT_EQ(TableHarness::PlaceholderShown(T(0)), 18);
  const QString dealt = h.TableText();
  Deal(kName, 17);
  EXPECT_EQ(h.TableText(), dealt);
}

// A press lifts a column's top card, or the whole same-colour sequence from its lead;
// a King on an Ace of its colour continues a sequence.
TEST_F(AgnesSorelTest, SequencesLiftOnlyWholeOrByTheirTopCard) {
  Arrange({{F(0), QStringLiteral("5C")},
           {T(0), QStringLiteral("9S 8H 7H 6D")},
           {T(1), QStringLiteral("AS 2C")},
           {T(2), QStringLiteral("AH KD")}});
  const auto cards = TableHarness::Cards(T(0));
  EXPECT_EQ(h.Lifted(cards[0]), 0);
  EXPECT_EQ(h.Lifted(cards[1]), 3);
  EXPECT_EQ(h.Lifted(cards[2]), 0);
  EXPECT_EQ(h.Lifted(cards[3]), 1);
  EXPECT_EQ(h.Lifted(T(1)->mBottomCard), 0);
  EXPECT_EQ(h.Lifted(T(2)->mBottomCard), 2);
}

TEST_F(AgnesSorelTest, ColumnsBuildDownInColourAndAreFilledOnlyByTheStock) {
  ExpectDrops(T(0), T(1),
              {{"6D", "7D", true},
               {"6D", "7H", true},
               {"6D", "7S", false},
               {"6D", "8D", false},
               {"KC", "AS", true},
               {"KC", "AH", false},
               {"KC", "2C", false},
               {"8H 7H", "9D", true},
               {"6D", "", false}},
              {{F(0), QStringLiteral("5C")}});
}

// The top card of a sequence dropped on a column that would take it breaks the sequence:
// refused with the reason, no other pile tried. To a foundation it goes.
TEST_F(AgnesSorelTest, BreakingASequenceIsRefusedWithTheReason) {
  Arrange({{F(0), QStringLiteral("5C")},
           {F(1), QStringLiteral("5D")},
           {T(0), QStringLiteral("9S 8H 7H 6D")},
           {T(3), QStringLiteral("7D")}});
  const QString before = h.TableText();
  h.DragCard(T(0)->mTopCard, T(3));
  EXPECT_EQ(h.NewMessages(), QStringList{kBreaksSequence});
  EXPECT_EQ(h.TableText(), before);
  EXPECT_EQ(UndoEntries(h), 0u);
  EXPECT_EQ(Moves(h), 0);
  h.DragCard(T(0)->mTopCard, T(5));  // an empty column: refused without a word
  EXPECT_TRUE(h.NewMessages().isEmpty());
  h.DragCard(T(0)->mTopCard, F(1));
  EXPECT_EQ(Text(F(1)), QStringLiteral("5D 6D"));
  EXPECT_TRUE(h.NewMessages().isEmpty());
}

// With base rank 8, a foundation takes its suit from 8 to King, then Ace to 7; an empty
// one any 8; one card at a time.
TEST_F(AgnesSorelTest, FoundationsBuildFromTheBaseRankAroundTheCorner) {
  ExpectDrops(T(0), F(1),
              {{"8H", "", true},
               {"9H", "", false},
               {"9H", "8H", true},
               {"9D", "8H", false},
               {"AH", SuitRun(8, 6, "H"), true},
               {"2H", SuitRun(8, 6, "H"), false},
               {"9H 8S", "8H", false}},
              {{F(0), QStringLiteral("8C")}});
}

TEST_F(AgnesSorelTest, DoubleClicksAutomaticPlayUndoAndASavedGame) {
  Arrange({{F(0), QStringLiteral("8C")},
           {T(0), QStringLiteral("9C")},
           {T(2), QStringLiteral("10C 8D")},
           {T(4), QStringLiteral("8S")},
           {T(5), QStringLiteral("JC 9D")}});
  const int score = Score(h);
  h.DoubleClick(h.PointOnCard(T(2)->mBottomCard));
  EXPECT_EQ(Text(F(1)), QStringLiteral("8D"));
  EXPECT_EQ(Score(h), score + 5);
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(0)), QStringLiteral("8C 9C 10C JC"));
  EXPECT_EQ(Text(F(1)), QStringLiteral("8D 9D"));
  EXPECT_EQ(Text(F(2)), QStringLiteral("8S"));
  EXPECT_EQ(Moves(h), 6);
  EXPECT_EQ(UndoEntries(h), 2u);
  SaveAndRestore();
  EXPECT_EQ(TableHarness::PlaceholderShown(F(3)), 8);
  h.Table().GameUndo();
  EXPECT_EQ(Text(T(5)), QStringLiteral("JC 9D"));
  EXPECT_EQ(Score(h), score + 5);
}

TEST_F(AgnesSorelTest, TheLastCardHomeWinsOnce) {
  Arrange({{F(0), SuitRun(4, 13, "S")},
           {F(1), SuitRun(4, 13, "H")},
           {F(2), SuitRun(4, 13, "C")},
           {F(3), SuitRun(4, 12, "D")},
           {T(6), QStringLiteral("3D")}});
  h.DoubleClick(h.PointOnPile(T(6)));
  EXPECT_TRUE(h.Game()->mWon);
  EXPECT_EQ(Wins(), 1);
  EXPECT_EQ(h.DialogMessages(), QStringList{QStringLiteral("You won Agnes Sorel!")});
}

}  // namespace
