/*
 * Describes its game wholly through the setup: 28 face-up cards on seven columns, then one to the
 * first foundation that fixes the base rank. SequenceLead and the same-colour build work together,
 * since the base class uses that build to decide where a sequence starts.
 */
#include "games/agnessorel/AgnesSorelClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(AgnesSorelClass, "Agnes Sorel")

AgnesSorelClass::AgnesSorelClass()
    : AgnesSorelGame(QStringLiteral("Agnes Sorel"),
                     {.foundations = 4,
                      .home = Home::FromBaseRank,
                      .dealt = {1, 2, 3, 4, 5, 6, 7},
                      .tableauEmpty = PlaceholderKind::None,
                      .build = {rules::DownSameColorCircular, "Builds downward in color."},
                      .tableauHelp = QStringLiteral(
                          "Tableau: Builds downward in color. Cannot break sequences for play within tableau."),
                      .tableauFan = {.upY = 0.26},
                      .autoFlip = false,
                      .lift = Lift::SequenceLead,
                      .space = Space::Nothing}) {}
