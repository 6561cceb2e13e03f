/*
 * Keeps every default of the setup: 6 x 6 + 16 cards make 52.
 */
#include "games/bouquet/BouquetClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(BouquetClass, "Bouquet")

BouquetClass::BouquetClass() : BouquetGame(QStringLiteral("Bouquet"), {}) {}
