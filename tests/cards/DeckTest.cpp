/*
 * Checks how a deck is built, shuffled, dealt and refilled, and how its cards stay consistent with
 * the piles that link them. Cards are compared as short text codes, and several tests run a second
 * deck with the same deal number as a control, so an operation shows up as a difference between
 * two otherwise equal sequences. Dealing starts at the highest index and moves down, so
 * mTopCardIndex is one less than the number of undrawn cards. The later tests cover lifetimes:
 * decks and piles that disappear while others still refer to them, and undo records taken in the
 * middle of a drag.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CardsFixture.h"
#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "cards/UndoDeckClass.h"

namespace {

std::string Code(const CardClass* c) {
  static const char* ranks[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "T", "J", "Q", "K"};
  static const char* suits = " CDHS";
  // Rank 1 of suit 4 becomes "AS". Both tables have a filler at index 0 because ranks and suits
  // count from 1, and a null card becomes "--", so a deck that runs out early shows in the
  // compared text.
  return c ? std::string(ranks[c->mRank]) + suits[c->mSuit] : std::string("--");
}

// The next n cards dealt, as codes.
std::string Deal(DeckClass& deck, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += (i ? " " : "") + Code(deck.DrawCard());
  return out;
}

}  // namespace

class DeckTest : public CardsTest {};

TEST_F(DeckTest, BuildsEveryPackInOrderFaceDown) {
  for (int packs : {1, 2, 3, 4, 8}) {
    DeckClass deck(packs, 3);
    ASSERT_EQ(deck.Count(), 52 * packs);
    EXPECT_EQ(deck.mTopCardIndex, 52 * packs - 1);
    EXPECT_EQ(deck.mNumCardDecks, packs);
    std::set<const CardClass*> distinct;
    for (int i = 0; i < deck.Count(); ++i) {
      const CardClass* c = deck.Card(i);
      distinct.insert(c);
      // The index alone fixes the card: 60 is 8 within the second pack, which gives suit 1 and
      // rank 9, and 51 gives suit 4 and rank 13.
      EXPECT_EQ(c->mSuit, i % 52 / 13 + 1);
      EXPECT_EQ(c->mRank, i % 13 + 1);
      EXPECT_EQ(c->mFace, kFaceDown);
      EXPECT_EQ(c->GetStack(), nullptr);
    }
    EXPECT_EQ(distinct.size(), static_cast<size_t>(deck.Count()));
    // Twins share one face picture.
    if (packs > 1) {
      EXPECT_EQ(deck.Card(0)->mPicture, deck.Card(52)->mPicture);
    }
  }
}

// A deal number gives the same deal on every machine: these orders are frozen.
TEST_F(DeckTest, GoldenShuffles) {
  struct Case {
    int packs;
    int32_t deal;
    const char* first10;
  };
  const Case cases[] = {
      {1, 1, "TC 8S AC 8D TH 4H 7H AS 5D QH"},
      {1, 617, "4H 4D AC QC 9D 6H KH 9C 3H 2C"},
      {1, 999999999, "AD 4C 6H AS 3D TS 9C JH JS 6C"},
      {2, 1, "TC 5S 5C TC 7D 5S 4S 8D 2C JH"},
      {2, 31337, "2S 6S TD 3S AC 4H QS 2C KS 3D"},
  };
  for (const Case& k : cases) {
    DeckClass deck(k.packs, 3);
    deck.Shuffle(k.deal);
    EXPECT_EQ(Deal(deck, 10), k.first10) << k.packs << " packs, deal " << k.deal;
  }
  DeckClass whole(1, 3);
  whole.Shuffle(1);
  // The first ten codes repeat the first case above; the full order also pins the tail of the
  // shuffle, which the short cases don't reach.
  EXPECT_EQ(Deal(whole, 52),
            "TC 8S AC 8D TH 4H 7H AS 5D QH 7D 3H 2C JD 4S AH KH 9D 4D AD 5S JH 2H 9H 3C 6D "
            "3D 9S 7S 6S KS KC TD QD QS 9C TS 8C 3S 2D 8H 4C QC 5H 6C 2S JS 5C 6H JC 7C KD");
}

TEST_F(DeckTest, ShuffleIsAPermutationAndRepeatable) {
  DeckClass a(2, 3), b(2, 3);
  // Leaves one card face up and linked to another, so the checks below prove that Shuffle resets
  // both and that the earlier state doesn't affect the order.
  a.Card(5)->mFace = kFaceUp;
  a.Card(5)->mNextCard = a.Card(6);
  a.Shuffle(77);
  b.Shuffle(77);
  std::multiset<std::string> seen;
  for (int i = 0; i < a.Count(); ++i) {
    EXPECT_EQ(Code(a.Card(i)), Code(b.Card(i)));
    EXPECT_EQ(a.Card(i)->mFace, kFaceDown);
    EXPECT_EQ(a.Card(i)->mNextCard, nullptr);
    seen.insert(Code(a.Card(i)));
  }
  // With 104 cards, a count of two for each code means that all 52 codes are there and none was
  // lost or doubled.
  for (const auto& code : seen) EXPECT_EQ(seen.count(code), 2u);
  EXPECT_EQ(a.mTopCardIndex, 103);
}

TEST_F(DeckTest, DrawingRunsOutCleanly) {
  DeckClass deck(1, 3);
  deck.Shuffle(5);
  for (int i = 0; i < 52; ++i) ASSERT_NE(deck.DrawCard(), nullptr);
  EXPECT_EQ(deck.DrawCard(), nullptr);
  EXPECT_EQ(deck.mTopCardIndex, -1);
  // Asking for a particular card must also cope with an empty deck, where the index is already -1.
  EXPECT_EQ(deck.DrawCard(1, 1), nullptr);
}

TEST_F(DeckTest, DrawByRankAndSuitTakesTheNextCardsPlace) {
  DeckClass deck(2, 3);
  deck.Shuffle(12);
  DeckClass same(2, 3);
  same.Shuffle(12);

  CardClass* first = deck.DrawCard(1, 4);
  CardClass* second = deck.DrawCard(1, 4);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(Code(first), "AS");
  EXPECT_EQ(Code(second), "AS");
  // Two packs hold two aces of spades, so a third request finds none and must leave the index
  // alone: 103 less two draws is 101.
  EXPECT_EQ(deck.DrawCard(1, 4), nullptr);
  EXPECT_EQ(deck.mTopCardIndex, 101);
  // The rest come in their shuffled order, the two aces left out.
  std::string rest, want;
  // The control deck still deals its aces, so they are skipped here to get the order expected from
  // the other deck.
  for (CardClass* c; (c = same.DrawCard());)
    if (Code(c) != "AS") want += Code(c);
  for (CardClass* c; (c = deck.DrawCard());) rest += Code(c);
  EXPECT_EQ(rest, want);
}

TEST_F(DeckTest, PutCardOnBottomComesOutLast) {
  DeckClass deck(1, 3), same(1, 3);
  deck.Shuffle(99);
  same.Shuffle(99);
  CardClass* drawn = deck.DrawCard();
  same.DrawCard();
  // Both decks have now dealt the same first card, so the control's second card is what the other
  // deck must deal next if the returned card really went to the bottom.
  const std::string next = Code(same.DrawCard());
  deck.PutCardOnBottom(drawn);
  EXPECT_EQ(deck.mTopCardIndex, 51);
  EXPECT_EQ(Code(deck.DrawCard()), next);
  CardClass* last = nullptr;
  for (CardClass* c; (c = deck.DrawCard());) last = c;
  EXPECT_EQ(last, drawn);
}

TEST_F(DeckTest, PutBackTakesOnlyThatDrawnCard) {
  // With two packs the twin of a drawn card is still undrawn; neither put-back may move
  // it, or one card would be dealt twice.
  for (bool random : {false, true}) {
    DeckClass deck(2, 3);
    deck.Shuffle(3);
    CardClass* drawn = deck.DrawCard();
    // Only index 103 has been drawn, so the card at index 10 is still in the deck. Returning it or
    // null must change nothing, which leaves the index at 102.
    CardClass* undrawn = deck.Card(10);
    auto put = [&](CardClass* c) { random ? deck.PutCardRandomIntoDeck(c) : deck.PutCardOnBottom(c); };
    put(undrawn);
    put(nullptr);
    EXPECT_EQ(deck.mTopCardIndex, 102);
    put(drawn);
    EXPECT_EQ(deck.mTopCardIndex, 103);
    std::set<const CardClass*> dealt;
    // insert reports false for a pointer it already holds, so a card dealt twice fails here, and
    // the size check below catches one that got lost.
    for (CardClass* c; (c = deck.DrawCard());) EXPECT_TRUE(dealt.insert(c).second) << random;
    EXPECT_EQ(dealt.size(), 104u);
  }
}

TEST_F(DeckTest, PutCardRandomIntoDeckFollowsTheDealNumber) {
  auto run = [](int32_t deal) {
    DeckClass deck(2, 3);
    deck.Shuffle(deal);
    std::string order;
    // Each round puts a card back and draws again, so the random positions feed into the recorded
    // order along with the shuffle.
    for (int i = 0; i < 5; ++i) {
      CardClass* c = deck.DrawCard();
      deck.PutCardRandomIntoDeck(c);
      order += Code(deck.DrawCard());
    }
    for (CardClass* c; (c = deck.DrawCard());) order += Code(c);
    return order;
  };
  EXPECT_EQ(run(8), run(8));
  EXPECT_NE(run(8), run(9));

  DeckClass deck(2, 3);
  deck.Shuffle(8);
  DeckClass same(2, 3);
  same.Shuffle(8);
  CardClass* c = deck.DrawCard();
  same.DrawCard();
  deck.PutCardRandomIntoDeck(c);
  EXPECT_EQ(Code(deck.DrawCard()), Code(same.DrawCard()));  // the next card is unchanged

  // One undrawn card left: the card goes under it without asking for LessThan(0).
  CardClass* last = nullptr;
  while (deck.mTopCardIndex > 0) last = deck.DrawCard();
  // The loop stops with index 0 undrawn, so last came from index 1. Putting it back moves the
  // remaining card up, and that card is still dealt first.
  CardClass* only = deck.Card(0);
  deck.PutCardRandomIntoDeck(last);
  EXPECT_EQ(deck.Card(0), last);
  EXPECT_EQ(deck.DrawCard(), only);
}

TEST_F(DeckTest, ChangeCardSizeReachesCardsOnPiles) {
  DeckClass deck(1, 3);
  StackClass pile;
  // The deck keeps its drawn cards, so a size change has to reach this one on the pile as well as
  // those not yet dealt.
  pile.AddCard(deck.DrawCard());
  deck.ChangeCardSize(1);
  EXPECT_EQ(pile.mTopCard->mWidth, 43);
  EXPECT_EQ(deck.Card(0)->mWidth, 43);
  EXPECT_EQ(deck.Card(0)->mOffsetCornerCurve, 5);
}

// The table replaces its deck (new game, load, undo) while piles still link the old
// cards, then rebuilds its piles. Nothing may touch a freed card (the sanitizer build
// checks this).
TEST_F(DeckTest, ReplacingTheDeckLeavesNoPileLinkingFreedCards) {
  auto piles = std::vector<std::unique_ptr<StackClass>>();
  for (int i = 0; i < 3; ++i) piles.push_back(std::make_unique<StackClass>());
  table->deck = std::make_unique<DeckClass>(1, 3);
  table->deck->Shuffle(10);
  for (int i = 0; CardClass* c = table->deck->DrawCard(); ++i) piles[static_cast<size_t>(i % 3)]->AddCard(c);
  // This card moves from its pile to the drag stack, so the old deck goes away while both kinds of
  // holder link its cards.
  CardClass* lifted = piles[0]->mTopCard;
  table->dragStack = std::make_unique<DragStackClass>();
  table->dragStack->AddCard(lifted);

  table->deck = std::make_unique<DeckClass>(1, 3);  // new game
  for (auto& p : piles) {
    EXPECT_TRUE(p->IsEmpty());
    EXPECT_EQ(p->GetNumCards(kAllFaces), 0);
    // Destroy runs on a pile that the old deck's end has already emptied, so it must not follow
    // links to the former cards.
    p->Destroy();
  }
  EXPECT_TRUE(table->dragStack->IsEmpty());

  table->deck->Initialize(1, 3);  // undo rebuilds the cards in place
  piles[1]->AddCard(table->deck->DrawCard());
  // Here the deck object stays and only its cards are rebuilt, yet the pile holding one of them
  // must be emptied just the same.
  table->deck->Initialize(1, 3);
  EXPECT_TRUE(piles[1]->IsEmpty());
  piles.clear();
}

TEST_F(DeckTest, APileThatGoesAwayIsForgotten) {
  table->deck = std::make_unique<DeckClass>(1, 3);
  auto origin = std::make_unique<StackClass>();
  StackClass target;
  for (int i = 0; i < 3; ++i) origin->AddCard(table->deck->DrawCard());
  CardClass* removed = origin->mTopCard;
  origin->RemoveCard(removed);  // still names origin as its last pile
  table->dragStack = std::make_unique<DragStackClass>();
  table->dragStack->AddCard(origin->mTopCard);
  ASSERT_EQ(table->dragStack->mStackFrom, origin.get());

  origin.reset();
  // The card was already off the pile and kept only a reference to it, so the pile's end must
  // clear references in cards it no longer holds.
  EXPECT_EQ(removed->GetStack(), nullptr);
  EXPECT_EQ(table->dragStack->mStackFrom, nullptr);
  target.AddCard(removed);
  EXPECT_EQ(target.mTopCard, removed);
  table->dragStack->ReturnToStack();  // no origin: nothing happens
  EXPECT_EQ(table->dragStack->GetNumCards(kAllFaces), 1);
}

TEST_F(DeckTest, UndoRecordsPutDraggedCardsBackOnTheirOrigin) {
  table->deck = std::make_unique<DeckClass>(1, 3);
  StackClass other, origin;
  other.mStackID = 0;
  origin.mStackID = 1;
  origin.mFaceUpDisplaceY = 0.26;
  other.AddCard(table->deck->DrawCard());
  for (int i = 0; i < 5; ++i) {
    CardClass* c = table->deck->DrawCard();
    // Set before AddCard, so the pile gets two face-down cards with three face-up ones on them,
    // and the lifted run is the face-up part.
    c->mFace = i < 2 ? kFaceDown : kFaceUp;
    origin.AddCard(c);
  }
  table->dragStack = std::make_unique<DragStackClass>();
  table->dragStack->AddCard(origin.mBottomCard->mNextCard->mNextCard);  // three of five

  UndoDeckClass undo;
  // Records are added in deck index order, so record i can be compared with card i below.
  for (int i = 0; i < table->deck->Count(); ++i) undo.AddCard(table->deck->Card(i));
  ASSERT_EQ(undo.mUndoDeck.size(), 52u);
  std::multiset<std::pair<int, int>> places;  // (stack, order) of the six placed cards
  for (int i = 0; i < 52; ++i) {
    const UndoCardClass& r = undo.mUndoDeck[static_cast<size_t>(i)];
    const CardClass* c = table->deck->Card(i);
    EXPECT_EQ(r.mRank, c->mRank);
    EXPECT_EQ(r.mSuit, c->mSuit);
    EXPECT_EQ(r.mFace, c->mFace);
    EXPECT_NE(r.mStackID, -1);
    if (c->GetStack()) places.insert({r.mStackID, r.mStackOrder});
  }
  // The lifted cards appear as orders 2, 3 and 4 of stack 1, their places before the drag, so
  // restoring the record rebuilds the pile as if nothing had been lifted.
  EXPECT_EQ(places, (std::multiset<std::pair<int, int>>{{0, 0}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}}));
}
