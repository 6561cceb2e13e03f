/*
 * Describes the game to EightAwayGame by options alone. The foundation entry gives just a build
 * rule, leaving its other values to the option type's defaults.
 */
#include "games/eightaway/RoyalPatienceClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(RoyalPatienceClass, "Royal Patience")

RoyalPatienceClass::RoyalPatienceClass()
    : EightAwayGame(QStringLiteral("Royal Patience"),
                    {.starter = 13,
                     .rowHelp = rules::kDownAlternate.Help("King Row"),
                     .build = rules::kDownAlternate,
                     .foundations = {{.build = rules::kUpInSuit}},
                     .reserves = 7,
                     .layout = Layout::ReserveColumns}) {}
