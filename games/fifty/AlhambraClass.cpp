#include "games/fifty/AlhambraClass.h"

#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "games/common/CardGrid.h"

DECKLANE_REGISTER_GAME(AlhambraClass, "Alhambra")

AlhambraClass::AlhambraClass() : FiftyGame(QStringLiteral("Alhambra"), BuildingWaste(8, 4)) {}

// Nine columns: the up foundations, a gap, the down foundations; the reserves half a
// card in below them; the stock and waste pile under the middle reserves.
void AlhambraClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(9);
  grid.PlaceRow(Group(0), 0, 0);
  grid.PlaceRow(Group(1), 5, 0);
  grid.PlaceRow(Reserves(), 0.5, 1.1);
  grid.Place(Stock(), 3.5, 3);
  grid.Place(Waste(), 4.5, 3);
}
