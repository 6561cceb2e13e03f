#pragma once
#include "cards/CardClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/GameClass.h"
#include "engine/TableClass.h"
#include "games/common/Play.h"

// The two ways a card reaches a foundation in games where it never leaves one again:
// dragged there by the player, or flown there by a double click or automatic play.
// Each counts one move and one card's score; the caller tests for the win.
namespace play {

// Puts the dragged card on the foundation as one move with its own undo entry.
inline void PutDraggedOnFoundation(GameClass& game, StackClass* foundation) {
  game.UndoSave();
  gTable->MoveSelectedCardTo(foundation);
  game.mMoves->AddMove();
  game.mScore->AddCard();
}

// Flies the card up face up; the caller flips the buffer once its own follow-up is drawn.
inline void SendToFoundation(GameClass& game, CardClass* card, StackClass* foundation) {
  gTable->MoveCardToStackAnimated(card, foundation, kFaceUp);
  game.mMoves->AddMove();
  game.mScore->AddCard();
}

}  // namespace play
