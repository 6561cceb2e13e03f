/*
 * Sends the four Aces home first, then deals 18 cards in three rounds across six columns, the
 * first two rounds face down, and lets the waste pile be turned over once.
 */
#include "games/thirtysix/BlindAlleysClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(BlindAlleysClass, "Blind Alleys")

BlindAlleysClass::BlindAlleysClass()
    : ThirtySixGame(QStringLiteral("Blind Alleys"),
                    {.aces = {4, 3, 1, 2},  // spades, hearts, clubs, diamonds
                     .foundationTopsPlay = true,
                     .lift = Lift::FaceUp,
                     .tableauFan = {.upY = 0.26, .downY = 0.07},
                     .dealt = 3,
                     .dealtFaceDown = 2,
                     .roundRobin = true,
                     .redeals = 1}) {}
