/*
 * Runs the default ten-pile Spider deal and rules with suits 1 and 2 held off the table.
 */
#include "games/spider/SpiderTwoSuitsClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(SpiderTwoSuitsClass, "Spider Two Suits")

SpiderTwoSuitsClass::SpiderTwoSuitsClass()
    : SpiderGame(QStringLiteral("Spider Two Suits"), {.wasteHelp = kWasteHelpAnySuit, .setAside = {1, 2}}) {}
