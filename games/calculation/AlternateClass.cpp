#include "games/calculation/AlternateClass.h"

#include "engine/GameFactory.h"
#include "games/common/CardGrid.h"

DECKLANE_REGISTER_GAME(AlternateClass, "Alternate")

AlternateClass::AlternateClass()
    : CalculationGame(
          QStringLiteral("Alternate"),
          {.foundations = {{.count = 2, .build = rules::kUpAlternate},
                           {.count = 2, .build = rules::kDownAlternate, .empty = PlaceholderKind::King}},
           .given = {{1, calc::kHearts}, {1, calc::kDiamonds}, {13, calc::kSpades}, {13, calc::kClubs}},
           .stockHelp = QStringLiteral("Stock: Top card available for play. <REDEAL_TEXT> of 1 redeals left."),
           .redeal = true}) {}

// The two pairs of foundations with a gap between them; the tableau piles half a card
// to the right under them, the stock at the end of their row.
void AlternateClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(6);
  const auto& foundations = Foundations();
  grid.Place(foundations[0], 0, 0);
  grid.Place(foundations[1], 1, 0);
  grid.Place(foundations[2], 3, 0);
  grid.Place(foundations[3], 4, 0);
  grid.PlaceRow(Holding(), 0.5, kSecondRow);
  grid.Place(Stock(), 5, kSecondRow);
}
