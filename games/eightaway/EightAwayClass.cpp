/*
 * Registers Eight Away and describes it through its Setup alone. As no stock is asked for, the
 * whole pack is dealt at once and the row builds from the first move.
 */
#include "games/eightaway/EightAwayClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(EightAwayClass, "Eight Away")

EightAwayClass::EightAwayClass()
    : EightAwayGame(QStringLiteral("Eight Away"),
                    {.starter = 13,
                     .rowHelp = rules::kDownInSuit.Help("King Row"),
                     .build = rules::kDownInSuit,
                     .liftsRuns = true,
                     .foundations = {{.build = rules::kUpInSuit}},
                     .reserves = 8,
                     .layout = Layout::ReserveColumns}) {}
