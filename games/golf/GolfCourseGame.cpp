/*
 * Declares, lays out and deals the seven-column course that the concrete games vary through
 * Setup's help word and hole rule.
 */
#include "games/golf/GolfCourseGame.h"

#include "games/common/CardGrid.h"
#include "games/common/Play.h"

GolfCourseGame::GolfCourseGame(QString name, const Setup& setup) : FairwayGame(std::move(name), setup.hole) {
  // Created in this order, which fixes the stack IDs saved games record.
  Declare(Fairway(7, QLatin1String(setup.columns) + QStringLiteral(": End cards available for play into golf hole.")));
  Declare({.role = PileRole::Stock, .help = QStringLiteral("Stock: Deals 1 card to the golf hole. No redeals.")});
  Declare(GolfHoles(1));
}

void GolfCourseGame::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(7);
  grid.PlaceRow(Tableau(), 0, 0);
  grid.Place(Stock(), 0, 2.2);
  grid.Place(Waste(), 3, 2.2);
  // Does nothing unless a subclass declares a cell; the first one lands in column 6, the last of
  // seven.
  grid.PlaceRow(Cells(), 6, 2.2);
}

void GolfCourseGame::InitialDeal() {
  ClearPiles();
  for (StackClass* column : Tableau()) play::DealFaceUp(column, 5);
  play::DealFaceUp(Waste(), 1);
  // Comes last because it empties the deck: 7 x 5 + 1 = 36 cards go out first, leaving 16 of 52.
  play::DealRest(Stock());
  ShowStatus();
}
