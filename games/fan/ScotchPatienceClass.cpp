/*
 * Supplies FanGame with settings alone. The King placeholder and kingFillsSpace belong together:
 * the first is the picture on an emptied fan, the second the rule behind it, so change both or
 * neither.
 */
#include "games/fan/ScotchPatienceClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(ScotchPatienceClass, "Scotch Patience")

ScotchPatienceClass::ScotchPatienceClass()
    : FanGame(QStringLiteral("Scotch Patience"), {.foundationColumn = 4,
                                                  .foundationBuild = rules::kUpAlternate,
                                                  .build = rules::kDownAnySuit,
                                                  .fanPlaceholder = PlaceholderKind::King,
                                                  .kingFillsSpace = true,
                                                  .shortFans = 1}) {}
