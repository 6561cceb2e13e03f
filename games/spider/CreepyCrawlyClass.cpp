/*
 * Describes the game wholly as a setup: eight piles of six use 48 of 52 cards, and the four left
 * match stockFeeds, so one press empties the stock, even while a tableau pile is empty.
 */
#include "games/spider/CreepyCrawlyClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(CreepyCrawlyClass, "Creepy Crawly")

CreepyCrawlyClass::CreepyCrawlyClass()
    : SpiderGame(QStringLiteral("Creepy Crawly"), {.dealt = std::vector<int>(8, 6),
                                                   .dealtFaceDown = std::vector<int>(8, 1),
                                                   .build = rules::kDownInSuit,
                                                   .kingsFillSpaces = true,
                                                   .fan = {.upY = 0.26, .downY = 0.26},
                                                   .liftsRun = AnyCards,
                                                   .stockFeeds = 4}) {}
