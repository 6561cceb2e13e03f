/*
 * Deals nothing to its four columns, so play opens from the stock. The four named Aces stay home
 * for good, while cards built on them may return and go back as counted moves.
 */
#include "games/thirtysix/SingleRailClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(SingleRailClass, "Single Rail")

SingleRailClass::SingleRailClass()
    : ThirtySixGame(QStringLiteral("Single Rail"),
                    {.aces = {4, 3, 1, 2},
                     .foundationTopsPlay = true,
                     .putBackIsMove = true,
                     .columns = 4,
                     .build = rules::kDownAnySuit,
                     .lift = Lift::FaceUp,
                     .dealt = 0,
                     .layout = {.width = 6.5, .stockColumn = 5.5, .stockRow = 1.1, .wasteColumn = 4.5, .wasteRow = 1.1}}) {}
