#include "games/fifty/WheatsheafClass.h"

#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "games/common/CardGrid.h"
#include "games/common/Texts.h"

DECKLANE_REGISTER_GAME(WheatsheafClass, "Wheatsheaf")

WheatsheafClass::WheatsheafClass()
    : FiftyGame(QStringLiteral("Wheatsheaf"),
                {.homes = AcesThenKings(),
                 .tableau = 8,
                 .tableauDealt = 1,
                 .build = rules::kUpOrDownInSuit,
                 .tableauFan = {.upY = 0.26},
                 .tableauAutoFlip = true,
                 .stock = true,
                 .stockHelp = texts::kStockNoRedeals,
                 .stockEmpty = PlaceholderKind::None,
                 .waste = true,
                 .refillsFromWaste = true}) {}

// The foundations in a row over the tableau; the stock half a card to their right, over
// the waste pile.
void WheatsheafClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(9.5);
  grid.PlaceRow(Foundations(), 0, 0);
  grid.PlaceRow(Tableau(), 0, 1.1);
  grid.Place(Stock(), 8.5, 0);
  grid.Place(Waste(), 8.5, 1.1);
}
