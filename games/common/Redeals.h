#pragma once
#include <QString>
#include <span>

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameClass.h"
#include "engine/TableClass.h"

namespace play {

// A press on a redeal button that gathers `piles` into `into`, shuffles it and deals it
// out again with `deal()`. The game's mExtraData counts the redeals made; at `limit`
// the press only shows `limitMessage`. The redeal is one move with its own undo entry;
// the last one takes the button's picture away (and with it the button's area).
template <class Deal>
void RedealPiles(GameClass& game, StackClass* button, StackClass* into, std::span<StackClass* const> piles, int limit,
                 const QString& limitMessage, Deal&& deal) {
  if (!button || !into) return;
  if (game.mExtraData >= limit) {
    gTable->ShowMessage(limitMessage, QString());
    return;
  }
  game.UndoSave();
  ++game.mExtraData;
  if (game.mExtraData >= limit) gTable->SetStackPlaceholderFromRank(button, 18);
  for (StackClass* pile : piles) pile->Erase();
  gTable->FlipBuffer();
  for (StackClass* pile : piles) pile->RedealTo(into, kFaceDown);
  into->Shuffle();
  deal();
  game.mMoves->AddMove();
  gTable->Draw(true);
}

// After a restore: a button whose redeals are used up shows no picture again.
inline void HideUsedUpRedealButton(const GameClass& game, StackClass* button, int limit) {
  if (button && game.mExtraData >= limit) gTable->SetStackPlaceholderFromRank(button, 18);
}

}  // namespace play
