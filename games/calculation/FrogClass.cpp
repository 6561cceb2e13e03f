/*
 * Configures a two-deck game through WithReserve with a single given card, so seven foundations
 * wait for an Ace. Aces kept out of the reserve end up in the stock, which gets 90 cards.
 */
#include "games/calculation/FrogClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(FrogClass, "Frog")

FrogClass::FrogClass()
    : CalculationGame(QStringLiteral("Frog"),
                      WithReserve({.foundations = {{.count = 8}},
                                   .given = {{1, calc::kSpades}},
                                   .reserve = 13,
                                   .reserveHelp = QStringLiteral("Frog: Top card available for play."),
                                   .reserveWithoutAces = true})) {}
