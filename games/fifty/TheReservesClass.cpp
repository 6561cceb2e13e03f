#include "games/fifty/TheReservesClass.h"

#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "games/common/CardGrid.h"

DECKLANE_REGISTER_GAME(TheReservesClass, "The Reserves")

TheReservesClass::TheReservesClass() : FiftyGame(QStringLiteral("The Reserves"), BuildingWaste(4, 12)) {}

// Eight and a half columns: the up foundations with a reserve hanging under each, half a
// card's gap, the down foundations with the waste pile and the stock under the middle two.
void TheReservesClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(8.5);
  grid.PlaceRow(Group(0), 0, 0);
  grid.PlaceRow(Group(1), 4.5, 0);
  grid.PlaceRow(Reserves(), 0, 1.1);
  grid.Place(Waste(), 5.5, 2);
  grid.Place(Stock(), 6.5, 2);
}
