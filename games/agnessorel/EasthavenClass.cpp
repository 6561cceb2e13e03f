/*
 * Deals 21 cards, three to a column; the King placeholder and the King space rule are set
 * separately and must agree.
 */
#include "games/agnessorel/EasthavenClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(EasthavenClass, "Easthaven")

EasthavenClass::EasthavenClass()
    : AgnesSorelGame(QStringLiteral("Easthaven"),
                     {.foundations = 4,
                      .dealt = {3, 3, 3, 3, 3, 3, 3},
                      .dealtFaceDown = true,
                      .tableauEmpty = PlaceholderKind::King,
                      .space = Space::King}) {}
