/*
 * Configures CanfieldGame for two decks and lays out its piles. The baseSuits list has one entry
 * for each of the eight foundations and names every suit twice in a row, so the two piles of a
 * suit stand side by side. Building is not circular, so nothing goes on a tableau Ace.
 */
#include "games/canfield/VariegatedCanfieldClass.h"

#include "engine/GameFactory.h"
#include "games/common/CardGrid.h"

DECKLANE_REGISTER_GAME(VariegatedCanfieldClass, "Variegated Canfield")

VariegatedCanfieldClass::VariegatedCanfieldClass()
    : CanfieldGame(QStringLiteral("Variegated Canfield"), {.foundations = 8,
                                                           .foundationBuild = rules::kUpInSuit,
                                                           .baseRank = 1,
                                                           .dealsBaseCard = false,
                                                           .baseSuits = {4, 4, 3, 3, 1, 1, 2, 2},
                                                           .tableau = 5,
                                                           .build = rules::kDownAlternate,
                                                           .saysEndCardOnly = true,
                                                           .reserveFaceDown = 0,
                                                           .reservePlaceholder = PlaceholderKind::None,
                                                           .reserveFan = {.upY = 0.2, .downY = 0.07},
                                                           .redeals = 2,
                                                           .redealRefusal = kRedealTwice,
                                                           .dealsThree = true}) {}

// The foundations in one row with the reserve beside them; the tableau under the first
// five, then the waste pile with its fan, and the stock under the last foundation.
void VariegatedCanfieldClass::SetStackPositions() {
  // The reserve at column 8.5 plus one card's width sets the 9.5.
  const CardGrid grid = CardGrid::Centred(9.5);
  grid.PlaceRow(Foundations(), 0, 0);
  grid.Place(Reserves().front(), 8.5, 0);
  grid.PlaceRow(Tableau(), 0, 1.1);
  grid.Place(Waste(), 5.5, 1.1);
  // The fan takes the same spot as the waste pile because it lies over it, so the two positions
  // must change together. The stock at column 7 leaves half a column clear beside a single card.
  grid.Place(Fan(), 5.5, 1.1);
  grid.Place(Stock(), 7, 1.1);
}
