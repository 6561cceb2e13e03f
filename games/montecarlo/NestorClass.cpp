#include "games/montecarlo/NestorClass.h"

#include <array>

#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "games/common/CardGrid.h"

DECKLANE_REGISTER_GAME(NestorClass, "Nestor")

NestorClass::NestorClass() : MonteCarloGame(QStringLiteral("Nestor"), {.piles = 8, .dealt = 6, .fan = {.upY = 0.26}}) {
  // Created in this order, which fixes the stack IDs saved games record.
  Declare({.role = PileRole::Reserve, .count = 4, .help = QStringLiteral("Reserve: Top card available for pairing.")});
  Declare(DiscardRow());
}

// The eight columns side by side; under them the discard pile at the left and the
// reserves under the third to sixth columns.
void NestorClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(8);
  grid.PlaceRow(Tableau(), 0, 0);
  grid.Place(Discard(), 0, 2.5);
  grid.PlaceRow(Reserves(), 2, 2.5);
}

void NestorClass::InitialDeal() { DealDistinctRanks(6); }
