/*
 * Passes Canfield's options to CanfieldGame; the pile counts and the reserve's size are not named
 * here, so the defaults of Setup apply.
 */
#include "games/canfield/CanfieldClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(CanfieldClass, "Canfield")

CanfieldClass::CanfieldClass()
    : CanfieldGame(QStringLiteral("Canfield"), {.build = rules::kDownAlternateCircular,
                                                .saysEndCardOnly = true,
                                                .redeals = kUnlimited,
                                                .dealsThree = true}) {}
