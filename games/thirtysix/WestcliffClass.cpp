/*
 * Deals 30 cards in ten columns. The foundations, waste pile and stock are set in from the edges
 * of the top row, at 1, 7 and 8, to stand over the wide tableau.
 */
#include "games/thirtysix/WestcliffClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(WestcliffClass, "Westcliff")

WestcliffClass::WestcliffClass()
    : ThirtySixGame(QStringLiteral("Westcliff"),
                    {.columns = 10,
                     .lift = Lift::FaceUp,
                     .tableauFan = {.upY = 0.26, .downY = 0.07},
                     .pressTurnsEndCard = true,
                     .dealt = 3,
                     .dealtFaceDown = 2,
                     .layout = {.width = 10, .foundations = 1, .stockColumn = 8, .wasteColumn = 7}}) {}
