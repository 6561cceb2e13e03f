/*
 * Configures CanfieldGame with an open, fanned reserve that does not feed the tableau, and loosens
 * the rule for filling spaces.
 */
#include "games/canfield/SuperiorCanfieldClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(SuperiorCanfieldClass, "Superior Canfield")

SuperiorCanfieldClass::SuperiorCanfieldClass()
    : CanfieldGame(QStringLiteral("Superior Canfield"), {.build = rules::kDownAlternateCircular,
                                                         .liftsAnyCard = true,
                                                         .reserveFaceDown = 0,
                                                         .reserveFan = kFanDown,
                                                         .feeds = false,
                                                         .redeals = kUnlimited,
                                                         .dealsThree = true}) {}

bool SuperiorCanfieldClass::FillsSpace(const StackClass* /*pile*/, const CardClass* /*moving*/, int /*count*/) const {
  return true;
}
