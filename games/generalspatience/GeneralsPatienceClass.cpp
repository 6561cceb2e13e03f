/*
 * Runs GeneralsPatienceGame with thirteen reserve cards, foundations built in suit and around the
 * corner, a base picked by the player and one redeal.
 */
#include "games/generalspatience/GeneralsPatienceClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(GeneralsPatienceClass, "General’s Patience")

GeneralsPatienceClass::GeneralsPatienceClass()
    : GeneralsPatienceGame(QStringLiteral("General’s Patience"),
                           {.foundationBuild = rules::kUpInSuitCircular,
                            .reserveDealt = 13,
                            .reserveHelp = kReserveToFoundationsHelp,
                            .playerPicksBase = true,
                            .redeals = 1}) {}
