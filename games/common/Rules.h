#pragma once
#include <QString>
#include <span>

#include "cards/CardClass.h"
#include "cards/StackClass.h"

// The one rule vocabulary of the games, so that a game's file reads like its rules.
// `top` is the card already on the pile, `moving` the card put on it; every test is
// false when either card is missing.
namespace rules {

using Piles = std::span<StackClass* const>;

// --- How one card goes on another.

// One rank lower, aces low, no wrap (nothing goes on an Ace).
inline bool DownAnySuit(const CardClass* top, const CardClass* moving) {
  return top && moving && top->IsKingHigherThan(moving);
}
inline bool DownAlternate(const CardClass* top, const CardClass* moving) {
  return DownAnySuit(top, moving) && !top->IsSameColorAs(moving);
}
inline bool DownInSuit(const CardClass* top, const CardClass* moving) {
  return DownAnySuit(top, moving) && top->IsSameSuitAs(moving);
}
// One rank lower in any suit but the top card's own.
inline bool DownOtherSuit(const CardClass* top, const CardClass* moving) {
  return DownAnySuit(top, moving) && !top->IsSameSuitAs(moving);
}
// One rank lower in the top card's colour.
inline bool DownSameColor(const CardClass* top, const CardClass* moving) {
  return DownAnySuit(top, moving) && top->IsSameColorAs(moving);
}
// One rank higher in the same suit, aces low, no wrap (foundations from the Ace).
inline bool UpInSuit(const CardClass* top, const CardClass* moving) {
  return top && moving && moving->IsSameSuitAs(top) && moving->IsKingHigherThan(top);
}
// One rank higher in the other colour, aces low, no wrap: the suit may change within a
// colour (A of diamonds, 2 of clubs, 3 of hearts ...).
inline bool UpAlternate(const CardClass* top, const CardClass* moving) {
  return top && moving && moving->IsKingHigherThan(top) && !moving->IsSameColorAs(top);
}
inline bool UpOrDownInSuit(const CardClass* top, const CardClass* moving) {
  return DownInSuit(top, moving) || UpInSuit(top, moving);
}
// One rank higher in any suit, aces low, no wrap.
inline bool UpAnySuit(const CardClass* top, const CardClass* moving) {
  return top && moving && moving->IsKingHigherThan(top);
}
inline bool UpOrDownAnySuit(const CardClass* top, const CardClass* moving) {
  return DownAnySuit(top, moving) || UpAnySuit(top, moving);
}
// One rank higher or lower in the other colour, aces low, no wrap.
inline bool UpOrDownAlternate(const CardClass* top, const CardClass* moving) {
  return UpOrDownAnySuit(top, moving) && !top->IsSameColorAs(moving);
}
// One rank higher or lower in any suit, King and Ace neighbours.
inline bool UpOrDownAnySuitCircular(const CardClass* top, const CardClass* moving) {
  return top && moving && (moving->IsConsecutiveHigherThan(top) || top->IsConsecutiveHigherThan(moving));
}
// One rank higher in the same suit, King to Ace continuing (foundations from a dealt base).
inline bool UpInSuitCircular(const CardClass* top, const CardClass* moving) {
  return top && moving && moving->IsSameSuitAs(top) && moving->IsConsecutiveHigherThan(top);
}
// One rank higher in any suit, King to Ace continuing.
inline bool UpAnySuitCircular(const CardClass* top, const CardClass* moving) {
  return top && moving && moving->IsConsecutiveHigherThan(top);
}
inline bool DownInSuitCircular(const CardClass* top, const CardClass* moving) {
  return top && moving && top->IsSameSuitAs(moving) && top->IsConsecutiveHigherThan(moving);
}
inline bool DownAlternateCircular(const CardClass* top, const CardClass* moving) {
  return top && moving && !top->IsSameColorAs(moving) && top->IsConsecutiveHigherThan(moving);
}
inline bool DownAnySuitCircular(const CardClass* top, const CardClass* moving) {
  return top && moving && top->IsConsecutiveHigherThan(moving);
}
// One rank lower in the top card's colour, King on Ace continuing.
inline bool DownSameColorCircular(const CardClass* top, const CardClass* moving) {
  return top && moving && top->IsSameColorAs(moving) && top->IsConsecutiveHigherThan(moving);
}
inline bool UpOrDownInSuitCircular(const CardClass* top, const CardClass* moving) {
  return DownInSuitCircular(top, moving) || UpInSuitCircular(top, moving);
}
// The same rank in any suit.
inline bool SameRank(const CardClass* top, const CardClass* moving) {
  return top && moving && top->IsSameRankAs(moving);
}
inline bool SameRankOrDownInSuit(const CardClass* top, const CardClass* moving) {
  return SameRank(top, moving) || DownInSuit(top, moving);
}
// One rank higher in any suit but the top card's own, King to Ace continuing.
inline bool UpOtherSuitCircular(const CardClass* top, const CardClass* moving) {
  return top && moving && moving->IsConsecutiveHigherThan(top) && !moving->IsSameSuitAs(top);
}
// Two ranks higher whatever the suits, King to Ace continuing.
inline bool UpByTwosAnySuitCircular(const CardClass* top, const CardClass* moving) {
  return top && moving && moving->IsByTwosHigherThan(top);
}
// One rank higher in the other colour, King to Ace continuing.
inline bool UpAlternateCircular(const CardClass* top, const CardClass* moving) {
  return top && moving && !moving->IsSameColorAs(top) && moving->IsConsecutiveHigherThan(top);
}
// One rank higher or lower in the other colour, King and Ace neighbours both ways.
inline bool UpOrDownAlternateCircular(const CardClass* top, const CardClass* moving) {
  return DownAlternateCircular(top, moving) || UpAlternateCircular(top, moving);
}
// Two ranks higher in the same suit, King to Ace continuing (A 3 5 ... K 2 4 ... Q).
inline bool UpByTwosInSuitCircular(const CardClass* top, const CardClass* moving) {
  return UpByTwosAnySuitCircular(top, moving) && moving->IsSameSuitAs(top);
}

// A build rule with the words a pile's help text uses for it: the check and the text
// are written together so they cannot drift apart.
struct Build {
  bool (*fits)(const CardClass* top, const CardClass* moving) = nullptr;
  const char* words = "";

  bool operator()(const CardClass* top, const CardClass* moving) const { return fits && fits(top, moving); }
  // "<pile>: <words>", the help text of a pile that builds this way.
  QString Help(const char* pile) const { return QLatin1String(pile) + QStringLiteral(": ") + QString::fromUtf8(words); }
};

inline constexpr Build kDownAlternate{DownAlternate, "Builds downward in alternating color."};
inline constexpr Build kDownInSuit{DownInSuit, "Builds downward in suit."};
inline constexpr Build kDownAnySuit{DownAnySuit, "Builds downward regardless of suit or color."};
inline constexpr Build kDownOtherSuit{DownOtherSuit, "Builds downward. A card may be built on any suit but its own."};
inline constexpr Build kDownSameColor{DownSameColor, "Builds downward in the same color."};
inline constexpr Build kUpInSuit{UpInSuit, "Builds upward in suit."};
inline constexpr Build kUpOrDownInSuit{UpOrDownInSuit, "Builds upward or downward in suit."};
inline constexpr Build kUpOrDownAnySuit{UpOrDownAnySuit, "Builds upward or downward regardless of suit or color."};
inline constexpr Build kUpOrDownAlternate{UpOrDownAlternate, "Builds upward or downward in alternating color."};
inline constexpr Build kUpAlternate{UpAlternate, "Builds upward in alternating color."};
inline constexpr Build kUpAnySuit{UpAnySuit, "Builds upward regardless of suit or color."};
inline constexpr Build kSameRankOrDownInSuit{SameRankOrDownInSuit, "Builds in same rank or downward in suit."};
// The same words where King and Ace are neighbours (piles built from a dealt base rank).
inline constexpr Build kUpInSuitCircular{UpInSuitCircular, kUpInSuit.words};
inline constexpr Build kDownInSuitCircular{DownInSuitCircular, kDownInSuit.words};
inline constexpr Build kDownAlternateCircular{DownAlternateCircular, kDownAlternate.words};
inline constexpr Build kDownAnySuitCircular{DownAnySuitCircular, kDownAnySuit.words};
inline constexpr Build kUpAnySuitCircular{UpAnySuitCircular, kUpAnySuit.words};
inline constexpr Build kUpOrDownInSuitCircular{UpOrDownInSuitCircular, kUpOrDownInSuit.words};
inline constexpr Build kUpByTwosInSuitCircular{UpByTwosInSuitCircular, "Builds upward in suit by twos."};
inline constexpr Build kUpOtherSuitCircular{UpOtherSuitCircular,
                                           "Builds upward. A card may be built on any suit but its own."};
inline constexpr Build kUpAlternateCircular{UpAlternateCircular, kUpAlternate.words};
inline constexpr Build kUpOrDownAlternateCircular{UpOrDownAlternateCircular,
                                                 "Builds upward or downward in alternating color."};
inline constexpr Build kUpOrDownAnySuitCircular{UpOrDownAnySuitCircular, kUpOrDownAnySuit.words};

// --- Runs.

// Whether every card from `from` up to the top of its pile lies on the one below it by
// the given test (a single card is a run).
template <class Test>
bool IsRun(const CardClass* from, Test test) {
  if (!from) return false;
  for (const CardClass* c = from; c->mNextCard; c = c->mNextCard)
    if (!test(c, c->mNextCard)) return false;
  return true;
}
inline bool IsRunDownAlternate(const CardClass* from) { return IsRun(from, DownAlternate); }
inline bool IsRunDownInSuit(const CardClass* from) { return IsRun(from, DownInSuit); }
inline bool IsRunDownAnySuit(const CardClass* from) { return IsRun(from, DownAnySuit); }
inline bool IsRunDownSameColor(const CardClass* from) { return IsRun(from, DownSameColor); }
inline bool IsRunSameRank(const CardClass* from) { return IsRun(from, SameRank); }

// How many cards lie on this one.
inline int CardsAbove(const CardClass* card) {
  int n = 0;
  for (const CardClass* c = card; c && c->mNextCard; c = c->mNextCard) ++n;
  return n;
}

// Exactly thirteen cards, the King at the bottom, each next one a rank lower in the
// King's suit, the Ace on top.
inline bool IsKingToAceInSuit(const StackClass* pile) {
  if (!pile || pile->GetNumCards(kAllFaces) != 13) return false;
  const CardClass* king = pile->mBottomCard;
  int rank = 13;
  for (const CardClass* c = king; c; c = c->mNextCard, --rank)
    if (c->mRank != rank || !c->IsSameSuitAs(king)) return false;
  return true;
}

// The lowest face-up card of a pile, or null when none is face up.
inline CardClass* LowestFaceUp(const StackClass* pile) {
  if (!pile) return nullptr;
  for (CardClass* c = pile->mBottomCard; c; c = c->mNextCard)
    if (c->mFace == kFaceUp) return c;
  return nullptr;
}

// --- Spaces.

// What an empty tableau pile takes from the player.
enum class SpaceRule { AnyCard, King, Nothing };
inline bool SpaceTakes(SpaceRule rule, const CardClass* moving) {
  if (!moving) return false;
  switch (rule) {
    case SpaceRule::AnyCard: return true;
    case SpaceRule::King: return moving->mRank == 13;
    case SpaceRule::Nothing: return false;
  }
  return false;
}

// --- Piles.

inline bool IsOneOf(const StackClass* pile, Piles piles) {
  if (!pile) return false;
  for (const StackClass* p : piles)
    if (p == pile) return true;
  return false;
}

// The first of the piles whose rectangle holds the point, or null.
inline StackClass* PileAt(Piles piles, int x, int y) {
  for (StackClass* pile : piles)
    if (pile && pile->IsPointInside(x, y)) return pile;
  return nullptr;
}

// The last of the piles whose rectangle holds the point, or null: where piles drawn in
// this order overlap, the one on top.
inline StackClass* TopmostPileAt(Piles piles, int x, int y) {
  for (auto it = piles.rbegin(); it != piles.rend(); ++it)
    if (*it && (*it)->IsPointInside(x, y)) return *it;
  return nullptr;
}

// Whether every one of the piles is empty.
inline bool AreEmpty(Piles piles) {
  for (const StackClass* pile : piles)
    if (pile && !pile->IsEmpty()) return false;
  return true;
}

// Empty piles among these, counted now: while cards are dragged, a pile the lift
// emptied counts too.
inline int CountEmpty(Piles piles) {
  int n = 0;
  for (const StackClass* p : piles)
    if (p && p->IsEmpty()) ++n;
  return n;
}

inline StackClass* FirstEmpty(Piles piles) {
  for (StackClass* p : piles)
    if (p && p->IsEmpty()) return p;
  return nullptr;
}

// --- Foundations built upward in suit from the Ace.

// The rank of the pile's bottom card, 0 while it is empty: the base rank of foundations
// begun by a card the deal lays on the first of them.
inline int BottomRank(const StackClass* pile) { return pile && pile->mBottomCard ? pile->mBottomCard->mRank : 0; }

// An empty foundation takes an Ace; one with cards the next card of its suit.
inline bool FoundationTakesUpFromAce(const StackClass* pile, const CardClass* card) {
  if (!pile || !card) return false;
  return pile->mTopCard ? UpInSuit(pile->mTopCard, card) : card->mRank == 1;
}

// Whether the card fits on a foundation begun by a card of `base` in any suit and built
// by `build`, full or not: an empty one takes the base rank (none while `base` is 0), one
// with cards what `build` lays on its top card.
inline bool FitsFromBase(const StackClass* pile, const CardClass* card, int base, const Build& build) {
  if (!pile || !card) return false;
  return pile->IsEmpty() ? base != 0 && card->mRank == base : build(pile->mTopCard, card);
}

// The same until the foundation is full (its full count, 13 cards): a full one takes
// nothing, even where the build would go on past its last card.
inline bool FoundationTakesFrom(const StackClass* pile, const CardClass* moving, int startRank, const Build& build) {
  return FitsFromBase(pile, moving, startRank, build) && !pile->IsFull();
}

// A card that may go up on its own: lying on top of its pile, face up.
inline bool IsPlayableTopCard(const CardClass* card) {
  return card && !card->mNextCard && card->mFace == kFaceUp;
}

// Where a double click or automatic play sends a card: an Ace to the first empty
// foundation, any other card to the first foundation of its suit whose top card is one
// rank below it; null for none. With two foundations of a suit the first that fits wins.
inline StackClass* FoundationForCard(Piles foundations, const CardClass* card) {
  if (!card) return nullptr;
  for (StackClass* f : foundations) {
    if (!f) continue;
    if (card->mRank == 1 ? f->IsEmpty() : card->IsSameSuitAs(f->mBottomCard) && card->IsKingHigherThan(f->mTopCard))
      return f;
  }
  return nullptr;
}

}  // namespace rules
