#include <gtest/gtest.h>

#include <vector>

#include "CardsFixture.h"
#include "cards/CardClass.h"
#include "cards/StackClass.h"

namespace {

// Ranks of a pile from the bottom.
std::vector<int> Ranks(const StackClass& s) {
  std::vector<int> out;
  for (const CardClass* c = s.mBottomCard; c; c = c->mNextCard) out.push_back(c->mRank);
  return out;
}

}  // namespace

class StackTest : public CardsTest {
 protected:
  // Cards of one suit, made on demand and owned by the test.
  CardClass* Card(int rank, int face = kFaceUp, int suit = 1) {
    cards.push_back(std::make_unique<CardClass>(rank, suit, 3));
    cards.back()->mFace = face;
    return cards.back().get();
  }
  void Fill(StackClass& s, std::initializer_list<int> ranks, int face = kFaceUp) {
    for (int r : ranks) s.AddCard(Card(r, face));
  }
  // Declared first so that piles go before their cards, as on the table.
  std::vector<std::unique_ptr<CardClass>> cards;
};

// The table is 600 x 600 and the cards 71 x 96; a pile squeezes until its top card, whole,
// ends 10 pixels short of the table's edge.
TEST_F(StackTest, FanIsSqueezedToStayOnTheTable) {
  struct Case {
    int posY;
    int topBefore;            // top card's y with 5 face-down and 10 face-up cards
    int predicted;            // GetNextTopCardPosition then
    std::vector<int> steps;   // offsets once an eleventh face-up card is added
  };
  const std::vector<int> twoRounds = {5, 5, 5, 5, 5, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23};
  const std::vector<int> toTheFloor = {2, 2, 2, 2, 2, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18};
  const Case cases[] = {
      // 230 + 35 + 225 + 96 = 586 fits; with the new card 611 does not: two rounds, to 23 and 5.
      {230, 490, 515, twoRounds},
      // 300 + 35 + 225 + 96 = 656: already squeezed to 20 and 2 (586); the prediction
      // squeezes against the full 600 (to 21 and 3), the new card then takes 18 and 2.
      {300, 490, 511, toTheFloor},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.posY);
    StackClass pile;
    pile.mPosY = k.posY;
    pile.mFaceUpDisplaceY = 0.26;   // 25 px on a 96 px card
    pile.mFaceDownDisplaceY = 0.07;  // 7 px
    for (int i = 0; i < 5; ++i) pile.AddCard(Card(1, kFaceDown));
    for (int i = 0; i < 10; ++i) pile.AddCard(Card(2));
    EXPECT_EQ(pile.mTopCard->mPosY, k.topBefore);

    int x = 0, y = 0;
    pile.GetNextTopCardPosition(x, y);
    EXPECT_EQ(y, k.predicted);  // no margin, new card not counted

    pile.AddCard(Card(3));
    const CardClass* c = pile.mBottomCard;
    std::vector<int> steps;
    for (; c->mNextCard; c = c->mNextCard) steps.push_back(c->mNextCard->mPosY - c->mPosY);
    EXPECT_EQ(steps, k.steps);
    EXPECT_LE(pile.mTopCard->mPosY + pile.mTopCard->mHeight, 590);
    EXPECT_EQ(pile.mTopCard->mStackOrder, 15);
  }
}

TEST_F(StackTest, SqueezeStopsAtTwoPixels) {
  struct Case {
    int posY;
    double up, down;
    int faceUp;
    int wantStep;
  };
  const Case cases[] = {
      {450, 0.26, 0.07, 3, 22},  // 450 + 2 x 22 + 96 = 590: squeezes to up 22
      {550, 0.26, 0.07, 3, 2},   // cannot fit: down to the floor, still off the table
      {590, 0.02, 0.0, 5, 2},    // already at 2: never squeezed further, runs off the table
      {0, 0.26, 0.0, 20, 25},    // 19 x 25 + 96 = 571 fits
  };
  for (const Case& k : cases) {
    StackClass pile;
    pile.mPosY = k.posY;
    pile.mFaceUpDisplaceY = k.up;
    pile.mFaceDownDisplaceY = k.down;
    for (int i = 0; i < k.faceUp; ++i) pile.AddCard(Card(1));
    EXPECT_EQ(pile.mTopCard->mPosY - pile.GetPreviousCard(pile.mTopCard)->mPosY, k.wantStep) << k.posY;
  }
}

TEST_F(StackTest, HorizontalFanSqueezesAgainstTheWidthAndBothWaysFanDrawsVertical) {
  StackClass pile;
  pile.mPosX = 340;
  pile.mFaceUpDisplaceX = 0.2;  // 14 px on a 71 px card
  for (int i = 0; i < 10; ++i) pile.AddCard(Card(i + 1));
  // 340 + 9 x 14 + 71 = 537 fits 590; with 4 more 593 does not: squeezed to 13.
  EXPECT_EQ(pile.mTopCard->mPosX, 340 + 9 * 14);
  Fill(pile, {1, 2, 3, 4});
  EXPECT_EQ(pile.mTopCard->mPosX, 340 + 13 * 13);
  EXPECT_EQ(pile.mTopCard->mPosY, 0);

  // Face-down cards sit closer; both offsets lose a pixel per round.
  StackClass mixed;
  mixed.mPosX = 445;
  mixed.mFaceDownDisplaceX = 0.1;  // 7 px
  mixed.mFaceUpDisplaceX = 0.2;    // 14 px
  mixed.mFaceUpDisplaceY = 0.05;   // fans both ways
  Fill(mixed, {1, 2, 3}, kFaceDown);
  Fill(mixed, {4, 5, 6, 7});
  EXPECT_EQ(mixed.mTopCard->mPosX, 445 + 3 * 7 + 3 * 14);  // 579 with the card's width: fits
  Fill(mixed, {8});                                        // 593: one round, to 6 and 13
  EXPECT_EQ(mixed.mTopCard->mPosX, 445 + 3 * 6 + 4 * 13);
  EXPECT_EQ(mixed.mTopCard->mPosY, 4 * 5);
}

TEST_F(StackTest, AddCardTakesTheCardAndThoseAboveItOffTheirPile) {
  StackClass a, b;
  b.mPosX = 200;
  a.mFaceUpDisplaceY = b.mFaceUpDisplaceY = 0.26;
  Fill(a, {1, 2, 3, 4});
  CardClass* three = a.mBottomCard->mNextCard->mNextCard;
  b.AddCard(three);
  EXPECT_EQ(Ranks(a), std::vector<int>({1, 2}));
  EXPECT_EQ(Ranks(b), std::vector<int>({3, 4}));
  EXPECT_EQ(a.mTopCard->mRank, 2);
  EXPECT_EQ(a.mTopCard->mNextCard, nullptr);
  EXPECT_EQ(b.mTopCard->mPosX, 200);
  EXPECT_EQ(b.mTopCard->mStackOrder, 1);
  EXPECT_EQ(b.mTopCard->GetStack(), &b);

  b.AddCard(a.mBottomCard);  // a whole pile
  EXPECT_TRUE(a.IsEmpty());
  EXPECT_EQ(a.mTopCard, nullptr);
  EXPECT_EQ(Ranks(b), std::vector<int>({3, 4, 1, 2}));

  b.AddCard(b.mTopCard);  // its own top card: nothing changes
  EXPECT_EQ(Ranks(b), std::vector<int>({3, 4, 1, 2}));
  b.AddCard(nullptr);
  EXPECT_EQ(b.GetNumCards(kAllFaces), 4);
}

TEST_F(StackTest, CountsRemovalAndPreviousCard) {
  StackClass pile, other;
  Fill(pile, {1, 2}, kFaceDown);
  Fill(pile, {3, 4, 5});
  EXPECT_EQ(pile.GetNumCards(kAllFaces), 5);
  EXPECT_EQ(pile.GetNumCards(kFaceUp), 3);
  EXPECT_EQ(pile.GetNumCards(kFaceDown), 2);
  EXPECT_EQ(pile.GetPreviousCard(pile.mBottomCard), nullptr);
  EXPECT_EQ(pile.GetPreviousCard(nullptr), nullptr);
  Fill(other, {9});
  EXPECT_EQ(pile.GetPreviousCard(other.mTopCard), nullptr);
  pile.RemoveCard(other.mTopCard);  // not in the pile
  EXPECT_EQ(pile.GetNumCards(kAllFaces), 5);

  CardClass* four = pile.GetPreviousCard(pile.mTopCard);
  const int yBefore = four->mPosY;
  pile.RemoveCard(four);
  EXPECT_EQ(Ranks(pile), std::vector<int>({1, 2, 3}));
  EXPECT_EQ(four->mNextCard->mRank, 5);  // removed cards keep their links and place
  EXPECT_EQ(four->GetStack(), &pile);
  EXPECT_EQ(four->mPosY, yBefore);
  pile.RemoveCard(pile.mBottomCard);
  EXPECT_TRUE(pile.IsEmpty());
  EXPECT_EQ(pile.mTopCard, nullptr);
}

TEST_F(StackTest, HitTestsAtEdgesAndCorners) {
  PlaceholderClass placeholder(0, 3);
  StackClass pile;
  pile.SetPlaceholder(&placeholder);
  pile.mPosX = 100;
  pile.mPosY = 50;
  pile.mFaceUpDisplaceY = 0.26;
  EXPECT_EQ(pile.GetRectangle(), RectClass(100, 50, 71, 96));
  EXPECT_TRUE(pile.IsPointInside(171, 146));
  EXPECT_EQ(pile.GetCardFromPoint(171, 146), nullptr);  // empty: inside, but no card

  Fill(pile, {1, 2, 3});  // cards at y 50, 75, 100
  EXPECT_EQ(pile.GetRectangle(), RectClass(100, 50, 71, 146));
  struct Hit {
    int x, y, rank;  // 0: no card
  };
  const Hit hits[] = {{100, 50, 1}, {171, 74, 1},  {171, 75, 2},  {135, 99, 2}, {135, 100, 3},
                      {171, 196, 3}, {172, 196, 0}, {171, 197, 0}, {99, 120, 0}};
  for (const Hit& h : hits) {
    const CardClass* c = pile.GetCardFromPoint(h.x, h.y);
    EXPECT_EQ(c ? c->mRank : 0, h.rank) << h.x << "," << h.y;
  }

  StackClass none;  // no placeholder: a 0 x 0 rectangle at its origin
  EXPECT_EQ(none.GetRectangle(), RectClass(0, 0, 0, 0));
  PlaceholderClass nothing(18, 3);
  none.SetPlaceholder(&nothing);
  EXPECT_FALSE(none.GetRectangle().GetRectOverlap(RectClass(-5, -5, 10, 10)));
}

TEST_F(StackTest, RedealReordersAndFaces) {
  StackClass from, to;
  Fill(from, {1, 2, 3});
  from.RedealTo(&to, kFaceDown);
  EXPECT_TRUE(from.IsEmpty());
  EXPECT_EQ(Ranks(to), std::vector<int>({3, 2, 1}));
  EXPECT_EQ(to.GetNumCards(kFaceDown), 3);
  to.RedealTo(&to, kFaceUp);  // onto itself: nothing
  EXPECT_EQ(Ranks(to), std::vector<int>({3, 2, 1}));
}

TEST_F(StackTest, MoveCardToBottomAndTopRelinkOnly) {
  struct Case {
    int which;  // index in 4, 9, K from the bottom
    bool toBottom;
    std::vector<int> want;
  };
  const Case cases[] = {
      {2, true, {13, 4, 9}}, {1, true, {9, 4, 13}},  {0, true, {4, 9, 13}},
      {0, false, {9, 13, 4}}, {1, false, {4, 13, 9}}, {2, false, {4, 9, 13}},
  };
  for (const Case& k : cases) {
    StackClass pile;
    Fill(pile, {4, 9, 13});
    CardClass* c = pile.mBottomCard;
    for (int i = 0; i < k.which; ++i) c = c->mNextCard;
    const int y = c->mPosY;
    k.toBottom ? pile.MoveCardToBottom(c) : pile.MoveCardToTop(c);
    EXPECT_EQ(Ranks(pile), k.want) << k.which << k.toBottom;
    EXPECT_EQ(pile.mTopCard->mRank, k.want.back());
    EXPECT_EQ(pile.mTopCard->mNextCard, nullptr);
    EXPECT_EQ(c->mPosY, y);
  }
  StackClass single, other;
  Fill(single, {7});
  Fill(other, {8});
  single.MoveCardToTop(single.mTopCard);
  single.MoveCardToBottom(other.mTopCard);
  single.MoveCardToTop(nullptr);
  EXPECT_EQ(Ranks(single), std::vector<int>({7}));
  EXPECT_EQ(Ranks(other), std::vector<int>({8}));
}

TEST_F(StackTest, ShuffleIsFixedByTheDealNumber) {
  table->deck = std::make_unique<DeckClass>(1, 3);
  table->gameNumber = 4242;
  StackClass a, b;
  for (int r = 1; r <= 13; ++r) a.AddCard(Card(r, kFaceUp, 1));
  for (int r = 1; r <= 13; ++r) b.AddCard(Card(r, kFaceDown, 2));
  a.Shuffle();
  table->deck->mRandomGenerator.InRange(0, 100);  // reseeded on every call
  b.Shuffle();
  EXPECT_EQ(Ranks(a), Ranks(b));
  EXPECT_NE(Ranks(a), std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
  EXPECT_EQ(b.GetNumCards(kFaceDown), 13);  // faces kept
  EXPECT_EQ(a.mTopCard->mStackOrder, 12);

  table->gameNumber = 4243;
  b.Shuffle();
  b.Shuffle();
  a.Shuffle();
  a.Shuffle();
  EXPECT_EQ(Ranks(a), Ranks(b));
  StackClass one;
  Fill(one, {5});
  one.Shuffle();
  EXPECT_EQ(Ranks(one), std::vector<int>({5}));
}

TEST_F(StackTest, DestroyUnlinksButKeepsIdsAndAutoFlipTurnsTheTopCard) {
  StackClass pile;
  pile.mStackID = 7;
  Fill(pile, {1, 2}, kFaceDown);
  pile.AutoFlip();
  EXPECT_EQ(pile.mTopCard->mFace, kFaceDown);
  pile.mAutoFlip = true;
  pile.AutoFlip();
  EXPECT_EQ(pile.mTopCard->mFace, kFaceUp);
  EXPECT_EQ(pile.mBottomCard->mFace, kFaceDown);

  CardClass* bottom = pile.mBottomCard;
  pile.Destroy();
  EXPECT_TRUE(pile.IsEmpty());
  EXPECT_EQ(bottom->GetStack(), nullptr);
  EXPECT_EQ(bottom->mNextCard, nullptr);
  EXPECT_EQ(bottom->mStackID, 7);
  StackClass empty;
  empty.mAutoFlip = true;
  empty.AutoFlip();
}

TEST_F(StackTest, FullOnlyAtItsNumber) {
  StackClass pile;
  EXPECT_FALSE(pile.IsFull());
  Fill(pile, {1, 2, 3});
  EXPECT_FALSE(pile.IsFull());
  pile.mFullNumCards = 3;
  EXPECT_TRUE(pile.IsFull());
  Fill(pile, {4});
  EXPECT_FALSE(pile.IsFull());
}
