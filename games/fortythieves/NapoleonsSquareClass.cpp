/*
 * Registers Napoleon’s Square. The default top row fits its twelve columns: counted from 0, the
 * waste pile stands over column 10 and the stock over column 11, the last.
 */
#include "games/fortythieves/NapoleonsSquareClass.h"

#include "engine/GameFactory.h"
#include "games/common/Texts.h"

DECKLANE_REGISTER_GAME(NapoleonsSquareClass, "Napoleon’s Square")

NapoleonsSquareClass::NapoleonsSquareClass()
    : FortyThievesGame(QStringLiteral("Napoleon’s Square"),
                       {.columns = 12,
                        .build = rules::kDownInSuit,
                        .liftsRuns = true,
                        .wasteHelp = texts::kWasteTopCardHelp,
                        .topRow = TopRow{}}) {}
