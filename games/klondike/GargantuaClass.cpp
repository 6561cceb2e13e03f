#include "games/klondike/GargantuaClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(GargantuaClass, "Gargantua")

GargantuaClass::GargantuaClass()
    : KlondikeGame(QStringLiteral("Gargantua"),
                   {.foundations = 8,
                    .columns = 9,
                    .stockHelp = kOneRedealHelp,
                    .redeals = true,
                    .redealLimit = 1,
                    .redealRefusal = "The stock can only be redealt once in Gargantua.",
                    // The stock over the waste pile right of the columns, the top row's ninth place empty.
                    .width = 10,
                    .stockColumn = 9,
                    .wasteColumn = 9,
                    .wasteRow = 1.1}) {}
