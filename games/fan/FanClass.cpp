/*
 * Configures FanGame for one pack: 17 fans of three and one single card make 52. The King
 * placeholder gives an empty fan an area to drop on.
 */
#include "games/fan/FanClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(FanClass, "Fan")

FanClass::FanClass()
    : FanGame(QStringLiteral("Fan"), {.foundationColumn = 4,
                                      .build = rules::kDownInSuit,
                                      .fanPlaceholder = PlaceholderKind::King,
                                      .kingFillsSpace = true,
                                      .shortFans = 1,
                                      .pressTopmost = true}) {}
