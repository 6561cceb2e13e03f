/*
 * Configures CalculationGame with four circular same-colour foundations, each starting one rank
 * above the one before. The default limit of thirteen cards ends each run: the one begun by the
 * Three goes up to the King, then takes an Ace and a Two.
 */
#include "games/calculation/ColorsClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(ColorsClass, "Colors")

ColorsClass::ColorsClass()
    : CalculationGame(QStringLiteral("Colors"),
                      {.foundations = {{.build = calc::kUpSameColorCircular, .empty = PlaceholderKind::Two},
                                       {.build = calc::kUpSameColorCircular, .empty = PlaceholderKind::Three},
                                       {.build = calc::kUpSameColorCircular, .empty = PlaceholderKind::Four},
                                       {.build = calc::kUpSameColorCircular, .empty = PlaceholderKind::Five}},
                       .given = {{2, calc::kSpades}, {3, calc::kHearts}, {4, calc::kClubs}, {5, calc::kDiamonds}},
                       .holding = 6,
                       .layout = {.width = 6, .stock = {5, 0}}}) {}
