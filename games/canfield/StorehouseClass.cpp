#include "games/canfield/StorehouseClass.h"

#include "engine/GameFactory.h"
#include "games/common/CardGrid.h"

DECKLANE_REGISTER_GAME(StorehouseClass, "Storehouse")

StorehouseClass::StorehouseClass()
    : CanfieldGame(QStringLiteral("Storehouse"), {.foundationPlaceholder = PlaceholderKind::Two,
                                                  .baseRank = 2,
                                                  .dealsBaseCard = false,
                                                  .baseSuits = {4, 3, 1, 2},
                                                  .build = rules::kDownInSuitCircular,
                                                  .saysEndCardOnly = true,
                                                  .reservePlaceholder = PlaceholderKind::None,
                                                  .reserveHelp = kReserveNoBuildingHelp,
                                                  .redeals = 2}) {}

void StorehouseClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(6.5);
  grid.PlaceRow(Foundations(), 0, 0);
  grid.PlaceRow(Tableau(), 0, 1.1);
  grid.Place(Waste(), 4.5, 0);
  grid.Place(Stock(), 5.5, 0);
  grid.Place(Reserves().front(), 5.5, 1.1);
}
