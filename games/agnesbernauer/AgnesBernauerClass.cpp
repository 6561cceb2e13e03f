/*
 * Sets up the shared AgnesBernauerGame with a base rank, seven staircase columns and seven
 * reserves, and adds its own layout. The base class deals and judges moves from the Setup given
 * here; the stock press is answered here with a card for each reserve.
 */
#include "games/agnesbernauer/AgnesBernauerClass.h"

#include "engine/GameFactory.h"
#include "games/common/CardGrid.h"

DECKLANE_REGISTER_GAME(AgnesBernauerClass, "Agnes Bernauer")

AgnesBernauerClass::AgnesBernauerClass()
    : AgnesBernauerGame(QStringLiteral("Agnes Bernauer"), {.baseRank = true,
                                                           .dealt = {1, 2, 3, 4, 5, 6, 7},
                                                           .tableauEmpty = PlaceholderKind::None,
                                                           .build = rules::kDownAlternateCircular,
                                                           .lift = Lift::Run,
                                                           .reserveDealt = 1}) {
  const PileRow reserves{.role = PileRole::Reserve,
                         .count = 5,
                         .placeholder = PlaceholderKind::None,
                         .help = QStringLiteral("Reserve: Top card available for play.")};
  // Stack IDs follow the order of declaration: foundations 0 to 3, columns 4 to 10 and these five
  // reserves 11 to 15. Adding or moving a Declare call would shift the IDs after it.
  Declare(reserves);
  // A pile no card ever reaches, never placed: it holds stack ID 16, so the last two
  // reserves and the stock keep the IDs that saved games of this game record.
  Declare({.role = PileRole::Other, .placeholder = PlaceholderKind::None, .help = reserves.help});
  PileRow lastReserves = reserves;
  lastReserves.count = 2;
  Declare(lastReserves);
  Declare({.role = PileRole::Stock,
           .placeholder = PlaceholderKind::None,
           .help = QStringLiteral("Stock: Deals 1 card to each reserve pile.")});
}

void AgnesBernauerClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(7);
  grid.PlaceRow(Foundations(), 0, 0);
  grid.Place(Stock(), 6, 0);
  grid.PlaceRow(Reserves(), 0, 1.1);
  grid.PlaceRow(Tableau(), 0, 2.2);
}

// The deal leaves 52 - 28 - 1 - 7 = 16 cards in the stock, so two full rounds of seven leave two
// cards, fewer than there are reserves.
void AgnesBernauerClass::PressStock(StackClass* stock) { DealToEach(stock, Reserves()); }
