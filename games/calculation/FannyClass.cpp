/*
 * Configures a two-deck game through WithReserve, with the default in-suit build. Eight Aces and
 * twelve reserve cards leave 84 of the 104 for the stock.
 */
#include "games/calculation/FannyClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(FannyClass, "Fanny")

FannyClass::FannyClass()
    : CalculationGame(
          QStringLiteral("Fanny"),
          WithReserve({.foundations = {{.count = 8}},
                       .given = kEightAces,
                       .reserve = 12,
                       .reserveHelp = QStringLiteral("Reserve: Top card available for play onto foundations.")})) {}
