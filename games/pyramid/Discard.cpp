/*
 * Takes cards out of play in the pairing games. Alone and Pair each save one undo state before
 * anything moves, send cards through TopCard, count one move and end with the win test, so that
 * test sees the finished move.
 */
#include "games/pyramid/Discard.h"

#include "cards/StackClass.h"
#include "engine/GameClass.h"
#include "engine/TableClass.h"

namespace {
constexpr int kKeepFace = 0;  // an animated move that leaves the card's face as it is
}  // namespace

namespace discard {

void TopCard(StackClass* pile, StackClass* discard) {
  CardClass* card = pile ? pile->mTopCard : nullptr;
  if (!card) return;
  pile->RemoveCard(card);
  gTable->Draw(false);
  gTable->MoveCardToStackAnimated(card, discard, kKeepFace);
}

void Alone(GameClass& game, StackClass* pile, StackClass* discard) {
  // TopCard does nothing on an empty pile, yet the snapshot and the move would still be counted,
  // so callers check for a card first.
  game.UndoSave();
  TopCard(pile, discard);
  game.mMoves->AddMove();
  game.CheckForWin();
}

void Pair(GameClass& game, StackClass* pile, StackClass* discard) { Pair(game, pile, discard, {}); }

void Pair(GameClass& game, StackClass* pile, StackClass* discard, const std::function<void()>& thenBeforeWinTest) {
  game.UndoSave();
  gTable->MoveSelectedCardTo(discard);
  game.mScore->AddCard();
  TopCard(pile, discard);
  game.mMoves->AddMove();
  game.mScore->AddCard();
  if (thenBeforeWinTest) thenBeforeWinTest();
  game.CheckForWin();
}

}  // namespace discard
