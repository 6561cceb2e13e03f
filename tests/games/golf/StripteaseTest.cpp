/*
 * Plays Striptease through the table with drags and double clicks. The fixture starts deal 12; a
 * test then lays the four tableau piles over their Queens and puts chosen cards on the waste
 * piles, which are reached as Foundations(). Cards cleared from the tableau land on the fourth of
 * these, so moves aim at the first three.
 */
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
    // Lay takes bare char pointers, so the joined names stay in named strings that last until it
    // returns.
    const std::string piles[] = {q[0] + t1, q[1] + t2, q[2] + t3, q[3] + t4};
    Lay(h, game->Foundations()[3],
        {{game->Tableau()[0], piles[0].c_str()},
         {game->Tableau()[1], piles[1].c_str()},
         {game->Tableau()[2], piles[2].c_str()},
         {game->Tableau()[3], piles[3].c_str()}});
  }
  StripteaseClass* game = nullptr;
};

// Queens stay at the bottom of the tableau, so King and Jack count as neighbours. Equal ranks are
// refused, as are gaps such as 5 to 7 or King to 10.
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
    // The other piles keep a face-up card, so the 2D stays face down after the move.
    Tableau((std::string("[2D] ") + c.card).c_str(), "[3D] 8S", "[4D] 8C", "[6D] 8D");
    Lay(h, game->Foundations()[3], {{game->Foundations()[0], c.waste}});
    CardClass* card = game->Tableau()[0]->mTopCard;
    h.DragCard(card, game->Foundations()[0]);
    EXPECT_EQ(game->Foundations()[0]->mTopCard == card, c.taken);
    EXPECT_EQ(Undos(), c.taken ? 1u : 0u);
    // A taken card is worth 5 points: -52 + 5 = -47.
    EXPECT_EQ(Score(), c.taken ? -47 : -52);
  }
}

TEST_F(StripteaseTest, OnlyAFaceUpEndCardOverItsQueenIsLifted) {
  Tableau("[2D] 7S 9H", "[3D]", "", "[6D] 8D");
  for (CardClass* card : {game->Tableau()[0]->mBottomCard->mNextCard->mNextCard,  // covered
                          game->Tableau()[1]->mTopCard,                          // face down
                          game->Tableau()[2]->mTopCard}) {                       // the Queen
    SCOPED_TRACE(Plain(card).toStdString());
    // An empty waste pile accepts 7H in the test above, so a refusal here comes from the card and
    // not from the target.
    h.DragCard(card, game->Foundations()[0]);
    EXPECT_TRUE(game->Foundations()[0]->IsEmpty());
  }
  // Released over a tableau pile, the card goes home.
  h.DragCard(game->Tableau()[0]->mTopCard, game->Tableau()[3]);
  // 9H and 8D are neighbours in rank, yet a tableau pile takes no card.
  EXPECT_EQ(Text(game->Tableau()[0]), "QS [2D] 7S 9H");
  EXPECT_EQ(Undos(), 0u);
}

TEST_F(StripteaseTest, ADoubleClickPlaysTheEndCardToTheFirstWasteThatTakesIt) {
  Tableau("[2D] 7S 9H", "[3D] 4S", "[4D] 8C", "[6D] 8D");
  // 5C comes first but does not take 9H, so that card goes on to 10C; 4S stops at 5C, black on
  // black.
  Lay(h, game->Tableau()[3], {{game->Foundations()[0], "5C"}, {game->Foundations()[1], "10C"}});
  h.DoubleClick(h.PointOnCard(game->Tableau()[0]->mBottomCard));  // anywhere on the pile
  EXPECT_EQ(Text(game->Foundations()[1]), "10C 9H");
  h.DoubleClick(h.PointOnPile(game->Tableau()[1]));
  EXPECT_EQ(Text(game->Foundations()[0]), "5C 4S");
  EXPECT_EQ(Undos(), 2u);
  EXPECT_EQ(Moves(), 2);
  h.DoubleClick(h.PointOnPile(game->Tableau()[1]));  // the face-down card stays
  h.DoubleClick(h.PointOnPile(game->Foundations()[0]));
  EXPECT_EQ(Undos(), 2u);
  h.Table().GameUndo();
  EXPECT_EQ(Text(game->Tableau()[1]), "QH [3D] 4S");
}

TEST_F(StripteaseTest, TheFourFaceDownCardsTurnTogether) {
  Tableau("[2D] 7S", "[3D] 4S", "[5D]", "[6D]");
  Lay(h, game->Tableau()[3], {{game->Foundations()[0], "8C"}, {game->Foundations()[1], "5C"}});
  h.DragCard(game->Tableau()[0]->mTopCard, game->Foundations()[0]);
  EXPECT_EQ(game->Tableau()[0]->mTopCard->mFace, kFaceDown);  // one pile still holds more
  h.DragCard(game->Tableau()[1]->mTopCard, game->Foundations()[1]);
  // 4S was the last face-up card over a Queen, so its leaving turns 2D, 3D, 5D and 6D at once.
  for (StackClass* pile : game->Tableau())
    EXPECT_EQ(pile->mTopCard->mFace, kFaceUp);
  // One undo takes back the move and the turning together.
  h.Table().GameUndo();
  EXPECT_EQ(Text(game->Tableau()[2]), "QC [5D]");
  EXPECT_EQ(Text(game->Tableau()[1]), "QH [3D] 4S");
}

TEST_F(StripteaseTest, TheLastCardOffTheQueensWins) {
  // 2D is the one card over a Queen; the win does not wait for the cards on the fourth waste pile.
  Tableau("", "", "2D", "");
  Lay(h, game->Tableau()[0], {{game->Foundations()[2], "3S"}});
  h.DragCard(game->Tableau()[2]->mTopCard, game->Foundations()[2]);
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(Wins(), 1);
  EXPECT_EQ(h.DialogMessages().last(), "You won Striptease!");
}

}  // namespace
