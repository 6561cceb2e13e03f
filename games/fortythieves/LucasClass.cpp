#include "games/fortythieves/LucasClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(LucasClass, "Lucas")

// Two Aces of each suit side by side: spades, hearts, clubs, diamonds. Thirteen columns
// are wider than the usual margin allows at the smallest cards, so they may start at the
// table's very edge.
LucasClass::LucasClass()
    : FortyThievesGame(QStringLiteral("Lucas"), {.columns = 13,
                                                 .build = rules::kDownInSuit,
                                                 .aces = {4, 4, 3, 3, 1, 1, 2, 2},
                                                 .dealt = 3,
                                                 .topRow = TopRow{.minLeft = 0}}) {}
