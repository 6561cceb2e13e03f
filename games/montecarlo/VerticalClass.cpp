#include "games/montecarlo/VerticalClass.h"

#include <span>

#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "games/common/CardGrid.h"

DECKLANE_REGISTER_GAME(VerticalClass, "Vertical")

VerticalClass::VerticalClass()
    : MonteCarloGame(QStringLiteral("Vertical"), {.piles = 7, .dealt = 6, .fan = {.upY = 0.26}}) {
  // Created in this order, which fixes the stack IDs saved games record.
  Declare({.role = PileRole::Reserve, .count = 10, .help = QStringLiteral("Reserve: Card available for pairing.")});
  Declare(DiscardRow());
}

// The seven columns side by side; under the right five two rows of reserves, the discard
// pile at the left beside the lower one.
void VerticalClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(7);
  grid.PlaceRow(Tableau(), 0, 0);
  const std::span<StackClass* const> reserves(Reserves());
  grid.PlaceRow(reserves.first(5), 2, 2.5);
  grid.PlaceRow(reserves.subspan(5), 2, 3.5);
  grid.Place(Discard(), 0, 3.5);
}

void VerticalClass::InitialDeal() { DealDistinctRanks(6); }
