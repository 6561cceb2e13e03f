#include "games/klondike/KlondikeFamily.h"

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/DragStackClass.h"
#include "cards/Layout.h"
#include "cards/StackClass.h"
#include "engine/GameClass.h"
#include "engine/GameScoreClass.h"
#include "engine/GameMovesClass.h"
#include "engine/TableClass.h"
#include "games/common/Foundations.h"
#include "games/common/Rules.h"

namespace klondike {

StackClass* CreateFoundation() {
  StackClass* pile = gTable->CreateStack(1);
  pile->mHelpText = kFoundationHelp;
  pile->mFullNumCards = 13;
  return pile;
}

StackClass* CreateTableau(int placeholderKind, const QString& helpText) {
  StackClass* pile = gTable->CreateStack(placeholderKind);
  pile->mFaceUpDisplaceY = 0.26;
  pile->mFaceDownDisplaceY = 0.07;
  pile->mHelpText = helpText;
  pile->mAutoFlip = true;
  return pile;
}

StackClass* CreatePile(int placeholderKind, const QString& helpText) {
  StackClass* pile = gTable->CreateStack(placeholderKind);
  pile->mHelpText = helpText;
  return pile;
}

int LeftMargin() {
  const int margin = Px((gTable->Width() - 7.0 * gTable->GetCardWidth()) / 2.0);
  return margin < 5 ? 5 : margin;
}

void PlacePiles(const FoundationPiles& foundations, const TableauPiles& tableau, StackClass* stock,
                StackClass* wastepile, double wasteColumn) {
  const int left = LeftMargin();
  const int cw = gTable->GetCardWidth();
  const int tableauY = Px(5 + 1.1 * gTable->GetCardHeight());
  for (size_t k = 0; k < foundations.size(); ++k) {
    foundations[k]->mPosX = left + static_cast<int>(k) * cw;
    foundations[k]->mPosY = 5;
  }
  for (size_t k = 0; k < tableau.size(); ++k) {
    tableau[k]->mPosX = left + static_cast<int>(k) * cw;
    tableau[k]->mPosY = tableauY;
  }
  stock->mPosX = left + 6 * cw;
  stock->mPosY = 5;
  wastepile->mPosX = Px(left + wasteColumn * cw);
  wastepile->mPosY = 5;
}

void Deal(std::span<StackClass* const> piles, const TableauPiles& tableau, StackClass* stock, bool everyCardFaceUp) {
  for (StackClass* pile : piles) pile->mBottomCard = pile->mTopCard = nullptr;
  for (size_t n = 0; n < tableau.size(); ++n) {
    for (size_t k = 0; k <= n; ++k) {
      CardClass* card = gTable->mDeck->DrawCard();
      if (!card) return;
      tableau[n]->AddCard(card);
      if (everyCardFaceUp || k == n) card->mFace = kFaceUp;
    }
  }
  while (CardClass* card = gTable->mDeck->DrawCard()) stock->AddCard(card);
}

void PressTableauAnyFaceUp(StackClass* pile, int x, int y) {
  if (!pile) return;
  CardClass* card = pile->GetCardFromPoint(x, y);
  if (!card) return;
  if (card->mFace == kFaceUp)
    gTable->SelectCard(card);
  else if (card == pile->mTopCard)
    card->mFace = kFaceUp;
}

void PressTopCard(StackClass* pile) {
  if (pile && pile->mTopCard) gTable->SelectCard(pile->mTopCard);
}

bool DealOneCard(GameClass& game, StackClass* stock, StackClass* wastepile) {
  if (stock->IsEmpty()) return false;
  game.UndoSave();
  gTable->MoveCardToStackAnimated(stock->mTopCard, wastepile, kFaceUp);
  game.mMoves->AddMove();
  return true;
}

bool DropOnTableau(GameClass& game, StackClass* pile, const FoundationPiles& foundations,
                   bool (*fits)(const CardClass* top, const CardClass* moving)) {
  DragStackClass* drag = gTable ? gTable->mDragStack.get() : nullptr;
  if (!pile || !drag || pile == drag->mStackFrom) return false;
  if (!fits(pile->mTopCard, drag->mBottomCard)) return false;
  game.UndoSave();
  const bool fromFoundation = rules::IsOneOf(drag->mStackFrom, {foundations.begin(), foundations.end()});
  gTable->MoveSelectedCardTo(pile);
  game.mMoves->AddMove();
  if (fromFoundation) game.mScore->SubtractCard();
  return true;
}

bool DropOnFoundation(GameClass& game, StackClass* pile, const FoundationPiles& foundations) {
  DragStackClass* drag = gTable ? gTable->mDragStack.get() : nullptr;
  if (!pile || !drag || drag->GetNumCards(kAllFaces) > 1) return false;
  if (!rules::FoundationTakesUpFromAce(pile, drag->mBottomCard)) return false;
  StackClass* from = drag->mStackFrom;
  const bool putBack = from == pile;
  const bool fromFoundation = rules::IsOneOf(from, {foundations.begin(), foundations.end()});
  const bool heldCards = !pile->IsEmpty();
  if (!putBack) game.UndoSave();
  gTable->MoveSelectedCardTo(pile);
  if (!putBack) game.mMoves->AddMove();
  if (!fromFoundation) game.mScore->AddCard();
  if (heldCards) game.CheckForWin();
  return true;
}

void PlayToFoundation(GameClass& game, CardClass* card, StackClass* foundation) {
  gTable->MoveCardToStackAnimated(card, foundation, kFaceUp);
  game.mMoves->AddMove();
  game.mScore->AddCard();
  gTable->FlipBuffer();
}

std::array<CardClass*, 8> AutoPlayCandidates(const TableauPiles& tableau, CardClass* last) {
  std::array<CardClass*, 8> cards{};
  for (size_t k = 0; k < tableau.size(); ++k) cards[k] = tableau[k]->mTopCard;
  cards[7] = last;
  return cards;
}

bool SendToFoundation(GameClass& game, const FoundationPiles& foundations, CardClass* card) {
  if (!rules::IsPlayableTopCard(card)) return false;
  StackClass* destination = rules::FoundationForCard(foundations, card);
  if (!destination) return false;
  PlayToFoundation(game, card, destination);
  return true;
}

}  // namespace klondike
