/*
 * Plays by FortyThievesGame's rules from a set of options, changing only which cards may be
 * lifted.
 */
#include "games/fortythieves/EmporerClass.h"

#include "cards/StackClass.h"
#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(EmporerClass, "Emporer")

EmporerClass::EmporerClass()
    : FortyThievesGame(QStringLiteral("Emporer"), {.build = rules::kDownAlternate,
                                                   .tableauFaceDownY = 0.15,
                                                   .faceDownEnds = true,
                                                   .dealtFaceDown = 3}) {}

bool EmporerClass::CanLift(const StackClass* pile, const CardClass* card) const {
  // Decided before the base rule is asked, so a foundation gives up its top card and never one
  // beneath it.
  if (Is(pile, PileRole::Foundation)) return card == pile->mTopCard;
  return FortyThievesGame::CanLift(pile, card);
}
