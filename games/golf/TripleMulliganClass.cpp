/*
 * Sets up twelve columns, three one-card mulligans and a single hole, and leaves the play itself
 * to FairwayGame.
 */
#include "games/golf/TripleMulliganClass.h"

#include "engine/GameFactory.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"

DECKLANE_REGISTER_GAME(TripleMulliganClass, "Triple Mulligan")

TripleMulliganClass::TripleMulliganClass() : FairwayGame(QStringLiteral("Triple Mulligan")) {
  // Created in this order, which fixes the stack IDs saved games record.
  Declare(Fairway(12, QStringLiteral("Fairway: End cards available for play into golf hole.")));
  Declare({.role = PileRole::Reserve, .count = 3, .help = kMulliganHelp});
  Declare(GolfHoles(1));
}

void TripleMulliganClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(12);
  grid.PlaceRow(Tableau(), 0, 0);
  grid.PlaceRow(Reserves(), 0, 2.5);
  // Centres the hole: one card at 5.5 leaves 5.5 card widths on either side of twelve.
  grid.Place(Waste(), 5.5, 2.5);
}

void TripleMulliganClass::InitialDeal() {
  ClearPiles();
  play::DealFaceUp(Waste(), 1);
  for (StackClass* mulligan : Reserves()) play::DealFaceUp(mulligan, 1);
  // Uses up a 52-card deck: 1 + 3 + 12 x 4 = 52, so no stock is needed.
  for (StackClass* column : Tableau()) play::DealFaceUp(column, 4);
}
