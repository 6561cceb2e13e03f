#pragma once
#include <span>

#include "cards/CardClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/GameClass.h"
#include "engine/TableClass.h"
#include "games/common/Play.h"
#include "games/common/Rules.h"

// What the free-cell games share: counting free spaces, lifting runs within a capacity,
// and playing cards up to foundations built from the Ace in suit, one pass at a time.
// Piles are passed as spans over a game's own pile lists.
namespace freecells {

using Piles = std::span<StackClass* const>;

// Whether a press on `card` may lift it with every card above it: those cards lie in
// sequence by `onTop(lower, upper)` and there are at most `maxAbove` of them.
template <class Test>
bool CanLift(const CardClass* card, Test onTop, int maxAbove) {
  if (!card) return false;
  bool run = true;
  int above = 0;
  for (const CardClass* c = card; c->mNextCard; c = c->mNextCard) {
    if (run && !onTop(c, c->mNextCard)) run = false;
    ++above;
  }
  return run && above <= maxAbove;
}

// Puts the dragged cards on the pile as one move with its own undo entry; a card taken
// off one of `foundations` gives its points back.
inline bool TakeDrop(GameClass& game, StackClass* pile, Piles foundations) {
  const bool fromFoundation = rules::IsOneOf(gTable->mDragStack->mStackFrom, foundations);
  game.UndoSave();
  gTable->MoveSelectedCardTo(pile);
  game.mMoves->AddMove();
  if (fromFoundation) game.mScore->SubtractCard();
  return true;
}

// A tableau pile never takes cards back from itself. An empty one takes what
// `emptyTakes(dragged)` allows, any other what `fits(top, moving)` allows.
template <class EmptyTakes, class Fits>
bool DropOnTableau(GameClass& game, StackClass* pile, Piles foundations, EmptyTakes emptyTakes, Fits fits) {
  DragStackClass* drag = play::DraggedCards();
  if (!pile || !drag || pile == drag->mStackFrom) return false;
  if (pile->IsEmpty() ? !emptyTakes(*drag) : !fits(pile->mTopCard, drag->mBottomCard)) return false;
  return TakeDrop(game, pile, foundations);
}

// One card on an empty cell. Some games refuse the cell the card was lifted from; the
// others take it back there as a move of its own.
inline bool DropOnCell(GameClass& game, StackClass* pile, Piles foundations, bool refuseOrigin) {
  DragStackClass* drag = play::DraggedCards();
  if (!pile || !drag || drag->GetNumCards(kAllFaces) > 1 || !pile->IsEmpty()) return false;
  if (refuseOrigin && pile == drag->mStackFrom) return false;
  return TakeDrop(game, pile, foundations);
}

// One card on a foundation built up in suit from the Ace. A card put back on the
// foundation it was lifted from is no move and takes no undo entry; one moved between
// foundations scores nothing. A card on an Ace may finish the game.
inline bool DropOnFoundation(GameClass& game, StackClass* pile, Piles foundations) {
  DragStackClass* drag = play::DraggedCards();
  if (!pile || !drag || drag->GetNumCards(kAllFaces) > 1) return false;
  CardClass* card = drag->mBottomCard;
  const bool wasEmpty = pile->IsEmpty();
  const bool fits = wasEmpty ? card->mRank == 1
                             : card->mSuit == pile->mTopCard->mSuit && card->IsKingHigherThan(pile->mTopCard);
  if (!fits) return false;
  StackClass* from = drag->mStackFrom;
  const bool backHome = from == pile;
  if (!backHome) game.UndoSave();
  gTable->MoveSelectedCardTo(pile);
  if (!backHome) game.mMoves->AddMove();
  if (!rules::IsOneOf(from, foundations)) game.mScore->AddCard();
  if (!wasEmpty) game.CheckForWin();
  return true;
}

// Flies the card up, face up, and counts one move and one card's score.
inline bool PlayUp(GameClass& game, CardClass* card, StackClass* foundation) {
  if (!card || !foundation || !gTable) return false;
  gTable->MoveCardToStackAnimated(card, foundation, kFaceUp);
  game.mMoves->AddMove();
  game.mScore->AddCard();
  gTable->FlipBuffer();
  return true;
}

// Automatic play: one undo entry for every card it moves (none when nothing moved).
// Each pass offers the top cards of `piles` in order and ends at the first card that
// goes up; the next pass starts again at the first pile. The game's timer starts even
// when nothing moved, and the win test follows.
template <class TryCard>
void AutoPlayInPasses(GameClass& game, Piles piles, TryCard tryCard) {
  game.UndoSave();
  bool movedAny = false;
  for (bool moved = true; moved;) {
    moved = false;
    for (StackClass* p : piles)
      if (p && tryCard(p->mTopCard)) {
        moved = movedAny = true;
        break;
      }
    YieldToFramework();
  }
  if (!movedAny) game.UndoCancel();
  game.Start();
  game.CheckForWin();
}

// A double click: the first of `piles` under the point offers its top card, wherever the
// click fell on the pile. The undo entry is withdrawn when nothing moved; the win test
// runs in every case.
template <class TryCard>
void DoubleClickFirstHit(GameClass& game, Piles piles, int x, int y, TryCard tryCard) {
  game.UndoSave();
  bool moved = false;
  for (StackClass* p : piles)
    if (p && p->IsPointInside(x, y)) {
      moved = tryCard(p->mTopCard);
      break;
    }
  if (!moved) game.UndoCancel();
  game.CheckForWin();
}

}  // namespace freecells
