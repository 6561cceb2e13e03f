/*
 * Sets the game up purely through options for EightAwayGame. A foundation runs 7, 8, 9, 10, Jack,
 * Queen, King, Ace, eight cards in all, so full is 8, and the build rule must be circular to pass
 * the King. Moving the starter means moving first, full, the placeholder and the set-aside range
 * with it.
 */
#include "games/eightaway/ZingaraClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(ZingaraClass, "Zingara")

ZingaraClass::ZingaraClass()
    : EightAwayGame(QStringLiteral("Zingara"),
                    {.starter = 7,
                     .starterBeginsFoundation = true,
                     .rowHelp = QStringLiteral("Tableau: End card available for play."),
                     .foundations = {{.build = rules::kUpAnySuitCircular,
                                      .first = 7,
                                      .last = 1,
                                      .full = 8,
                                      .placeholder = PlaceholderKind::Seven}},
                     .setAsideFrom = 2,
                     .setAsideTo = 6,
                     .dealPlaysHomeUpTo = 9,
                     .layout = Layout::TwoRows}) {}
