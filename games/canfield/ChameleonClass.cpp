#include "games/canfield/ChameleonClass.h"

#include "engine/GameFactory.h"
#include "games/common/CardGrid.h"

DECKLANE_REGISTER_GAME(ChameleonClass, "Chameleon")

ChameleonClass::ChameleonClass()
    : CanfieldGame(QStringLiteral("Chameleon"), {.tableau = 3,
                                                 .build = rules::kDownAnySuitCircular,
                                                 .liftsAnyCard = true,
                                                 .reserveDealt = 12,
                                                 .reserveFaceDown = 11,
                                                 .reserveHelp = kReserveNoBuildingHelp}) {}

void ChameleonClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(6.5);
  grid.PlaceRow(Foundations(), 0, 0);
  grid.PlaceRow(Tableau(), 1, 1.1);
  grid.Place(Waste(), 4.5, 0);
  grid.Place(Stock(), 5.5, 0);
  grid.Place(Reserves().front(), 5.5, 1.1);
}
