/*
 * Configures CanfieldGame through options, chiefly circular building in alternating colour and two
 * redeals, and takes its layout from a shared base-class helper.
 */
#include "games/canfield/RainbowClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(RainbowClass, "Rainbow")

RainbowClass::RainbowClass()
    : CanfieldGame(QStringLiteral("Rainbow"),
                   {.build = rules::kDownAlternateCircular,
                    .saysEndCardOnly = true,
                    .reserveHelp = kReserveNoBuildingHelp,
                    .redeals = 2,
                    .redealRefusal = kRedealTwice}) {}

void RainbowClass::SetStackPositions() { PlaceBesideTheStock(0); }
