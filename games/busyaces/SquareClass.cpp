/*
 * Configures a Busy Aces game wholly through the options given to the base constructor. The
 * foundation build is circular, so a run begun by a Two goes on past the King and ends with the
 * Ace.
 */
#include "games/busyaces/SquareClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(SquareClass, "Square")

SquareClass::SquareClass()
    : BusyAcesGame(QStringLiteral("Square"), {.startRank = 2,
                                              .foundationBuild = rules::kUpInSuitCircular,
                                              .build = rules::kDownInSuitCircular,
                                              .spaces = Spaces::Refilled,
                                              .redeals = 1,
                                              .wasteHelp = texts::kWasteTopCardHelp,
                                              .layout = Layout::Courtyard}) {}
