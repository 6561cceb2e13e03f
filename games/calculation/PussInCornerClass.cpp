/*
 * Configures CalculationGame with squared waste piles, a face-up stock and one redeal, and
 * replaces the base's two-row layout. The Aces go out in list order, so spades and hearts take the
 * upper foundations, clubs and diamonds the lower.
 */
#include "games/calculation/PussInCornerClass.h"

#include "engine/GameFactory.h"
#include "games/common/CardGrid.h"

DECKLANE_REGISTER_GAME(PussInCornerClass, "Puss in Corner")

PussInCornerClass::PussInCornerClass()
    : CalculationGame(
          QStringLiteral("Puss in Corner"),
          {.foundations = {{.count = 4, .build = calc::kUpSameColor}},
           .given = {{1, calc::kSpades}, {1, calc::kHearts}, {1, calc::kClubs}, {1, calc::kDiamonds}},
           .holdingRole = PileRole::Waste,
           .holdingHelp = QStringLiteral("Waste: Holds cards played from stock."),
           .holdingFan = kSquared,
           .stockHelp = QStringLiteral("Stock: Top card available for play. <REDEAL_TEXT> of 1 redeals left."),
           .stockFaceUp = true,
           .redeal = true}) {}

// The waste piles at the corners, the foundations in a square between them half a card
// lower, the stock to the right.
void PussInCornerClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(5.5);
  const auto& foundations = Foundations();
  const auto& waste = Holding();
  // The square spans columns 1.1 to 3.1, between waste piles that end at 1 and begin again at 3.2,
  // which leaves a tenth of a card width on either side.
  grid.Place(foundations[0], 1.1, 0.5);
  grid.Place(foundations[1], 2.1, 0.5);
  grid.Place(foundations[2], 1.1, 1.5);
  grid.Place(foundations[3], 2.1, 1.5);
  grid.Place(waste[0], 0, 0);
  grid.Place(waste[1], 3.2, 0);
  grid.Place(waste[2], 0, 2);
  grid.Place(waste[3], 3.2, 2);
  // Column 4.5 plus one card reaches 5.5, the width on which the grid is centred.
  grid.Place(Stock(), 4.5, 0);
}
