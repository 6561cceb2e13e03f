/*
 * Gives BristolGame its setup and adds only the layout; the deal, the presses and the rule
 * questions run in the base class.
 */
#include "games/bristol/BristolClass.h"

#include "engine/GameFactory.h"
#include "games/common/CardGrid.h"

DECKLANE_REGISTER_GAME(BristolClass, "Bristol")

BristolClass::BristolClass()
    : BristolGame(QStringLiteral("Bristol"), {.foundations = 4,
                                              .foundationBuild = rules::kUpAnySuit,
                                              .build = rules::kDownAnySuit,
                                              .tableauPlaceholder = PlaceholderKind::None,
                                              .dealt = 3,
                                              .kingsUnder = true,
                                              .spaces = Spaces::Nobody,
                                              .wastes = 3}) {}

void BristolClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(9);
  grid.PlaceRow(Foundations(), 0, 0);
  // The foundations fill columns 0 to 3, so starting at 5 leaves column 4 free, and three waste
  // piles end just before the stock at 8.
  grid.PlaceRow(PilesOf(PileRole::Waste), 5, 0);
  grid.Place(Stock(), 8, 0);
  grid.PlaceRow(Tableau(), 0, 1.1);
}
