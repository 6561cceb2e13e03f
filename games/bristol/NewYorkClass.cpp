/*
 * Sets BristolGame up with a base card, an open stock and limited filling of spaces, and places
 * the piles. Eight tableau cards and the base card leave 95 of the 104 cards for the stock.
 */
#include "games/bristol/NewYorkClass.h"

#include "engine/GameFactory.h"
#include "games/common/CardGrid.h"

DECKLANE_REGISTER_GAME(NewYorkClass, "New York")

NewYorkClass::NewYorkClass()
    : BristolGame(QStringLiteral("New York"), {.foundations = 8,
                                               .foundationBuild = rules::kUpInSuitCircular,
                                               .baseCard = true,
                                               .build = rules::kDownAlternateCircular,
                                               .spaces = Spaces::StockOrWaste,
                                               .openStock = true,
                                               .wastes = 3}) {}

void NewYorkClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(9.5);
  grid.PlaceRow(Foundations(), 0, 0);
  grid.PlaceRow(Tableau(), 0, 1.1);
  grid.Place(Stock(), 8.5, 0);
  // The waste piles touch, one card height apart, the first level with the tableau.
  constexpr double kWasteRows[] = {1.1, 2.1, 3.1};
  // Counts along kWasteRows in step with the waste piles, so the array needs a row for each: a
  // larger wastes value needs more rows here.
  int k = 0;
  for (StackClass* waste : PilesOf(PileRole::Waste)) grid.Place(waste, 8.5, kWasteRows[k++]);
}
