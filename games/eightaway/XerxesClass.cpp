/*
 * Sets the game up purely through options for EightAwayGame. A foundation runs 9, 10, Jack, Queen,
 * King, Ace, which is six cards and so full is 6; the build rule must be circular to step from
 * King to Ace. The set-aside range ends at 8, just below the starter.
 */
#include "games/eightaway/XerxesClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(XerxesClass, "Xerxes")

XerxesClass::XerxesClass()
    : EightAwayGame(QStringLiteral("Xerxes"),
                    {.starter = 9,
                     .starterBeginsFoundation = true,
                     .rowHelp = QStringLiteral("Tableau: End card available for play."),
                     .foundations = {{.build = rules::kUpAnySuitCircular,
                                      .first = 9,
                                      .last = 1,
                                      .full = 6,
                                      .placeholder = PlaceholderKind::Nine}},
                     .setAsideFrom = 2,
                     .setAsideTo = 8,
                     .layout = Layout::TwoRows}) {}
