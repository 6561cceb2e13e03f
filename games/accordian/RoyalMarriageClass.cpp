/*
 * Plays a single row of cards in which one or two cards leave when the cards on either side of
 * them match in suit or rank. Press handles the single card and Drop the pair, made by dragging a
 * card onto its neighbour; both save the undo state and then hand over to LeavePlay, which
 * removes, scores, closes the row and checks for the win. The game is won when the King of hearts
 * stands beside the Queen that heads the row.
 */
#include "games/accordian/RoyalMarriageClass.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>

#include "cards/DeckClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/GameMovesClass.h"
#include "engine/GameScoreClass.h"
#include "engine/TableClass.h"
#include "games/common/Play.h"
#include "games/common/Rules.h"

DECKLANE_REGISTER_GAME(RoyalMarriageClass, "Royal Marriage")

namespace {
constexpr int kQueen = 12, kKing = 13, kHearts = 3;
}  // namespace

RoyalMarriageClass::RoyalMarriageClass()
    : AccordianGame(
          QStringLiteral("Royal Marriage"),
          {.places = 52,
           .placeHelp = QStringLiteral("Tableau: Discard 1 or 2 cards surrounded by 2 cards of the same suit or rank."),
           .firstCell = 1}) {}

// The Queen of hearts heads the row; the King of hearts lies under the stock, dealt last.
void RoyalMarriageClass::InitialDeal() {
  ClearPiles();
  play::DealNamedCard(PlaceAt(0), kQueen, kHearts);
  // This has to come before DealRest: the King goes into a stock that is still empty, so the cards
  // added afterwards lie on top of it.
  if (CardClass* king = gTable->mDeck->DrawCard(kKing, kHearts)) {
    king->mFace = kFaceDown;
    Stock()->AddCard(king);
  }
  play::DealRest(Stock());
  ShowStatus();
}

StackClass* RoyalMarriageClass::PileAt(int x, int y) const {
  // With 52 places this spans indexes 1 to 50, so a place pressed in the row has a place on both
  // sides of it.
  const std::span<StackClass* const> inner = std::span(Places()).subspan(1, Places().size() - 2);
  if (StackClass* place = rules::PileAt(inner, x, y)) return place;
  return Stock()->IsPointInside(x, y) ? Stock() : nullptr;
}

void RoyalMarriageClass::Press(StackClass* pile, int /*x*/, int /*y*/) {
  if (Is(pile, PileRole::Stock)) return PressStock(pile);
  const int i = IndexOf(pile);
  if (i < 0 || pile->IsEmpty()) return;
  const StackClass* before = PlaceAt(i - 1);
  const StackClass* after = PlaceAt(i + 1);
  // The last card of the row has no card after it: it is always picked up.
  if (before && after && !after->IsEmpty() && accordian::SameSuitOrRank(before->mTopCard, after->mTopCard)) {
    UndoSave();
    return LeavePlay(pile, nullptr);
  }
  gTable->SelectCard(pile->mTopCard);
}

bool RoyalMarriageClass::Drop(StackClass* pile) {
  const DragStackClass* drag = play::DraggedCards();
  if (!drag || !pile || pile->IsEmpty()) return false;
  StackClass* origin = drag->mStackFrom;
  const int from = IndexOf(origin);
  const int to = IndexOf(pile);
  if (from < 0 || to < 0 || std::abs(to - from) != 1) return false;
  // The cards compared are those outside the pair: for a drag from place 5 onto place 4 they are
  // at places 3 and 6.
  const StackClass* before = PlaceAt(std::min(from, to) - 1);
  const StackClass* after = PlaceAt(std::max(from, to) + 1);
  if (!before || !after || !accordian::SameSuitOrRank(before->mTopCard, after->mTopCard)) return false;
  UndoSave();
  // The pair is joined on one pile first, so LeavePlay counts and scores two cards; the origin is
  // passed along to be redrawn as well.
  gTable->MoveSelectedCardTo(pile);
  LeavePlay(pile, origin);
  return true;
}

void RoyalMarriageClass::LeavePlay(StackClass* pile, StackClass* alsoEmptied) {
  // Counted now because the scoring loop runs after the cards have left the pile.
  const int cards = pile->GetNumCards(kAllFaces);
  PutOutOfPlay(pile->mBottomCard);
  for (int k = 0; k < cards; ++k) mScore->AddCard();
  if (alsoEmptied) alsoEmptied->Draw();
  pile->Draw();
  // The row must close up before CheckForWin, since IsWon looks for the King at place 1.
  CloseUp();
  mMoves->AddMove();
  CheckForWin();
}

bool RoyalMarriageClass::IsWon() const {
  // The stock needs no test here: the King is its bottom card and comes into the row last.
  const CardClass* second = PlaceAt(1)->mTopCard;
  return second && second->mRank == kKing && second->mSuit == kHearts;
}
