/*
 * Plays the shared Klondike rules unchanged except on the columns, where CanLift decides which
 * cards may go and Press explains a refusal before the base class acts.
 */
#include "games/klondike/KlondikeClass.h"

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"

DECKLANE_REGISTER_GAME(KlondikeClass, "Klondike")

KlondikeClass::KlondikeClass() : KlondikeGame(QStringLiteral("Klondike"), {}) {}

bool KlondikeClass::CanLift(const StackClass* pile, const CardClass* card) const {
  if (!Is(pile, PileRole::Tableau)) return KlondikeGame::CanLift(pile, card);
  // With 9, 8, 7 face up, the 9 takes the run and the 7 goes alone, but the 8 stays.
  return card == pile->mTopCard || card == rules::LowestFaceUp(pile);
}

// A press between the end card and the run's head is answered with a message.
void KlondikeClass::Press(StackClass* pile, int x, int y) {
  const CardClass* card = Is(pile, PileRole::Tableau) ? pile->GetCardFromPoint(x, y) : nullptr;
  // A press on another pile or beside the cards leaves the card null and goes on to the base
  // class.
  if (card && !CanLift(pile, card))
    return gTable->ShowMessage(QStringLiteral("You must move the entire column or just the end card."), QString());
  KlondikeGame::Press(pile, x, y);
}
