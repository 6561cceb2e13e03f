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
    for (int k = 0; k < 3 && stock->mTopCard; ++k) gTable->MoveCardToStackAnimated(stock->mTopCard, fan, kFaceUp);
    game.mMoves->AddMove();
    gTable->FlipBuffer();
  } else {
    TurnWasteOver(game, stock, waste, fan);
  }
}

void TurnWasteOver(GameClass& game, StackClass* stock, StackClass* waste, StackClass* fan, int limit) {
  if (!waste->IsEmpty()) {
    if (limit >= 0 && game.mExtraData >= limit) {
      gTable->ShowMessage(StockRedealLimitText(limit), QString());
    } else {
      game.UndoSave();
      if (fan) {
        fan->Erase();
        GatherFanOntoWaste(fan, waste);
      }
      gTable->RedealStackToStack(waste, stock, kFaceDown);
      if (limit >= 0) {
        ++game.mExtraData;
        HideUsedUpRedealButton(game, stock, limit);
      }
    }
  }
  gTable->FlipBuffer();
}

QString StockRedealLimitText(int limit) {
  const QString times = limit == 1   ? QStringLiteral("once")
                        : limit == 2 ? QStringLiteral("twice")
                                     : QStringLiteral("%1 times").arg(limit);
  return QStringLiteral("The stock can only be redealt %1.").arg(times);
}

void UncoverWasteUnderLastFanCard(CardClass* card, StackClass* fan, StackClass* waste) {
  if (!card || card != fan->mBottomCard) return;
  fan->RemoveCard(card);
  waste->Erase();
  waste->Draw();
}

}  // namespace play
