#include "games/fortythieves/EmporerClass.h"

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/Rules.h"

DECKLANE_REGISTER_GAME(EmporerClass, "Emporer")

EmporerClass::EmporerClass()
    : FortyThievesFamilyGame(
          QStringLiteral("Emporer"),
          {.columns = 10,
           .tableauHelp =
               QStringLiteral("Tableau: Builds downward in alternating color. Play any card on face-down cards."),
           .tableauFaceDownY = 0.15,
           .tableauAutoFlip = false,
           .fanWaste = false,
           .dealt = 4,
           .dealtFaceDown = 3}) {}

// Only the end card moves. Turning it up is an undo step of its own but no move.
void EmporerClass::MouseDownTableau(int x, int y, StackClass* pile) {
  if (!pile || pile->IsEmpty()) return;
  CardClass* card = pile->GetCardFromPoint(x, y);
  if (!card || card != pile->mTopCard) return;
  if (card->mFace == kFaceDown) {
    UndoSave();
    card->mFace = kFaceUp;
    card->GetStack()->Draw();
    gTable->FlipBuffer();
    return;
  }
  gTable->SelectCard(card);
}

void EmporerClass::MouseDownFoundation(int /*x*/, int /*y*/, StackClass* pile) {
  if (pile->mTopCard) gTable->SelectCard(pile->mTopCard);
}

bool EmporerClass::ColumnTakes(const StackClass* pile, const CardClass* moving) const {
  const CardClass* top = pile->mTopCard;
  return !top || top->mFace == kFaceDown || rules::DownAlternate(top, moving);
}
