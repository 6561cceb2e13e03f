/*
 * Deals one face-up card to each of eight columns, four built by the default alternating colours
 * and four in suit, with half a card width between the groups.
 */
#include "games/thirtysix/AskewClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(AskewClass, "Askew")

AskewClass::AskewClass()
    : ThirtySixGame(QStringLiteral("Askew"),
                    {.columns = 4,
                     .lift = Lift::FaceUp,
                     .rightColumns = 4,
                     .rightBuild = rules::kDownInSuit,
                     .tableauAutoFlip = false,
                     .layout = {.width = 8.5, .rightGroup = 4.5, .stockColumn = 7.5, .wasteColumn = 6.5}}) {}
