// Xerxes and Zingara play with part of the pack: the rest waits off the table, and the
// score charges only the cards in play.
#include <gtest/gtest.h>

#include "tests/games/eightaway/EightAwayTestSupport.h"

namespace {

using eightaway::Count;

constexpr int32_t kDeal = 4242;

// The cards out of play wait face down off the table; the score charges only the cards
// in play; Zingara's dealt Eights and Nines go up where they fit, unscored.
TEST(EightAwayDealOrderTest, XerxesAndZingaraPlayWithPartOfThePack) {
  struct Case {
    const char* name;
    int outOfPlay;
    int firstOut, lastOut;
  };
  for (const Case& k : {Case{"Xerxes", 56, 2, 8}, Case{"Zingara", 40, 2, 6}}) {
    SCOPED_TRACE(k.name);
    TableHarness h(800, 600);
    ASSERT_TRUE(h.NewGame(QStringLiteral("Eight Away"), kDeal));
    const int fullCharge = h.Game()->mScore->GetScore();
    ASSERT_TRUE(h.NewGame(QString::fromLatin1(k.name), kDeal));
    auto* game = h.Game<EightAwayGame>();
    StackClass* holder = h.Table().mStacks.back().get();
    EXPECT_EQ(holder->mStackID, 16);
    EXPECT_LT(holder->mPosX, 0);
    EXPECT_EQ(Count(holder), k.outOfPlay);
    for (CardClass* card = holder->mBottomCard; card; card = card->mNextCard) {
      EXPECT_EQ(card->mFace, kFaceDown);
      EXPECT_GE(card->mRank, k.firstOut);
      EXPECT_LE(card->mRank, k.lastOut);
    }
    EXPECT_EQ(game->mScore->GetScore() - fullCharge, k.outOfPlay);
    for (StackClass* pile : game->Foundations())
      for (CardClass* card = pile->mBottomCard; card && card->mNextCard; card = card->mNextCard)
        EXPECT_TRUE(card->mNextCard->IsConsecutiveHigherThan(card));
  }
}

}  // namespace
