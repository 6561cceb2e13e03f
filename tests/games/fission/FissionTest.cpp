// Fission through the table: the deal, the layout, the reserve that splits at six cards
// and plays out at two, the tableau rows and foundations, double click, the score, saved
// games and the win.
#include <gtest/gtest.h>

#include <QPoint>
#include <QString>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "cards/DeckClass.h"
#include "engine/GameMovesClass.h"
#include "engine/GameScoreClass.h"
#include "games/fission/FissionClass.h"
#include "tests/harness/TableHarness.h"

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

using Piles = std::vector<std::pair<StackClass*, QString>>;

QString Text(const StackClass* pile) { return TableHarness::PileText(pile); }

class FissionTest : public ::testing::Test {
 protected:
  void SetUp() override { Deal(7); }
  void Deal(int number) {
    if (h.Game()) h.Game()->mStarted = false;
    ASSERT_TRUE(h.NewGame(QStringLiteral("Fission"), number));
    game = h.Game<FissionClass>();
    ASSERT_NE(game, nullptr);
  }
  StackClass* F(int column, int row) const { return game->Foundation(column, row); }
  StackClass* R(int column, int half) const { return game->Reserve(column, half); }
  StackClass* T(int row) const { return game->Tableau()[static_cast<size_t>(row)]; }
  // Lays out the piles; every other card goes onto the first tableau row's pile.
  void Lay(const Piles& piles) {
    for (CardClass* card : TableHarness::Arrange(piles)) TableHarness::PutOn(T(0), card, kFaceUp);
    gTable->Draw(true);
  }
  int Score() const { return game->mScore->GetScore(); }
  int Moves() const { return game->mMoves->GetMoves(); }
  size_t Undos() const { return game->mUndo.size(); }
  static QPoint Corner(const StackClass* pile) { return {pile->mPosX, pile->mPosY}; }

  TableHarness h{780, 560};
  FissionClass* game = nullptr;
};

// Seven rounds across the reserves, then one card to each of the first three rows; the
// deck's first card is the bottom card of the first reserve.
TEST_F(FissionTest, DealsSevenCardsToEachReserveAndOneToThreeRows) {
  DeckClass deck(1, 2);
  deck.Shuffle(7);
  std::vector<QString> order;
  while (CardClass* card = deck.DrawCard()) {
    card->mFace = kFaceUp;
    order.push_back(TableHarness::CardName(card));
  }
  ASSERT_EQ(h.Table().mStacks.size(), 46u);
  for (int c = 0; c < 7; ++c) {
    const std::vector<CardClass*> cards = TableHarness::Cards(R(c, 0));
    ASSERT_EQ(cards.size(), 7u);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(TableHarness::CardName(cards[static_cast<size_t>(k)]), order[static_cast<size_t>(7 * k + c)]);
    EXPECT_TRUE(R(c, 1)->IsEmpty());
    for (int row = 0; row < 4; ++row) EXPECT_TRUE(F(c, row)->IsEmpty());
  }
  for (int row = 0; row < 3; ++row) EXPECT_EQ(Text(T(row)), order[static_cast<size_t>(49 + row)]);
  EXPECT_TRUE(T(3)->IsEmpty());
}

TEST_F(FissionTest, CreatesThePilesInOrderAndLaysThemOut) {
  EXPECT_EQ(F(0, 1)->mStackID, 7);
  EXPECT_EQ(F(6, 3)->mStackID, 27);
  EXPECT_EQ(T(0)->mStackID, 28);
  EXPECT_EQ(R(0, 0)->mStackID, 32);
  EXPECT_EQ(R(0, 1)->mStackID, 39);
  EXPECT_EQ(R(6, 1)->mStackID, 45);
  // Medium cards, 56 x 76, on a table 780 wide: left edge (780 - 532) / 2 = 124.
  EXPECT_EQ(Corner(F(2, 3)), QPoint(236, 255));
  EXPECT_EQ(Corner(F(6, 1)), QPoint(460, 88));
  EXPECT_EQ(Corner(R(3, 0)), QPoint(292, 5));
  EXPECT_EQ(Corner(R(3, 1)), QPoint(292, 172));
  EXPECT_EQ(Corner(T(2)), QPoint(530, 172));
  EXPECT_EQ(TableHarness::PlaceholderShown(T(3)), static_cast<int>(PlaceholderKind::Blank));
  EXPECT_EQ(F(1, 1)->mHelpText, "Foundation: Builds upward in suit.");
  EXPECT_EQ(T(1)->mHelpText, "Tableau: Builds in suit regardless of rank.");
  EXPECT_EQ(R(1, 1)->mHelpText, "Reserve: Top card available for play onto tableau rows.");
}

// The dealt reserve down to six cards keeps its first three and puts the next three on
// the second pile of its column, in the same move.
TEST_F(FissionTest, AReserveDownToSixCardsSplitsIntoTwoPilesOfThree) {
  const QString dealt = h.TableText();
  const std::vector<CardClass*> cards = TableHarness::Cards(R(2, 0));
  h.DragCard(R(2, 0)->mTopCard, T(3));
  EXPECT_EQ(TableHarness::Cards(R(2, 0)), (std::vector<CardClass*>{cards[0], cards[1], cards[2]}));
  EXPECT_EQ(TableHarness::Cards(R(2, 1)), (std::vector<CardClass*>{cards[3], cards[4], cards[5]}));
  EXPECT_EQ(Text(T(3)), TableHarness::CardName(cards[6]));
  for (int row = 0; row < 4; ++row) EXPECT_TRUE(F(2, row)->IsEmpty());
  EXPECT_EQ(Moves(), 1);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), dealt);
}

// A reserve pile down to two cards starts two foundations: the first pile's top card the
// second foundation, its bottom card the first; the second pile's the fourth and third.
TEST_F(FissionTest, AReservePileDownToTwoCardsStartsTwoFoundations) {
  Lay({{R(4, 0), "3H 9C JS"}, {R(4, 1), "KD 2S 8H"}, {T(1), ""}, {T(2), ""}, {T(3), ""}});
  const int score = Score();
  h.DragCard(R(4, 0)->mTopCard, T(1));
  EXPECT_EQ(Text(F(4, 0)), "3H");
  EXPECT_EQ(Text(F(4, 1)), "9C");
  EXPECT_TRUE(R(4, 0)->IsEmpty());
  h.DragCard(R(4, 1)->mTopCard, T(2));
  EXPECT_EQ(Text(F(4, 2)), "KD");
  EXPECT_EQ(Text(F(4, 3)), "2S");
  EXPECT_EQ(Moves(), 2);
  EXPECT_EQ(Score(), score);
  h.Table().GameUndo();
  EXPECT_EQ(Text(R(4, 1)), "KD 2S 8H");
  EXPECT_TRUE(F(4, 2)->IsEmpty());
}

struct DropCase {
  const char* from;  // "R" a reserve, "T" a tableau row
  const char* target;  // "T" the tableau row, "F" the foundation
  const char* below;
  const char* card;
  bool taken;
};

// A tableau row takes a reserve card when empty or of its top card's suit, never a
// tableau card; a foundation the next card of its suit, an Ace on a King, and an empty
// one nothing.
TEST_F(FissionTest, RowsBuildInSuitAndFoundationsUpInSuit) {
  const DropCase cases[] = {
      {"R", "T", "", "9D", true},    {"R", "T", "QH", "2H", true},  {"R", "T", "AH", "KH", true},
      {"R", "T", "QH", "JS", false}, {"T", "T", "", "9D", false},   {"T", "T", "QH", "2H", false},
      {"R", "F", "QC", "KC", true},  {"T", "F", "KC", "AC", true},  {"R", "F", "AC", "2C", true},
      {"R", "F", "QC", "KD", false}, {"R", "F", "QC", "AC", false}, {"R", "F", "", "AC", false},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(std::string(c.card) + " from " + c.from + " on " + c.target + " [" + c.below + "]");
    Deal(7);
    StackClass* from = std::string(c.from) == "R" ? R(5, 1) : T(3);
    StackClass* target = std::string(c.target) == "T" ? T(2) : F(1, 2);
    Lay({{from, QStringLiteral("5S 6S %1").arg(QString::fromUtf8(c.card))}, {target, QString::fromUtf8(c.below)}});
    const int score = Score();
    h.DragCard(from->mTopCard, target);
    EXPECT_EQ(TableHarness::CardName(target->mTopCard) == c.card, c.taken);
    EXPECT_EQ(Moves(), c.taken ? 1 : 0);
    EXPECT_EQ(Score() - score, c.taken && std::string(c.target) == "F" ? 3 : 0);
  }
}

// Only a top card pressed on lifts; foundations give nothing.
TEST_F(FissionTest, OnlyTopCardsPressedOnLift) {
  EXPECT_EQ(h.Lifted(R(0, 0)->mBottomCard), 0);
  EXPECT_EQ(h.Lifted(R(0, 0)->mTopCard), 1);
  Lay({{F(1, 0), "4C"}, {T(1), "7H 8H"}});
  EXPECT_EQ(h.Lifted(F(1, 0)->mTopCard), 0);
  EXPECT_EQ(h.Lifted(T(1)->mBottomCard), 0);
  EXPECT_EQ(h.Lifted(T(1)->mTopCard), 1);
}

// A double click sends the top card of a row or reserve, wherever pressed, to the
// foundation of its suit one rank below it, with the split that follows as one step;
// elsewhere it moves nothing. Automatic play moves nothing at all.
TEST_F(FissionTest, ADoubleClickPlaysATopCardHome) {
  Lay({{F(3, 1), "9S"}, {F(0, 3), "4D"}, {T(2), "JH 10S"}, {R(6, 0), "8C 2C 5D"}});
  h.DoubleClick(h.PointOnPile(F(3, 1)));
  h.DoubleClick(h.PointOnPile(T(3)));
  EXPECT_EQ(Undos(), 0u);
  h.DoubleClick(h.PointOnCard(T(2)->mBottomCard));
  EXPECT_EQ(Text(F(3, 1)), "9S 10S");
  const int score = Score();
  h.DoubleClick(h.PointOnPile(R(6, 0)));
  EXPECT_EQ(Text(F(0, 3)), "4D 5D");
  EXPECT_EQ(Text(F(6, 0)), "8C");
  EXPECT_EQ(Text(F(6, 1)), "2C");
  EXPECT_TRUE(R(6, 0)->IsEmpty());
  EXPECT_EQ(Score() - score, 3);
  EXPECT_EQ(Moves(), 2);
  EXPECT_EQ(Undos(), 2u);

  game->mStarted = false;
  h.Table().GameAutoPlay();
  EXPECT_EQ(Undos(), 2u);
  EXPECT_TRUE(game->mStarted);
}

TEST_F(FissionTest, ASavedGameComesBackAfterASplit) {
  h.DragCard(R(2, 0)->mTopCard, T(3));
  h.ExpectSavedGameRestores();
}

// The last reserve card to a foundation plays the pile's last two cards out, and that
// wins in the same move.
TEST_F(FissionTest, ThePlayOutOfTheLastReservePileWins) {
  std::vector<CardClass*> rest =
      TableHarness::Arrange({{R(0, 0), "AH 2D 9C"}, {F(1, 0), "6C 7C 8C"}, {F(1, 1), "JD QD KD"}});
  // Every other card on foundations of its suit that nothing will build on.
  for (CardClass* card : rest) TableHarness::PutOn(F(2 + card->mSuit, 3), card, kFaceUp);
  gTable->Draw(true);
  h.Prefs().SetAlwaysAutoPlay(true);
  h.DragCard(R(0, 0)->mTopCard, F(1, 0));
  EXPECT_EQ(Text(F(0, 0)), "AH");
  EXPECT_EQ(Text(F(0, 1)), "2D");
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(h.Database().GetStats(QStringLiteral("Fission")).mWins, 1);
}

}  // namespace
