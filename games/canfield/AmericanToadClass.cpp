/*
 * Describes American Toad to CanfieldGame as a set of options and places its piles on a grid eight
 * cards wide. The deal and the moves are left to the base class, so only the layout is coded here.
 */
#include "games/canfield/AmericanToadClass.h"

#include "engine/GameFactory.h"
#include "games/common/CardGrid.h"

DECKLANE_REGISTER_GAME(AmericanToadClass, "American Toad")

AmericanToadClass::AmericanToadClass()
    : CanfieldGame(QStringLiteral("American Toad"), {.foundations = 8,
                                                     .tableau = 8,
                                                     .build = rules::kDownInSuitCircular,
                                                     .saysEndCardOnly = true,
                                                     .reserveDealt = 20,
                                                     .reserveFaceDown = 0,
                                                     .reservePlaceholder = PlaceholderKind::None,
                                                     .reserveHelp = kReserveNoBuildingHelp,
                                                     .reserveFan = kFanRight,
                                                     .redeals = 1}) {}

// The reserve fans to the right from column 0, so the columns up to the waste pile at 6 are left
// free for it.
void AmericanToadClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(8);
  grid.Place(Reserves().front(), 0, 0);
  grid.Place(Waste(), 6, 0);
  grid.Place(Stock(), 7, 0);
  grid.PlaceRow(Foundations(), 0, 1.1);
  grid.PlaceRow(Tableau(), 0, 2.2);
}
