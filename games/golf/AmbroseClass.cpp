#include "games/golf/AmbroseClass.h"

#include "engine/GameFactory.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"

DECKLANE_REGISTER_GAME(AmbroseClass, "Ambrose")

AmbroseClass::AmbroseClass() : FairwayGame(QStringLiteral("Ambrose")) {
  // Created in this order, which fixes the stack IDs saved games record.
  Declare(Fairway(8, QStringLiteral("Fairway: End cards available for play into golf holes.")));
  Declare({.role = PileRole::Reserve, .count = 2, .help = kMulliganHelp, .fan = {.downX = 0.1}});
  Declare(GolfHoles(2));
}

void AmbroseClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(8);
  grid.PlaceRow(Tableau(), 0, 0);
  grid.Place(Reserves()[0], 1.5, 2.5);
  grid.PlaceRow(Holes(), 3, 2.5);
  grid.Place(Reserves()[1], 5.5, 2.5);
}

// The two end columns get five cards, the six between them six.
void AmbroseClass::InitialDeal() {
  ClearPiles();
  for (StackClass* column : Tableau())
    play::DealFaceUp(column, column == Tableau().front() || column == Tableau().back() ? 5 : 6);
  for (StackClass* hole : Holes()) play::DealFaceUp(hole, 1);
  for (StackClass* mulligan : Reserves()) play::DealFaceDown(mulligan, 2);
}
