/*
 * Registers a YukonGame built down in alternating colours, otherwise on its defaults.
 */
#include "games/yukon/YukonClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(YukonClass, "Yukon")

YukonClass::YukonClass() : YukonGame(QStringLiteral("Yukon"), {.build = rules::kDownAlternate}) {}
