/*
 * Lays sixteen single cards as a ragged carpet between two pairs of foundations begun by Aces. An
 * emptied place stays open until the player drags a card from the waste pile to it, which the base
 * class checks by the pile the drag came from.
 */
#include "games/windmill/FrayedCarpetClass.h"

#include <vector>

#include "engine/GameFactory.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"

DECKLANE_REGISTER_GAME(FrayedCarpetClass, "Frayed Carpet")

FrayedCarpetClass::FrayedCarpetClass()
    : WindmillGame(QStringLiteral("Frayed Carpet"), {.startRank = 1, .spaces = Spaces::WasteCard}) {
  Declare(FoundationRow(4));
  Declare(OneCardTableau(16, QStringLiteral("Tableau: Cards are available for play onto foundations.")));
  DeclareStockAndWaste();
}

void FrayedCarpetClass::DealStartCards() {
  // One suit for each foundation, in layout order: spades over hearts at the left, clubs over
  // diamonds at the right.
  constexpr int kSuits[] = {4, 3, 1, 2};
  for (size_t k = 0; k < Foundations().size(); ++k) play::DealNamedCard(Foundations()[k], 1, kSuits[k]);
}

void FrayedCarpetClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(9);
  const auto& f = Foundations();
  grid.Place(f[0], 0, 0.5);
  grid.Place(f[1], 0, 2.5);
  grid.Place(f[2], 6.5, 0.5);
  grid.Place(f[3], 6.5, 2.5);
  // The carpet: rows of 3, 5, 5 and 3 piles over five columns, the short rows frayed.
  const auto& t = Tableau();
  constexpr double kColumns[] = {1.25, 3.25, 5.25, 1.25, 2.25, 3.25, 4.25, 5.25,
                                 1.25, 2.25, 3.25, 4.25, 5.25, 1.25, 3.25, 5.25};
  constexpr int kRows[] = {0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3};
  // The bound of 16 keeps k inside both tables; k = 3 gives column 1.25, row 1, the start of the
  // first full row.
  for (size_t k = 0; k < t.size() && k < 16; ++k) grid.Place(t[k], kColumns[k], kRows[k]);
  grid.Place(Stock(), 8, 1);
  grid.Place(Waste(), 8, 2);
}

StackClass* FrayedCarpetClass::PileAt(int x, int y) const {
  std::vector<StackClass*> piles = Tableau();
  // Added before the stock so that it wins where the two overlap.
  piles.push_back(Waste());
  piles.push_back(Stock());
  return rules::PileAt(piles, x, y);
}
