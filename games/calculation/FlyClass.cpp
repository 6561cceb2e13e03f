/*
 * Configures a two-deck game through WithReserve, with foundations that ignore suit. Eight Aces
 * and thirteen reserve cards leave 83 of the 104 for the stock.
 */
#include "games/calculation/FlyClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(FlyClass, "Fly")

FlyClass::FlyClass()
    : CalculationGame(
          QStringLiteral("Fly"),
          WithReserve({.foundations = {{.count = 8, .build = rules::kUpAnySuit}},
                       .given = kEightAces,
                       .reserve = 13,
                       .reserveHelp = QStringLiteral("Fly: Top card available for play onto foundations.")})) {}
