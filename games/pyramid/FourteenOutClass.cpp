/*
 * Sets up Fourteen Out from values alone; dealing, dragging and pairing are the base class's. Each
 * row of six piles gets 5 + 5 + 4 + 4 + 4 + 4 = 26 cards, so the two rows use up all 52.
 */
#include "games/pyramid/FourteenOutClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(FourteenOutClass, "Fourteen Out")

FourteenOutClass::FourteenOutClass()
    : PairingGame(QStringLiteral("Fourteen Out"), {.dealt = {5, 5, 4, 4, 4, 4, 5, 5, 4, 4, 4, 4},
                                                   .pairs = kFourteens,
                                                   .width = 7.5,
                                                   .firstRow = 6,
                                                   .secondRow = 2.2,
                                                   .discardColumn = 6.5,
                                                   .discardRow = 0}) {
  Declare(DiscardRow());
}
