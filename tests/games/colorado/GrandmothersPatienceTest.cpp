// Grandmother's Patience: two-sided foundations, two-card piles fed from the face-up
// stock and four one-card reserves, refilled from the stock.
#include <gtest/gtest.h>

#include <string>

#include "tests/games/colorado/ColoradoTestSupport.h"

using namespace colorado_test;

namespace {

class GrandmothersPatienceTest : public ::testing::Test, public Table {
 public:
  void SetUp() override { Deal(QStringLiteral("Grandmother’s Patience")); }
  StackClass* R(int n) const { return game->Reserves()[static_cast<size_t>(n - 1)]; }
  // A position over a face-up stock whose top card is `top`; every tableau pile not
  // listed holds a card that goes nowhere.
  void LayOverStock(const std::vector<std::pair<StackClass*, QString>>& piles, const QString& top) {
    LayFilled(piles, kFillers, top);
    for (CardClass* card = Stock()->mBottomCard; card; card = card->mNextCard) card->mFace = kFaceUp;
    gTable->Draw(true);
  }
};

// A tableau pile takes a stock or reserve card while it holds fewer than two; a reserve
// takes a stock card while empty; a tableau card goes only home.
TEST_F(GrandmothersPatienceTest, EachPileTakesWhatItsFeedersGive) {
  // Stack IDs: tableau piles from 8, the stock 30, the reserves from 31.
  constexpr int kStock = 30, kT1 = 8, kT2 = 9, kT3 = 10, kR1 = 31, kR2 = 32, kR4 = 34;
  struct Case {
    int from;
    int to;
    const char* onIt;
    bool taken;
  } cases[] = {
      {kStock, kT1, "9C", true},  {kStock, kT1, "9C 4D", false}, {kStock, kR1, "", true},
      {kStock, kR1, "9C", false}, {kR2, kT3, "9C", true},        {kR2, kR4, "", false},
      {kT2, kT3, "9C", false},    {kT2, kR4, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("from pile " + std::to_string(c.from) + " onto pile " + std::to_string(c.to));
    StackClass* to = Pile(c.to);
    StackClass* from = Pile(c.from);
    // The pile under the first is full, so that a card it refuses goes back.
    std::vector<std::pair<StackClass*, QString>> piles = {{to, c.onIt}, {F(1), "AS"}, {T(12), "5D 6D"}};
    if (from != Stock()) piles.push_back({from, "QD"});
    LayOverStock(piles, QStringLiteral("QH"));
    const QString position = h.TableText();
    const int stock = Count(Stock());
    EXPECT_EQ(Drags(from, to), c.taken);
    EXPECT_EQ(Moves(), c.taken ? 1 : 0);
    if (c.taken) {
      EXPECT_EQ(h.Window().mStockText, QString::number(from == Stock() ? stock - 1 : stock));
      h.Table().GameUndo();
    }
    EXPECT_EQ(h.TableText(), position);
  }
}

// A stock card let go where an occupied reserve lies under most of it goes back, though
// the empty reserve beside it would have taken it.
TEST_F(GrandmothersPatienceTest, AnOccupiedReserveEndsTheDrop) {
  LayOverStock({{R(1), "9C"}, {F(1), "AS"}}, QStringLiteral("QH"));
  CardClass* card = Stock()->mTopCard;
  const QPoint grab = h.PointOnCard(card);
  const QPoint onto(R(1)->mPosX + h.Table().GetCardWidth() / 4, R(1)->mPosY);
  h.DragTo(grab, grab + onto - QPoint(card->mPosX, card->mPosY));
  EXPECT_EQ(Stock()->mTopCard, card);
  EXPECT_TRUE(R(2)->IsEmpty());
  EXPECT_EQ(Undos(), 0u);
}

// The deal's Ace of spades begins the spades on the left: the other one is sent back
// with the reason.
TEST_F(GrandmothersPatienceTest, TheSecondAceOfSpadesIsToldWhereToGo) {
  LayOverStock({{F(1), "AS"}}, QStringLiteral("AS"));
  h.NewMessages();
  EXPECT_FALSE(Drags(Stock(), F(2)));
  EXPECT_EQ(h.NewMessages(), QStringList{kAceOnTheLeft});
  EXPECT_EQ(h.Dialogs().back().explanation, kAceToTheRight);
  DoubleClick(Stock());
  EXPECT_EQ(Undos(), 0u);
}

// A tableau pile a card going home empties takes the stock's top card; automatic play
// offers the tableau first, then the reserves, then the stock.
TEST_F(GrandmothersPatienceTest, SpacesAreRefilledAndCardsGoHomeInOrder) {
  LayOverStock({{F(2), "AD"}, {T(6), "2D"}, {R(3), "3D"}}, QStringLiteral("9C JC 4D"));
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(2)), "AD 2D 3D 4D");
  EXPECT_EQ(Text(T(6)), "JC");
  EXPECT_TRUE(R(3)->IsEmpty());
  EXPECT_EQ(Moves(), 3);
  EXPECT_EQ(Undos(), 1u);
}

TEST_F(GrandmothersPatienceTest, TheLastCardHomeWinsOnce) {
  const char* suits[] = {"S", "H", "C", "D"};
  std::vector<std::pair<StackClass*, QString>> piles;
  for (int k = 0; k < 4; ++k) {
    piles.push_back({F(k + 1), SuitRun(suits[k], 1, 13)});
    piles.push_back({F(k + 5), SuitRun(suits[k], 13, k == 1 ? 12 : 13, -1)});
  }
  piles.push_back({R(4), "AH"});
  Lay(piles);
  DoubleClick(R(4));
  ExpectWonOnce();
}

}  // namespace
