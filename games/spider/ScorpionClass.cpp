/*
 * Describes the game wholly as a setup: seven piles of seven use 49 of 52 cards, and stockFeeds
 * matches the three left, so one press deals them, empty piles or not.
 */
#include "games/spider/ScorpionClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(ScorpionClass, "Scorpion")

ScorpionClass::ScorpionClass()
    : SpiderGame(QStringLiteral("Scorpion"), {.dealt = std::vector<int>(7, 7),
                                              .dealtFaceDown = {3, 3, 3, 3, 0, 0, 0},
                                              .build = rules::kDownInSuit,
                                              .kingsFillSpaces = true,
                                              .fan = {.upY = 0.26, .downY = 0.26},
                                              .liftsRun = AnyCards,
                                              .stockFeeds = 3}) {}
