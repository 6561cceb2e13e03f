#include "games/fifty/GatewayClass.h"

#include <vector>

#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "games/common/CardGrid.h"
#include "games/common/Texts.h"

DECKLANE_REGISTER_GAME(GatewayClass, "Gateway")

// Column by column, the Ace foundation and then the King one below it: three columns of
// spades, then hearts, clubs and diamonds.
std::vector<FiftyGame::Homes> GatewayClass::Columns() {
  std::vector<Homes> homes;
  for (int suit : kSuits)
    for (int k = 0; k < 3; ++k) {
      homes.push_back({.count = 1, .build = rules::kUpInSuit, .empty = PlaceholderKind::Ace, .baseRank = 1, .suits = {suit}});
      homes.push_back(
          {.count = 1, .build = rules::kDownInSuit, .empty = PlaceholderKind::King, .baseRank = 13, .suits = {suit}});
    }
  return homes;
}

GatewayClass::GatewayClass()
    : FiftyGame(QStringLiteral("Gateway"),
                {.homes = Columns(),
                 .reserves = 8,
                 .reserveDealt = 6,
                 .reserveHelp = QStringLiteral("Reserve: End cards available for play."),
                 .stock = true,
                 .stockHelp = QStringLiteral("Stock: Deals 1 card to the waste pile. <REDEAL_TEXT> of 1 redeals left."),
                 .waste = true,
                 .redeals = 1,
                 .redealRefusal = texts::kRedealOnce}) {}

// Twelve columns: the Ace foundations, the King ones under them, and a row of the eight
// reserves, a gap, the waste pile and the stock.
void GatewayClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(12);
  const auto& homes = Foundations();
  for (size_t k = 0; k < homes.size(); ++k) grid.Place(homes[k], static_cast<double>(k / 2), static_cast<double>(k % 2));
  grid.PlaceRow(Reserves(), 0, 2.1);
  grid.Place(Waste(), 9, 2.1);
  grid.Place(Stock(), 10, 2.1);
}

StackClass* GatewayClass::FoundationFor(const CardClass* card) const {
  for (const bool fromAce : {true, false})
    for (StackClass* home : Foundations())
      if ((HomesOf(home).baseRank == 1) == fromAce && Takes(home, card, 1)) return home;
  return nullptr;
}
