#include "games/windmill/OddAndEvenClass.h"

#include "engine/GameFactory.h"
#include "games/common/CardGrid.h"

DECKLANE_REGISTER_GAME(OddAndEvenClass, "Odd and Even")

OddAndEvenClass::OddAndEvenClass()
    : WindmillGame(QStringLiteral("Odd and Even"),
                   {.redeals = 1, .stockHelp = QStringLiteral("Stock: Deals 1 card to the waste pile. 1 redeal.")}) {
  const int left = Declare(FoundationRow(4, rules::kUpByTwosInSuitCircular));
  mSides.SetGroups(left, Declare(FoundationRow(4, rules::kUpByTwosInSuitCircular, PlaceholderKind::Two)));
  Declare(OneCardTableau(9));
  DeclareStockAndWaste();
}

void OddAndEvenClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(8.5);
  grid.PlaceColumn(LeftFoundations(), 0, 0);
  grid.PlaceColumn(RightFoundations(), 5, 0);
  const rules::Piles tableau = Tableau();
  for (size_t row = 0; row < 3; ++row) grid.PlaceRow(tableau.subspan(row * 3, 3), 1.5, 0.5 + static_cast<double>(row));
  grid.Place(Waste(), 6.5, 1.5);
  grid.Place(Stock(), 7.5, 1.5);
}

// A full foundation takes nothing more, though its build would go on round the ranks.
bool OddAndEvenClass::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (!Is(pile, PileRole::Foundation)) return WindmillGame::Takes(pile, moving, count);
  return count == 1 && mSides.Takes(pile, moving);
}

// Each suit begins one pile on each side; its second Ace or Two is told where to go.
bool OddAndEvenClass::Drop(StackClass* pile) {
  return mSides.RefuseDroppedSecondFirstCard(pile) || WindmillGame::Drop(pile);
}
