#pragma once
#include "engine/GameClass.h"

class CardClass;

// Automatic play and double clicks as most games make them. Both take one undo snapshot
// up front and withdraw it when no card moved; the caller then tests for the win.
namespace play {

// Passes over the candidates (`candidates()` gives a pass's cards, asked anew for every
// pass) offered in order to the game's CheckCardForAutoPlay; a pass ends at its first
// card moved and the next starts from the first candidate again, until a pass moves
// nothing. Returns whether any card moved.
template <class Candidates>
bool RunAutoPlayPasses(GameClass& game, Candidates&& candidates) {
  game.UndoSave();
  bool movedAny = false;
  for (bool moved = true; moved;) {
    moved = false;
    for (CardClass* card : candidates()) {
      if (game.CheckCardForAutoPlay(card)) {
        moved = movedAny = true;
        break;
      }
    }
    YieldToFramework();
  }
  if (!movedAny) game.UndoCancel();
  return movedAny;
}

// Offers one card (may be null) to the game's CheckCardForAutoPlay, for a double click.
inline bool OfferCardForAutoPlay(GameClass& game, CardClass* card) {
  game.UndoSave();
  const bool moved = card && game.CheckCardForAutoPlay(card);
  if (!moved) game.UndoCancel();
  return moved;
}

}  // namespace play
