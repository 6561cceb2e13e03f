#pragma once
#include <QString>
#include <span>
#include <vector>

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/GameClass.h"
#include "engine/GameMovesClass.h"
#include "engine/PlayWindowInterface.h"
#include "engine/TableClass.h"
#include "games/common/WasteFan.h"

// The plain steps the games take on the table: deals from the shuffled deck, the
// dragged cards, the status line, and redeals that gather piles and deal them again.
namespace play {

using Piles = std::span<StackClass* const>;

// --- Deals.

// Forgets every pile's cards without touching the cards (the deck has just been shuffled).
inline void ClearPiles(Piles piles) {
  for (StackClass* pile : piles) {
    if (!pile) continue;
    pile->mBottomCard = nullptr;
    pile->mTopCard = nullptr;
  }
}

// Deals `count` cards onto the pile, each turned face up once it lies there.
inline void DealFaceUp(StackClass* pile, int count) {
  for (int k = 0; k < count; ++k) {
    CardClass* card = gTable->mDeck->DrawCard();
    if (!card) return;
    pile->AddCard(card);
    card->mFace = kFaceUp;
  }
}

// Deals `count` cards onto the pile face down, as drawn.
inline void DealFaceDown(StackClass* pile, int count) {
  for (int k = 0; k < count; ++k) {
    CardClass* card = gTable->mDeck->DrawCard();
    if (!card) return;
    pile->AddCard(card);
  }
}

// Column k gets dealt[k] cards, all face up, or with `onlyTopFaceUp` all but its top card
// face down.
inline void DealColumns(Piles columns, const std::vector<int>& dealt, bool onlyTopFaceUp) {
  for (size_t k = 0; k < columns.size() && k < dealt.size(); ++k) {
    const int down = onlyTopFaceUp ? dealt[k] - 1 : 0;
    DealFaceDown(columns[k], down);
    DealFaceUp(columns[k], dealt[k] - down);
  }
}

// `rounds` cards face up onto each pile, dealt one to each pile in turn.
inline void DealRoundsFaceUp(Piles piles, int rounds) {
  for (int round = 0; round < rounds; ++round)
    for (StackClass* pile : piles) DealFaceUp(pile, 1);
}

// Every card left in the deck onto the pile as drawn (face down), the last one on top.
inline void DealRest(StackClass* pile) {
  while (CardClass* card = gTable->mDeck->DrawCard()) pile->AddCard(card);
}

// Deals `count` cards face up onto the pile; each King goes to the bottom as it comes,
// so the Kings lie under the other cards, the last one dealt lowest.
inline void DealFaceUpKingsUnder(StackClass* pile, int count) {
  for (int k = 0; k < count; ++k) {
    const CardClass* before = pile->mTopCard;
    DealFaceUp(pile, 1);
    CardClass* card = pile->mTopCard;
    if (card == before) break;  // the deck is out
    if (card->mRank == 13) pile->MoveCardToBottom(card);
  }
  // Relinking leaves places and orders behind: lay the pile out again.
  if (CardClass* bottom = pile->mBottomCard) {
    pile->RemoveCard(bottom);
    pile->AddCard(bottom);
  }
}

// The card of that rank and suit, taken out of the deck and laid face up on the pile.
inline void DealNamedCard(StackClass* pile, int rank, int suit) {
  CardClass* card = gTable->mDeck->DrawCard(rank, suit);
  if (!card) return;
  card->mFace = kFaceUp;
  pile->AddCard(card);
}

// A rank, Ace to King, drawn from the deal's own generator after its shuffle, so that a
// deal number always names the same deal (a base rank chosen by chance).
inline int DrawRank() { return static_cast<int>(gTable->mDeck->mRandomGenerator.InRange(1, 13)); }

// The cards of `rank` taken out of the deck onto the piles in turn, face up, in the suit
// order spades, hearts, clubs, diamonds (and again from spades).
inline void DealRankInSuitOrder(Piles piles, int rank) {
  constexpr int kSuits[] = {4, 3, 1, 2};
  size_t k = 0;
  for (StackClass* pile : piles) DealNamedCard(pile, rank, kSuits[k++ % 4]);
}

// Every pile shows the picture of `rank` while empty (foundations begun by a dealt base
// rank); nothing changes for rank 0.
inline void ShowRankWhenEmpty(Piles piles, int rank) {
  if (rank < 1 || rank > 13) return;
  for (StackClass* pile : piles) gTable->SetStackPlaceholder(pile, PlaceholderForRank(rank));
}

// --- Presses, drags and drops.

// A press on a face-down card lying on top of its pile turns it face up, as no step of
// its own (it shows at the table's redraw after the release). True when it did.
inline bool TurnUpEndCard(StackClass* pile, int x, int y) {
  CardClass* card = pile ? pile->GetCardFromPoint(x, y) : nullptr;
  if (!card || card != pile->mTopCard || card->mFace != kFaceDown) return false;
  card->mFace = kFaceUp;
  return true;
}

// Selects the pile's top card for dragging, if it has one.
inline void PressTopCard(StackClass* pile) {
  if (pile && pile->mTopCard && gTable) gTable->SelectCard(pile->mTopCard);
}

// The dragged cards, or null when nothing is dragged.
inline DragStackClass* DraggedCards() {
  DragStackClass* drag = gTable ? gTable->mDragStack.get() : nullptr;
  return drag && drag->mBottomCard ? drag : nullptr;
}

// The pile a card comes from: while it is dragged, the pile it was lifted from.
inline StackClass* SourceOf(const CardClass* card) {
  const DragStackClass* drag = DraggedCards();
  if (drag && card && drag->mBottomCard == card) return drag->mStackFrom;
  return card ? card->GetStack() : nullptr;
}

// Offers the piles that the dragged stack overlaps to tryPile, largest overlap first,
// until one takes the drop (tryPile returns true). Cards no pile takes go back to their
// pile: the table does that after the game's MouseUp.
template <class TryPile>
bool DropOnOverlappedPiles(TryPile&& tryPile) {
  if (!gTable) return false;
  std::vector<StackClass*> piles;
  gTable->GetStacksOverlappedByDragStack(piles);
  while (!piles.empty()) {
    StackClass* pile = piles.back();
    piles.pop_back();
    if (tryPile(pile)) return true;
  }
  return false;
}

// Ends a drop with `message`: the dragged cards stay painted where they were let go while
// it shows, and the table puts them back afterwards.
inline void RefuseDrop(const QString& message, const QString& explanation = QString()) {
  if (!gTable) return;
  if (DragStackClass* drag = DraggedCards()) drag->Draw();
  gTable->FlipBuffer();
  gTable->ShowMessage(message, explanation);
}

// --- Overlapping rows of piles.

// A card about to fly out of a row of overlapping piles leaves it first: the row is drawn
// again from its first pile without the card, so the cards it covered, or that covered
// it, show whole (the flight then erases only its own pile, empty by then).
inline void TakeOutOfRow(Piles row, CardClass* card) {
  StackClass* pile = card ? card->GetStack() : nullptr;
  if (!pile) return;
  for (StackClass* p : row) p->Erase();
  pile->RemoveCard(card);
  for (StackClass* p : row) p->Draw();
}

// --- Spaces.

// The last empty pile of `spaces` takes, face up, the waste pile's top card, or the
// stock's when the waste pile is empty; nothing moves when neither has a card. Part of
// the move that emptied the pile: no undo entry, no move, no score. Returns the pile
// filled, or null.
inline StackClass* FillLastSpace(Piles spaces, StackClass* waste, StackClass* stock) {
  StackClass* space = nullptr;
  for (StackClass* pile : spaces)
    if (pile && pile->IsEmpty()) space = pile;
  StackClass* source = waste && !waste->IsEmpty() ? waste : stock;
  if (!space || !source || source->IsEmpty()) return nullptr;
  gTable->MoveCardToStackAnimated(source->mTopCard, space, kFaceUp);
  return space;
}

// --- The status line.

// The stock part of the status line: the number of cards left in the stock.
inline void ShowStockCount(const StackClass* stock) {
  if (gPlayWindow && stock) gPlayWindow->SetStockText(QString::number(stock->GetNumCards(kAllFaces)));
}

// --- Stock deals.

// A press on the stock that deals its top cards face up onto the piles in turn, one each
// (the last piles get none once it runs out), as one move with one undo entry; then the
// stock count. Nothing happens while the stock is empty.
inline void DealOneToEach(GameClass& game, StackClass* stock, Piles piles) {
  if (!stock || stock->IsEmpty()) return;
  game.UndoSave();
  for (StackClass* pile : piles) gTable->MoveCardToStackAnimated(stock->mTopCard, pile, kFaceUp);
  game.mMoves->AddMove();
  gTable->FlipBuffer();
  ShowStockCount(stock);
}

// --- Redeals.

// A press on a redeal button that gathers `piles` into `into` face down, each pile's
// cards from its top, pile after pile, and deals them out again in that order with
// `deal()`. The game's mExtraData counts the redeals made; at `limit` the press only
// shows `limitMessage`. The redeal is one move with its own undo entry; the last one
// takes the button's picture away (and with it the button's area).
template <class Deal>
void RedealPilesInOrder(GameClass& game, StackClass* button, StackClass* into, Piles piles, int limit,
                        const QString& limitMessage, Deal&& deal) {
  if (!button || !into) return;
  if (game.mExtraData >= limit) {
    gTable->ShowMessage(limitMessage, QString());
    return;
  }
  game.UndoSave();
  ++game.mExtraData;
  if (game.mExtraData >= limit) gTable->SetStackPlaceholder(button, PlaceholderKind::None);
  for (StackClass* pile : piles) pile->Erase();
  gTable->FlipBuffer();
  for (StackClass* pile : piles) pile->RedealTo(into, kFaceDown);
  deal();
  game.mMoves->AddMove();
  gTable->Draw(true);
}

// The same, the gathered cards shuffled before they are dealt again.
template <class Deal>
void RedealPiles(GameClass& game, StackClass* button, StackClass* into, Piles piles, int limit,
                 const QString& limitMessage, Deal&& deal) {
  RedealPilesInOrder(game, button, into, piles, limit, limitMessage, [&] {
    into->Shuffle();
    deal();
  });
}

// After a restore: a button whose redeals are used up shows no picture again.
inline void HideUsedUpRedealButton(const GameClass& game, StackClass* button, int limit) {
  if (button && game.mExtraData >= limit) gTable->SetStackPlaceholder(button, PlaceholderKind::None);
}

// A press on the empty stock: it takes the waste pile back face down, the waste's bottom
// card on top, while the game's mExtraData counts fewer than `limit` redeals; an undo
// step but no move. At the limit the press only shows `limitMessage`; the last redeal
// takes the stock's picture (and with it its area) away. A negative `limit` redeals
// without end and counts nothing. A `fan` over the waste pile (WasteFan.h) is gathered
// onto it first. Nothing happens while the waste pile is empty.
inline void TurnWasteOver(GameClass& game, StackClass* stock, StackClass* waste, int limit,
                          const QString& limitMessage, StackClass* fan = nullptr) {
  if (!stock || !waste || waste->IsEmpty()) return;
  if (limit >= 0 && game.mExtraData >= limit) {
    gTable->ShowMessage(limitMessage, QString());
    return;
  }
  game.UndoSave();
  if (fan) {
    fan->Erase();
    GatherFanOntoWaste(fan, waste);
  }
  gTable->RedealStackToStack(waste, stock, kFaceDown);
  if (limit < 0) return;
  ++game.mExtraData;
  HideUsedUpRedealButton(game, stock, limit);
}

}  // namespace play
