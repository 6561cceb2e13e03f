#pragma once
#include <QString>
#include <vector>

#include "games/common/Rules.h"

class CardClass;
class PatienceGame;
class StackClass;

// Foundations that stand on two sides of the table, the left side begun by one rank and
// the right side by another, each side built by its own rule, so that every suit begins
// one pile on each side. Which suits have begun a side is read from the bottom cards of
// its piles. A second first card of a suit let go on an empty pile of a side where its
// suit has begun is refused with two texts that send it to the other side.
//
// The game declares the two rows of piles and names them with SetGroups.
class TwoSidedFoundations {
 public:
  struct Side {
    int firstRank = 1;  // what an empty pile of the side takes
    rules::Build build = rules::kUpInSuit;
  };
  TwoSidedFoundations(const PatienceGame* game, Side left, Side right) : mGame(game), mLeft(left), mRight(right) {}

  // The game's declarations of the left and the right piles.
  void SetGroups(int left, int right) {
    mLeftGroup = left;
    mRightGroup = right;
  }
  const std::vector<StackClass*>& Left() const;
  const std::vector<StackClass*>& Right() const;
  bool IsLeft(const StackClass* pile) const { return rules::IsOneOf(pile, Left()); }
  bool Holds(const StackClass* pile) const { return IsLeft(pile) || rules::IsOneOf(pile, Right()); }

  // Whether a pile of either side has a card of the card's suit at the bottom.
  bool SuitBegun(bool left, const CardClass* card) const;
  // One card onto a pile of either side: an empty pile takes its side's first rank in a
  // suit that has not begun there; one with cards what its side's build allows, until it
  // is full.
  bool Takes(const StackClass* pile, const CardClass* card) const;
  // Where a card goes home: a card of the right side's first rank tries that side first,
  // so that it begins its suit there; otherwise the left piles, then the right, the first
  // that takes it.
  StackClass* FoundationFor(const CardClass* card) const;
  // Whether the card, let go alone on the empty pile, is a second first card of its suit
  // on that side; if so the refusal's message and explanation, e.g. "An Ace of this suit
  // has already been played on the left side." and "This Ace must be played on the right
  // side.".
  bool RefusesSecondFirstCard(const StackClass* pile, const CardClass* card, QString* message,
                              QString* explanation) const;
  // The same for the dragged card let go on the pile: the refusal is shown, the card
  // painted where it was let go, and the drop ends there (true).
  bool RefuseDroppedSecondFirstCard(const StackClass* pile) const;

 private:
  const PatienceGame* mGame;
  Side mLeft;
  Side mRight;
  int mLeftGroup = -1;
  int mRightGroup = -1;
};
