/*
 * Describes Royal Family to BakersDozenGame as data: 12 x 4 cards and the 4 Kings make 52. The
 * ordinary foundations are set to 0 and four King foundations take their place, so the Aces are
 * dealt into the columns and go home last, at the end of each suit.
 */
#include "games/bakersdozen/RoyalFamilyClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(RoyalFamilyClass, "Royal Family")

RoyalFamilyClass::RoyalFamilyClass()
    : BakersDozenGame(QStringLiteral("Royal Family"), {.columnDeal = std::vector<int>(12, 4),
                                                       .build = rules::kUpOrDownAlternate,
                                                       .spacesFill = true,
                                                       .foundations = 0,
                                                       .kingFoundations = 4,
                                                       .kingsDealt = 4,
                                                       .kingFoundationColumn = 4,
                                                       .redeals = true,
                                                       .redealsOneToEach = true,
                                                       .redealLimit = 1}) {}
