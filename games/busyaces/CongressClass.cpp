#include "games/busyaces/CongressClass.h"

#include "engine/GameFactory.h"
#include "games/common/CardGrid.h"

DECKLANE_REGISTER_GAME(CongressClass, "Congress")

CongressClass::CongressClass()
    : BusyAcesGame(QStringLiteral("Congress"), {.tableau = 8,
                                                .build = rules::kDownAnySuit,
                                                .tableauEmpty = PlaceholderKind::None,
                                                .spaces = Spaces::Refilled}) {}

// Four rows: a column of tableau piles, two of foundations, another of tableau piles,
// then the waste pile and the stock level with the middle. The margin centres eight card
// widths though the piles span seven and a half.
void CongressClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(8);
  const rules::Piles tableau = Tableau();
  const rules::Piles foundations = Foundations();
  grid.PlaceColumn(tableau.first(4), 0, 0);
  grid.PlaceColumn(foundations.first(4), 1.5, 0);
  grid.PlaceColumn(foundations.subspan(4), 2.5, 0);
  grid.PlaceColumn(tableau.subspan(4), 4, 0);
  grid.Place(Waste(), 5.5, 1.5);
  grid.Place(Stock(), 6.5, 1.5);
}
