/*
 * Describes Good Measure to BakersDozenGame as data: 10 x 5 cards and the 2 Aces dealt first make
 * 52, so the other two Aces lie somewhere in the columns.
 */
#include "games/bakersdozen/GoodMeasureClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(GoodMeasureClass, "Good Measure")

GoodMeasureClass::GoodMeasureClass()
    : BakersDozenGame(QStringLiteral("Good Measure"), {.columnDeal = std::vector<int>(10, 5),
                                                       .build = rules::kDownAnySuit,
                                                       .kingsSink = true,
                                                       .acesDealt = 2,
                                                       .minLeft = 5,
                                                       .foundationColumn = 3}) {}
