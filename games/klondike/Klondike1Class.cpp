/*
 * Configures the shared Klondike play with waste pile redeals and liftable foundation tops, and
 * adds no rule of its own.
 */
#include "games/klondike/Klondike1Class.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(Klondike1Class, "Klondike Deal 1")

Klondike1Class::Klondike1Class()
    : KlondikeGame(QStringLiteral("Klondike Deal 1"),
                   {.stockHelp = "Stock: Deals 1 card to the waste pile. Redeals allowed.",
                    .redeals = true,
                    .foundationTopsPlay = true}) {}
