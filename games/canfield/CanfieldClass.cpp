#include "games/canfield/CanfieldClass.h"

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/GameMovesClass.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/WasteFan.h"

DECKLANE_REGISTER_GAME(CanfieldClass, "Canfield")

CanfieldClass::CanfieldClass()
    : CanfieldGame(QStringLiteral("Canfield"),
                   {.build = rules::kDownAlternateCircular,
                    .saysEndCardOnly = true,
                    .redeals = kUnlimited,
                    .stockHelp = QStringLiteral("Stock: Deals 3 cards to the waste pile. Redeals allowed.")}) {
  mFan = Declare({.role = PileRole::Waste, .help = kWasteHelp, .fan = kFanRight});
}

void CanfieldClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(7);
  grid.PlaceRow(Foundations(), 0, 0);
  grid.PlaceRow(Tableau(), 0, 1.1);
  grid.Place(Waste(), 4.5, 0);
  grid.Place(Fan(), 4.5, 0);
  grid.Place(Stock(), 6, 0);
  grid.Place(Reserves().front(), 6, 1.1);
}

// The fan lies over the waste pile.
StackClass* CanfieldClass::PileAt(int x, int y) const {
  StackClass* fan = Fan();
  return !fan->IsEmpty() && fan->IsPointInside(x, y) ? fan : CanfieldGame::PileAt(x, y);
}

std::vector<StackClass*> CanfieldClass::PlayPiles() const {
  std::vector<StackClass*> piles = CanfieldGame::PlayPiles();
  if (!Fan()->IsEmpty()) std::erase(piles, Waste());
  return piles;
}

// Three cards into the fan, with endless redeals.
void CanfieldClass::PressStock(StackClass* stock) {
  play::DealThreeIntoFan(*this, stock, Waste(), Fan());
  ShowStatus();
}

// The fan's last card uncovers the waste pile before it flies home.
void CanfieldClass::BeforeFlightHome(CardClass* card) { play::UncoverWasteUnderLastFanCard(card, Fan(), Waste()); }
