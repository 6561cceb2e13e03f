/*
 * Describes Chameleon as options for CanfieldGame, which does the dealing and play: of 12 reserve
 * cards 11 lie face down, leaving one face up.
 */
#include "games/canfield/ChameleonClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(ChameleonClass, "Chameleon")

ChameleonClass::ChameleonClass()
    : CanfieldGame(QStringLiteral("Chameleon"), {.tableau = 3,
                                                 .build = rules::kDownAnySuitCircular,
                                                 .liftsAnyCard = true,
                                                 .reserveDealt = 12,
                                                 .reserveFaceDown = 11,
                                                 .reserveHelp = kReserveNoBuildingHelp}) {}

// Starting one column in puts the three piles under foundations two to four.
void ChameleonClass::SetStackPositions() { PlaceBesideTheStock(1); }
