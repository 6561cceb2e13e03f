/*
 * Sets up the shared General's Patience rules with three waste piles, one redeal and a base rank
 * the player picks; settings not named here, such as the nine tableau piles, keep Setup's
 * defaults.
 */
#include "games/generalspatience/GeneralsRetreatClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(GeneralsRetreatClass, "General’s Retreat")

GeneralsRetreatClass::GeneralsRetreatClass()
    : GeneralsPatienceGame(QStringLiteral("General’s Retreat"),
                           {.foundationBuild = rules::kUpInSuitCircular,
                            .build = rules::kUpOrDownAlternateCircular,
                            .reserveDealt = 13,
                            .reserveHelp = kReserveToFoundationsHelp,
                            .playerPicksBase = true,
                            .wastes = 3,
                            .redeals = 1}) {}
