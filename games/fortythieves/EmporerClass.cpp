#include "games/fortythieves/EmporerClass.h"

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"

DECKLANE_REGISTER_GAME(EmporerClass, "Emporer")

EmporerClass::EmporerClass()
    : FortyThievesGame(QStringLiteral("Emporer"), {.build = rules::kDownAlternate,
                                                   .buildNote = "Play any card on face-down cards.",
                                                   .tableauFaceDownY = 0.15,
                                                   .tableauAutoFlip = false,
                                                   .dealtFaceDown = 3}) {}

// Only the end card moves. Turning it up is an undo step of its own but no move.
void EmporerClass::Press(StackClass* pile, int x, int y) {
  CardClass* card = Is(pile, PileRole::Tableau) ? pile->GetCardFromPoint(x, y) : nullptr;
  if (!card || card != pile->mTopCard || card->mFace != kFaceDown) return FortyThievesGame::Press(pile, x, y);
  UndoSave();
  card->mFace = kFaceUp;
  pile->Draw();
  gTable->FlipBuffer();
}

bool EmporerClass::CanLift(const StackClass* pile, const CardClass* card) const {
  if (Is(pile, PileRole::Foundation)) return card == pile->mTopCard;
  return FortyThievesGame::CanLift(pile, card);
}

bool EmporerClass::Builds(const CardClass* top, const CardClass* moving) const {
  return top->mFace == kFaceDown || FortyThievesGame::Builds(top, moving);
}
