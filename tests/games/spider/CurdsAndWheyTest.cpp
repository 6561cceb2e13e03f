// Curds and Whey: runs of one suit and groups of one rank, builds on the same rank or
// down in suit, and the win by four finished piles, played through the table.
#include <gtest/gtest.h>

#include "tests/games/spider/SpiderTestSupport.h"

using namespace spidertest;

namespace {

constexpr int32_t kDeal = 2;
const QString kName = QStringLiteral("Curds and Whey");

// A dealt game whose thirteenth pile holds every card the test does not name.
class CurdsAndWheyTest : public ::testing::Test {
 protected:
  void SetUp() override { Deal(); }
  // A new deal, the last one left without being asked about.
  void Deal() {
    if (h.Game()) h.Game()->mStarted = false;
    ASSERT_TRUE(h.NewGame(kName, kDeal));
    game = h.Game<SpiderGame>();
    ASSERT_NE(game, nullptr);
  }
  StackClass* T(size_t k) const { return game->Tableau()[k]; }

  TableHarness h;
  SpiderGame* game = nullptr;
};

TEST_F(CurdsAndWheyTest, SuitRunsAndRankGroupsLift) {
  const struct {
    const char* pile;
    std::vector<int> lifted;  // per card, bottom first
  } cases[] = {
      {"9S 8S 8H", {0, 2, 1}},  // a mixed group lifts nothing
      {"7C 7D 7H 7S", {4, 3, 2, 1}},
      {"10H 9H 8H", {3, 2, 1}},
      {"9S 8S 7H", {0, 0, 1}},
      {"KH KS", {2, 1}},
  };
  for (const auto& lc : cases) {
    SCOPED_TRACE(lc.pile);
    Deal();
    TableHarness::Arrange({{T(2), QString::fromLatin1(lc.pile)}}, T(12));
    const auto cards = TableHarness::Cards(T(2));
    ASSERT_EQ(cards.size(), lc.lifted.size());
    for (size_t i = 0; i < cards.size(); ++i) EXPECT_EQ(h.Lifted(cards[i]), lc.lifted[i]) << "card " << i;
    EXPECT_TRUE(game->mUndo.empty());
  }
}

TEST_F(CurdsAndWheyTest, PilesTakeTheSameRankOrTheNextLowerOfTheirSuitAndKingsFillSpaces) {
  const struct {
    const char* origin;  // tableau1; the cards from its second card up are dragged
    const char* target;  // tableau2
    bool taken;
    int score;  // in cards of 4 points
  } cases[] = {
      {"9C 5H", "6H", true, 1},       // down in suit
      {"6H 5H", "5C", true, -1},      // same rank, leaving the link to its suit behind
      {"2C KH", "KS", true, 0},       // a King on a King
      {"2C 8S 8H", "9S", true, 1},    // a group by its lowest card's suit
      {"2C 9H 8H", "9S", true, 0},    // a run by its lowest card's rank
      {"2C KH", "", true, 0},         // a King fills a space
      {"2C KH QH", "", true, 0},      // with its run
      {"2C KH KS", "", true, 0},      // or its group
      {"2C QH", "", false, 0},
      {"2C QH QS", "", false, 0},
      {"2C 5H", "6S", false, 0},
      {"2C 5H", "4H", false, 0},
  };
  for (const auto& dc : cases) {
    SCOPED_TRACE(std::string(dc.origin) + " -> " + dc.target);
    Deal();
    TableHarness::Arrange({{T(0), QString::fromLatin1(dc.origin)}, {T(1), QString::fromLatin1(dc.target)}}, T(12));
    const QString position = h.TableText();
    const int score = game->mScore->GetScore();
    CardClass* moving = TableHarness::Cards(T(0))[1];
    const int lifted = T(0)->GetNumCards(kAllFaces) - 1;
    h.DragCard(moving, T(1));
    if (dc.taken) {
      EXPECT_EQ(moving->GetStack(), T(1));
      EXPECT_EQ(T(1)->GetNumCards(kAllFaces), lifted + (dc.target[0] ? 1 : 0));
      EXPECT_EQ(game->mScore->GetScore() - score, 4 * dc.score);
      EXPECT_EQ(game->mMoves->GetMoves(), 1);
      ASSERT_EQ(game->mUndo.size(), 1u);
      h.Table().GameUndo();
      EXPECT_EQ(h.TableText(), position);
      EXPECT_EQ(game->mScore->GetScore(), score);
    } else {
      EXPECT_EQ(h.TableText(), position);
      EXPECT_TRUE(game->mUndo.empty());
      EXPECT_EQ(game->mMoves->GetMoves(), 0);
    }
    EXPECT_FALSE(game->mWon);
    EXPECT_TRUE(h.Dialogs().empty());
  }
}

// Three finished piles, and a fourth whose suit has a card lying on it, are no win; the
// drop that finishes the fourth wins, with its points counted first.
TEST_F(CurdsAndWheyTest, TheFourthFinishedPileWinsOnce) {
  TableHarness::Arrange({{T(0), KingToAce('C')},
                         {T(1), KingToAce('D')},
                         {T(2), KingToAce('H') + QStringLiteral(" AS")},
                         {T(3), KingToAce('S').section(' ', 0, 10)},
                         {T(4), "2S"}},
                        T(12));
  ASSERT_TRUE(T(12)->IsEmpty());
  const int score = game->mScore->GetScore();

  h.DragCard(T(2)->mTopCard, T(4));
  EXPECT_EQ(TableHarness::PileText(T(4)), QStringLiteral("2S AS"));
  EXPECT_FALSE(game->mWon);

  h.DragCard(T(4)->mBottomCard, T(3));
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(game->mScore->GetScore(), score + 8);
  EXPECT_EQ(game->mMoves->GetMoves(), 2);
  EXPECT_EQ(h.DialogMessages(), QStringList{QStringLiteral("You won Curds and Whey!")});

  h.Table().GameAutoPlay();
  h.Click(h.PointOnPile(T(0)));
  ASSERT_TRUE(h.NewGame(kName, 0));
  const StatClass stats = h.Database().GetStats(kName);
  EXPECT_EQ(stats.mWins, 1);
  EXPECT_EQ(stats.mTotal, 1);
  EXPECT_EQ(stats.mScore, score + 8);  // the last drop's points were in when the win was counted
}

TEST_F(CurdsAndWheyTest, AKingMovedIntoASpaceCanFinishTheGame) {
  TableHarness::Arrange({{T(0), KingToAce('C') + QLatin1Char(' ') + KingToAce('S')},
                         {T(1), KingToAce('D')},
                         {T(2), KingToAce('H')}},
                        T(12));
  ASSERT_TRUE(T(12)->IsEmpty());
  const int score = game->mScore->GetScore();
  h.DragCard(TableHarness::Cards(T(0))[13], T(5));
  EXPECT_EQ(T(5)->GetNumCards(kAllFaces), 13);
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(game->mScore->GetScore(), score);
  EXPECT_EQ(h.DialogMessages(), QStringList{QStringLiteral("You won Curds and Whey!")});
}

}  // namespace
