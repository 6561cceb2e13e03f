// Lady of the Manor through the table: the deal of Aces, floors and manors, the arch
// layout, foundations up regardless of suit, double click, automatic play, the score,
// saved games and the win.
#include <gtest/gtest.h>

#include <QPoint>
#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameMovesClass.h"
#include "engine/GameScoreClass.h"
#include "games/ladyofthemanor/LadyOfTheManorClass.h"
#include "tests/harness/TableHarness.h"

namespace {

QString Text(const StackClass* pile) { return TableHarness::PileText(pile); }

class LadyOfTheManorTest : public ::testing::Test {
 protected:
  void SetUp() override { Deal(5); }
  void Deal(int number) {
    if (h.Game()) h.Game()->mStarted = false;
    ASSERT_TRUE(h.NewGame(QStringLiteral("Lady of the Manor"), number));
    game = h.Game<LadyOfTheManorClass>();
    ASSERT_NE(game, nullptr);
  }
  StackClass* F(int k) const { return game->Foundations()[static_cast<size_t>(k)]; }
  StackClass* Floor(int k) const { return game->Floors()[static_cast<size_t>(k)]; }
  // Lays out the piles; every other card goes to the King manor, face up, where it
  // stays out of the way of lower cards.
  void Lay(const std::vector<std::pair<StackClass*, QString>>& piles, StackClass* rest = nullptr) {
    for (CardClass* card : TableHarness::Arrange(piles))
      TableHarness::PutOn(rest ? rest : game->Manor(13), card, kFaceUp);
    gTable->Draw(true);
  }
  int Score() const { return game->mScore->GetScore(); }
  int Moves() const { return game->mMoves->GetMoves(); }
  size_t Undos() const { return game->mUndo.size(); }

  TableHarness h{780, 560};
  LadyOfTheManorClass* game = nullptr;
};

// Two Aces of each suit start the foundations, twelve cards lie on each floor and every
// other card on the manor of its rank, all face up.
TEST_F(LadyOfTheManorTest, DealsTheAcesFloorsAndManors) {
  for (int number : {1, 5, 999}) {
    SCOPED_TRACE(number);
    Deal(number);
    ASSERT_EQ(h.Table().mStacks.size(), 24u);
    QStringList aces;
    for (StackClass* f : game->Foundations()) aces << Text(f);
    EXPECT_EQ(aces.join(' '), "AS AS AH AH AC AC AD AD");
    for (StackClass* floor : game->Floors()) EXPECT_EQ(floor->GetNumCards(kFaceUp), 12);
    int onManors = 0;
    for (int rank = 2; rank <= 13; ++rank) {
      StackClass* manor = game->Manor(rank);
      EXPECT_LE(manor->GetNumCards(kAllFaces), 8);
      onManors += manor->GetNumCards(kFaceUp);
      for (const CardClass* card : TableHarness::Cards(manor)) EXPECT_EQ(card->mRank, rank);
    }
    EXPECT_EQ(onManors, 48);
  }
}

// Foundations, floors, then the manors from Two to King; the arch is 8.7 cards wide.
TEST_F(LadyOfTheManorTest, CreatesThePilesInOrderAndLaysOutTheArch) {
  EXPECT_EQ(F(0)->mStackID, 0);
  EXPECT_EQ(Floor(0)->mStackID, 8);
  EXPECT_EQ(game->Manor(2)->mStackID, 12);
  EXPECT_EQ(game->Manor(13)->mStackID, 23);
  EXPECT_EQ(F(5)->mHelpText, "Foundation: Builds upward regardless of suit or color.");
  EXPECT_EQ(Floor(3)->mHelpText, "Floor: Top card available for play.");
  EXPECT_EQ(game->Manor(11)->mHelpText, "Manor: Contains Jacks only. Top card available for play.");
  EXPECT_EQ(game->Manor(2)->mHelpText, "Manor: Contains Twos only. Top card available for play.");
  EXPECT_EQ(F(7)->mFullNumCards, 13);
  // Small cards, 40 x 54, on a table 780 wide: left edge (780 - 348) / 2 = 216.
  auto corner = [](const StackClass* pile) { return QPoint(pile->mPosX, pile->mPosY); };
  EXPECT_EQ(corner(F(0)), QPoint(310, 113));
  EXPECT_EQ(corner(F(7)), QPoint(430, 167));
  EXPECT_EQ(corner(Floor(1)), QPoint(350, 231));
  EXPECT_EQ(corner(game->Manor(2)), QPoint(216, 231));
  EXPECT_EQ(corner(game->Manor(6)), QPoint(304, 32));
  EXPECT_EQ(corner(game->Manor(8)), QPoint(392, 5));
  EXPECT_EQ(corner(game->Manor(13)), QPoint(524, 231));
}

// A foundation takes a card one rank above its top card whatever the suit, never past
// the King; refused cards go back with nothing counted.
TEST_F(LadyOfTheManorTest, FoundationsBuildUpRegardlessOfSuit) {
  struct Case {
    const char* below;
    const char* card;
    bool taken;
  };
  const Case cases[] = {
      {"AS 2C 3D 4S", "5H", true}, {"AS", "2D", true},  {"AS", "3D", false},
      {"AS 2C 3D 4S", "4H", false}, {"AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS", "AH", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.card) + " on " + c.below);
    Deal(5);
    Lay({{F(2), QString::fromUtf8(c.below)}, {Floor(1), QString::fromUtf8(c.card)}}, game->Manor(12));
    const int score = Score();
    h.DragCard(Floor(1)->mTopCard, F(2));
    EXPECT_EQ(Floor(1)->IsEmpty(), c.taken);
    EXPECT_EQ(Score() - score, c.taken ? 4 : 0);
    EXPECT_EQ(Moves(), c.taken ? 1 : 0);
    EXPECT_EQ(Undos(), c.taken ? 1u : 0u);
  }
}

// Only floors and manors give up their top card; a foundation never does.
TEST_F(LadyOfTheManorTest, OnlyFloorAndManorTopCardsLift) {
  EXPECT_EQ(h.Lifted(F(0)->mTopCard), 0);
  EXPECT_EQ(h.Lifted(Floor(2)->mTopCard), 1);
  Lay({{game->Manor(9), "9C 9D"}});
  EXPECT_EQ(h.Lifted(game->Manor(9)->mTopCard), 1);
}

// A double click plays to the lower-numbered foundation that fits; one that plays
// nothing leaves no undo step.
TEST_F(LadyOfTheManorTest, ADoubleClickPlaysToTheFirstFoundationThatFits) {
  Lay({{F(0), "AS 2S"}, {F(1), "AS"}, {F(4), "AC"}, {Floor(0), "2D"}, {Floor(3), "9H"}});
  h.DoubleClick(h.PointOnPile(Floor(3)));
  EXPECT_EQ(Undos(), 0u);
  h.DoubleClick(h.PointOnPile(F(0)));
  EXPECT_EQ(Undos(), 0u);
  const int score = Score();
  h.DoubleClick(h.PointOnPile(Floor(0)));
  EXPECT_EQ(Text(F(1)), "AS 2D");
  EXPECT_EQ(Score() - score, 4);
  EXPECT_EQ(Moves(), 1);
  EXPECT_EQ(Undos(), 1u);
}

// With Fours on every foundation, a Six on the first floor and Fives on their manor,
// automatic play puts a Five and then the Six on the first foundation, then the other
// Fives in turn; one undo takes it all back.
TEST_F(LadyOfTheManorTest, AutomaticPlayStartsEachPassFromTheFirstFloor) {
  std::vector<std::pair<StackClass*, QString>> piles;
  const char* fours[] = {"AS 2S 3S 4S", "AS 2S 3S 4S", "AH 2H 3H 4H", "AH 2H 3H 4H",
                         "AC 2C 3C 4C", "AC 2C 3C 4C", "AD 2D 3D 4D", "AD 2D 3D 4D"};
  for (int k = 0; k < 8; ++k) piles.emplace_back(F(k), QString::fromLatin1(fours[k]));
  piles.emplace_back(Floor(0), QStringLiteral("6H"));
  piles.emplace_back(game->Manor(5), QStringLiteral("5S 5H 5C"));
  Lay(piles);
  const QString before = h.TableText();
  game->mStarted = false;
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(0)), "AS 2S 3S 4S 5C 6H");
  EXPECT_EQ(Text(F(1)), "AS 2S 3S 4S 5H");
  EXPECT_EQ(Text(F(2)), "AH 2H 3H 4H 5S");
  EXPECT_EQ(Moves(), 4);
  EXPECT_TRUE(game->mStarted);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
}

TEST_F(LadyOfTheManorTest, ASavedGameComesBackInMidPlay) {
  h.Table().GameAutoPlay();
  h.ExpectSavedGameRestores();
}

// Eight foundations of thirteen win, once; seven and one of twelve do not.
TEST_F(LadyOfTheManorTest, EightFullFoundationsWinOnce) {
  std::vector<CardClass*> rest = TableHarness::Arrange({{Floor(0), "KD"}});
  TableHarness::BuildHome(rest, game->Foundations(), [](size_t k, int) {
    constexpr int kSuits[] = {4, 3, 1, 2};
    return kSuits[k / 2];
  });
  for (CardClass* card : rest)
    if (card) TableHarness::PutOn(game->Manor(card->mRank), card, kFaceUp);
  gTable->Draw(true);
  ASSERT_EQ(Text(F(7)).count(' '), 11);
  h.DoubleClick(h.PointOnPile(F(0)));  // the win test, nothing to move
  EXPECT_FALSE(game->mWon);
  h.Prefs().SetAlwaysAutoPlay(true);
  h.DragCard(Floor(0)->mTopCard, F(7));
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(h.Database().GetStats(QStringLiteral("Lady of the Manor")).mWins, 1);
}

}  // namespace
