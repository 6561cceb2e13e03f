/*
 * Supplies only a build rule and open spaces; dealing and lifting stay with KlondikeGame.
 */
#include "games/klondike/ThumbAndPouchClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(ThumbAndPouchClass, "Thumb and Pouch")

ThumbAndPouchClass::ThumbAndPouchClass()
    : KlondikeGame(QStringLiteral("Thumb and Pouch"), {.build = rules::kDownOtherSuit, .kingsFillSpaces = false}) {}
