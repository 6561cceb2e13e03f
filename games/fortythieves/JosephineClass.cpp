#include "games/fortythieves/JosephineClass.h"

#include "cards/CardClass.h"
#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(JosephineClass, "Josephine")

JosephineClass::JosephineClass() : FortyThievesGame(QStringLiteral("Josephine"), {.build = rules::kDownInSuit}) {}

// A face-up card heading a run that descends in suit to the column's end; no length limit.
bool JosephineClass::CanLift(const StackClass* pile, const CardClass* card) const {
  if (!Is(pile, PileRole::Tableau)) return FortyThievesGame::CanLift(pile, card);
  return card->mFace == kFaceUp && rules::IsRunDownInSuit(card);
}
