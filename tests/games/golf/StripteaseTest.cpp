#include <gtest/gtest.h>

#include "games/golf/StripteaseClass.h"
#include "tests/games/golf/GolfTestSupport.h"

using namespace golf_test;

namespace {

class StripteaseTest : public GolfTest {
 protected:
  void SetUp() override { game = Deal<StripteaseClass>("Striptease", 12); }
  // Every tableau pile as given over its Queen; the other cards go under waste4.
  void Tableau(const char* t1, const char* t2, const char* t3, const char* t4) {
    const std::string q[] = {"QS ", "QH ", "QC ", "QD "};
    const std::string piles[] = {q[0] + t1, q[1] + t2, q[2] + t3, q[3] + t4};
    Lay(h, game->waste4,
        {{game->tableau1, piles[0].c_str()},
         {game->tableau2, piles[1].c_str()},
         {game->tableau3, piles[2].c_str()},
         {game->tableau4, piles[3].c_str()}});
  }
  StripteaseClass* game = nullptr;
};

TEST_F(StripteaseTest, WastePilesBuildUpOrDownWithKingNextToJackAndAce) {
  struct Case {
    const char* waste;
    const char* card;
    bool taken;
  } cases[] = {{"", "7H", true},    {"KC", "AH", true},  {"KC", "JH", true},  {"JC", "KH", true},
               {"AC", "KH", true},  {"AC", "2H", true},  {"5C", "4H", true},  {"5C", "6H", true},
               {"5C", "5H", false}, {"5C", "7H", false}, {"KC", "10H", false}, {"JC", "9H", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.card) + " on " + c.waste);
    game = Deal<StripteaseClass>("Striptease", 12);
    Tableau((std::string("[2D] ") + c.card).c_str(), "[3D] 8S", "[4D] 8C", "[6D] 8D");
    Lay(h, game->waste4, {{game->waste1, c.waste}});
    CardClass* card = game->tableau1->mTopCard;
    h.DragCard(card, game->waste1);
    EXPECT_EQ(game->waste1->mTopCard == card, c.taken);
    EXPECT_EQ(Undos(), c.taken ? 1u : 0u);
    EXPECT_EQ(Score(), c.taken ? -47 : -52);
  }
}

TEST_F(StripteaseTest, OnlyAFaceUpEndCardOverItsQueenIsLifted) {
  Tableau("[2D] 7S 9H", "[3D]", "", "[6D] 8D");
  for (CardClass* card : {game->tableau1->mBottomCard->mNextCard->mNextCard,  // covered
                          game->tableau2->mTopCard,                          // face down
                          game->tableau3->mTopCard}) {                       // the Queen
    SCOPED_TRACE(Plain(card).toStdString());
    h.DragCard(card, game->waste1);
    EXPECT_TRUE(game->waste1->IsEmpty());
  }
  // Released over a tableau pile, the card goes home.
  h.DragCard(game->tableau1->mTopCard, game->tableau4);
  EXPECT_EQ(Text(game->tableau1), "QS [2D] 7S 9H");
  EXPECT_EQ(Undos(), 0u);
}

TEST_F(StripteaseTest, ADoubleClickPlaysTheEndCardToTheFirstWasteThatTakesIt) {
  Tableau("[2D] 7S 9H", "[3D] 4S", "[4D] 8C", "[6D] 8D");
  Lay(h, game->tableau4, {{game->waste1, "5C"}, {game->waste2, "10C"}});
  h.DoubleClick(h.PointOnCard(game->tableau1->mBottomCard));  // anywhere on the pile
  EXPECT_EQ(Text(game->waste2), "10C 9H");
  h.DoubleClick(h.PointOnPile(game->tableau2));
  EXPECT_EQ(Text(game->waste1), "5C 4S");
  EXPECT_EQ(Undos(), 2u);
  EXPECT_EQ(Moves(), 2);
  h.DoubleClick(h.PointOnPile(game->tableau2));  // the face-down card stays
  h.DoubleClick(h.PointOnPile(game->waste1));
  EXPECT_EQ(Undos(), 2u);
  h.Table().GameUndo();
  EXPECT_EQ(Text(game->tableau2), "QH [3D] 4S");
}

TEST_F(StripteaseTest, TheFourFaceDownCardsTurnTogether) {
  Tableau("[2D] 7S", "[3D] 4S", "[5D]", "[6D]");
  Lay(h, game->tableau4, {{game->waste1, "8C"}, {game->waste2, "5C"}});
  h.DragCard(game->tableau1->mTopCard, game->waste1);
  EXPECT_EQ(game->tableau1->mTopCard->mFace, kFaceDown);  // one pile still holds more
  h.DragCard(game->tableau2->mTopCard, game->waste2);
  for (StackClass* pile : {game->tableau1, game->tableau2, game->tableau3, game->tableau4})
    EXPECT_EQ(pile->mTopCard->mFace, kFaceUp);
  h.Table().GameUndo();
  EXPECT_EQ(Text(game->tableau3), "QC [5D]");
  EXPECT_EQ(Text(game->tableau2), "QH [3D] 4S");
}

TEST_F(StripteaseTest, TheLastCardOffTheQueensWins) {
  Tableau("", "", "2D", "");
  Lay(h, game->tableau1, {{game->waste3, "3S"}});
  h.DragCard(game->tableau3->mTopCard, game->waste3);
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(Wins(), 1);
  EXPECT_EQ(h.DialogMessages().last(), "You won Striptease!");
}

}  // namespace
