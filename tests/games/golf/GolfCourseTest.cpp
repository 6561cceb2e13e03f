#include <gtest/gtest.h>

#include "catalogue/GameDetailsClass.h"
#include "games/golf/GolfClass.h"
#include "games/golf/MiniGolfClass.h"
#include "games/golf/ProvisionalClass.h"
#include "tests/games/golf/GolfTestSupport.h"

using namespace golf_test;

namespace {

class GolfCourseTest : public GolfTest {
 protected:
  // A course with the hole's top card and tableau1's cards given; the other columns hold
  // one Queen each so the game stays open.
  template <class Game>
  Game* Course(const char* name, const char* hole, const char* column1) {
    auto* game = Deal<Game>(name, 3);
    Lay(h, game->stock,
        {{game->wastepile, hole},
         {game->tableau1, column1},
         {game->tableau2, "QC"},
         {game->tableau3, "QD"},
         {game->tableau4, ""},
         {game->tableau5, ""},
         {game->tableau6, ""},
         {game->tableau7, ""}});
    return game;
  }
};

TEST_F(GolfCourseTest, HoleRanksOfEachGame) {
  struct Case {
    const char* game;
    const char* hole;
    const char* card;
    bool played;
  } cases[] = {
      {"Golf", "AC", "2H", true},         {"Golf", "2C", "AH", true},         {"Golf", "QC", "KH", true},
      {"Golf", "AC", "KH", false},        {"Golf", "KC", "AH", false},        {"Golf", "KC", "QH", false},
      {"Golf", "5C", "5H", false},        {"Golf", "5C", "7H", false},        {"Mini Golf", "KC", "QH", true},
      {"Mini Golf", "KC", "AH", true},    {"Mini Golf", "AC", "KH", true},    {"Mini Golf", "AC", "2H", true},
      {"Mini Golf", "5C", "5H", false},   {"Mini Golf", "5C", "3H", false},   {"Provisional", "KC", "AH", true},
      {"Provisional", "7C", "8H", true},  {"Provisional", "7C", "6H", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.game) + ": " + c.card + " on " + c.hole);
    auto* game = Course<GolfCourseGame>(c.game, c.hole, c.card);
    const int score = Score();
    Click(game->tableau1->mTopCard);
    EXPECT_EQ(Plain(game->wastepile->mTopCard), c.played ? c.card : c.hole);
    EXPECT_EQ(Undos(), c.played ? 1u : 0u);
    EXPECT_EQ(Score() - score, c.played ? game->mGameDetails->mDifficulty + 2 : 0);
  }
}

TEST_F(GolfCourseTest, OnlyTheEndCardOfAColumnPlays) {
  auto* game = Course<GolfClass>("Golf", "8C", "9H 4S");
  Click(game->tableau1->mBottomCard);  // the 9 would fit, but it is covered
  EXPECT_EQ(Text(game->wastepile), "8C");
  h.Click(h.PointOnPile(game->wastepile));
  EXPECT_EQ(Undos(), 0u);
}

TEST_F(GolfCourseTest, AKingOnTheHoleBlocksGolfUntilTheStockCoversIt) {
  auto* game = Course<GolfClass>("Golf", "KC", "QH");
  Click(game->tableau1->mTopCard);
  EXPECT_EQ(Count(game->tableau1), 1);
  const int score = Score();
  const int stock = Count(game->stock);
  Click(game->stock);  // any card goes on the King, scoring nothing
  EXPECT_EQ(Count(game->wastepile), 2);
  EXPECT_EQ(game->wastepile->mTopCard->mFace, kFaceUp);
  EXPECT_EQ(h.Window().mStockText, QString::number(stock - 1));
  EXPECT_EQ(Score(), score);
  EXPECT_EQ(Moves(), 1);

  h.Table().GameUndo();
  EXPECT_EQ(Text(game->wastepile), "KC");
  EXPECT_EQ(game->stock->mTopCard->mFace, kFaceDown);
  EXPECT_EQ(h.Window().mStockText, QString::number(stock));

  // The empty stock takes no press and leaves no undo entry.
  Lay(h, game->tableau7, {{game->stock, ""}});
  h.Click(QPoint(game->stock->mPosX, game->stock->mPosY));
  EXPECT_EQ(Undos(), 0u);
}

TEST_F(GolfCourseTest, ProvisionalParksOneCardInTheReserve) {
  auto* game = Course<ProvisionalClass>("Provisional", "8C", "5D 2H");
  const int score = Score();
  Click(game->tableau1->mTopCard);  // no fit: into the empty reserve, unscored
  EXPECT_EQ(Text(game->reserve), "2H");
  EXPECT_EQ(Score(), score);
  EXPECT_EQ(Moves(), 1);
  Click(game->tableau1->mTopCard);  // the reserve is full: nothing
  EXPECT_EQ(Text(game->tableau1), "5D");
  Click(game->reserve->mTopCard);  // 2 on 8 does not fit
  EXPECT_EQ(Undos(), 1u);

  Lay(h, game->stock, {{game->wastepile, "3C"}});
  Click(game->reserve->mTopCard);
  EXPECT_EQ(Text(game->wastepile), "3C 2H");
  EXPECT_EQ(Score(), score + 3);
  h.Table().GameUndo();
  h.Table().GameUndo();
  EXPECT_EQ(Text(game->tableau1), "5D 2H");
  EXPECT_TRUE(game->reserve->IsEmpty());
}

TEST_F(GolfCourseTest, TheLastColumnCardWinsWithCardsLeftInTheStock) {
  struct Case {
    const char* game;
    const char* reserve;  // Provisional's reserve, played last
  } cases[] = {{"Golf", nullptr}, {"Mini Golf", nullptr}, {"Provisional", ""}, {"Provisional", "7D"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    h.Database().ClearStats(QString::fromUtf8(c.game));
    auto* game = Course<GolfCourseGame>(c.game, "5C", "6H");
    Lay(h, game->stock, {{game->tableau2, ""}, {game->tableau3, ""}});
    auto* prov = dynamic_cast<ProvisionalClass*>(game);
    if (prov) Lay(h, game->stock, {{prov->reserve, c.reserve}});
    ASSERT_FALSE(game->stock->IsEmpty());
    Click(game->tableau1->mTopCard);
    if (prov && !prov->reserve->IsEmpty()) {
      EXPECT_FALSE(game->mWon);
      Click(prov->reserve->mTopCard);
    }
    EXPECT_TRUE(game->mWon);
    EXPECT_EQ(Wins(), 1);
    EXPECT_EQ(h.DialogMessages().last(), "You won " + mName + "!");
  }
}

}  // namespace
