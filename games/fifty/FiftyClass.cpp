#include "games/fifty/FiftyClass.h"

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "games/common/CardGrid.h"

DECKLANE_REGISTER_GAME(FiftyClass, "Fifty")

namespace {

// One rank either way in the other colour, King and Ace neighbours.
bool UpOrDownAlternateCircular(const CardClass* top, const CardClass* moving) {
  return rules::UpOrDownAnySuitCircular(top, moving) && !top->IsSameColorAs(moving);
}
constexpr rules::Build kWaste{UpOrDownAlternateCircular, "Builds upward or downward in alternating color."};

}  // namespace

FiftyClass::FiftyClass()
    : FiftyGame(QStringLiteral("Fifty"),
                {.homes = {{.count = 8, .baseRank = 1, .suits = {4}}},  // the Ace of spades
                 .reserves = 7,
                 .reserveDealt = 7,
                 .reserveFaceDown = 6,
                 .reserveEmpty = PlaceholderKind::Blank,
                 .reserveFan = kFanDown,
                 .reserveAutoFlip = true,
                 .reserveFillsSpace = true,
                 .stock = true,
                 .stockHelp = QStringLiteral("Stock: Deals 3 cards to the waste pile. <REDEAL_TEXT> of 1 redeals left."),
                 .waste = true,
                 .wasteHelp = QStringLiteral("Waste: Holds cards dealt from stock. Builds upward or downward in "
                                             "alternating color from reserves."),
                 .wasteBuild = kWaste,
                 .dealsPerPress = 3,
                 .redeals = 1}) {}

// Eight columns: the foundations, the reserves half a card in below them, the stock and
// waste pile under the middle reserves.
void FiftyClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(8);
  grid.PlaceRow(Foundations(), 0, 0);
  grid.PlaceRow(Reserves(), 0.5, 1.1);
  grid.Place(Stock(), 3.5, 3);
  grid.Place(Waste(), 4.5, 3);
}
