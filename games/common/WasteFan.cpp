/*
 * Moves cards between stock, fan and waste pile as linked chains, erasing and drawing the static
 * piles around each change.
 */
#include "games/common/WasteFan.h"

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameClass.h"
#include "engine/GameMovesClass.h"
#include "engine/TableClass.h"
#include "games/common/Play.h"

namespace play {

void GatherFanOntoWaste(StackClass* fan, StackClass* waste) {
  CardClass* bottom = fan->mBottomCard;
  if (!bottom) return;
  // The cards above the bottom one stay linked to it through mNextCard, so the whole fan moves at
  // once and keeps its order.
  fan->RemoveCard(bottom);
  waste->AddCard(bottom);
  for (CardClass* c = bottom; c; c = c->mNextCard) c->mFace = kFaceUp;
}

void DealThreeIntoFan(GameClass& game, StackClass* stock, StackClass* waste, StackClass* fan) {
  if (!stock->IsEmpty()) {
    game.UndoSave();
    fan->Erase();
    waste->Erase();
    GatherFanOntoWaste(fan, waste);
    waste->Draw();
    // The top card is read afresh on each pass; a stock of two deals two and stops.
    for (int k = 0; k < 3 && stock->mTopCard; ++k) gTable->MoveCardToStackAnimated(stock->mTopCard, fan, kFaceUp);
    game.mMoves->AddMove();
  } else {
    TurnWasteOver(game, stock, waste, /*limit=*/-1, QString(), fan);  // redeals without end
  }
  gTable->FlipBuffer();
}

void UncoverWasteUnderLastFanCard(CardClass* card, StackClass* fan, StackClass* waste) {
  // While other cards lie under the played one, the waste pile stays as it is.
  if (!card || card != fan->mBottomCard) return;
  fan->RemoveCard(card);
  waste->Erase();
  waste->Draw();
}

}  // namespace play
