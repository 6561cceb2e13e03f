/*
 * Sets BusyAcesGame up for one deck: 4 Aces and 12 tableau cards leave 36 for the stock. Four
 * foundations leave room for the waste pile and stock in their row.
 */
#include "games/busyaces/FortunesFavorClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(FortunesFavorClass, "Fortune’s Favor")

FortunesFavorClass::FortunesFavorClass()
    : BusyAcesGame(QStringLiteral("Fortune’s Favor"), {.foundations = 4,
                                                       .startCards = {4, 3, 1, 2},  // spades, hearts, clubs, diamonds
                                                       .width = 7,
                                                       .waste = {5, 0},
                                                       .stock = {6, 0}}) {}
