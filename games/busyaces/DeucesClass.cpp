/*
 * Sets BusyAcesGame up so that the start cards match startRank: eight Twos, each suit twice, leave
 * the deck before the tableau is dealt. In the courtyard layout ten piles make two walls of three,
 * starting one row lower, at row 1.
 */
#include "games/busyaces/DeucesClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(DeucesClass, "Deuces")

DeucesClass::DeucesClass()
    : BusyAcesGame(QStringLiteral("Deuces"), {.startRank = 2,
                                              .foundationBuild = rules::kUpInSuitCircular,
                                              .startCards = {4, 3, 1, 2, 4, 3, 1, 2},  // spades, hearts, clubs, diamonds
                                              .tableau = 10,
                                              .build = rules::kDownInSuitCircular,
                                              .spaces = Spaces::Refilled,
                                              .redeals = 1,
                                              .wasteHelp = texts::kWasteTopCardHelp,
                                              .layout = Layout::Courtyard}) {}
