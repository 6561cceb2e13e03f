#include "games/golf/BlackHoleClass.h"

#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"

DECKLANE_REGISTER_GAME(BlackHoleClass, "Black Hole")

BlackHoleClass::BlackHoleClass() : FairwayGame(QStringLiteral("Black Hole")) {
  // Created in this order, which fixes the stack IDs saved games record.
  Declare({.role = PileRole::Tableau,
           .count = 17,
           .help = QStringLiteral("Tableau: End cards available for play into black hole."),
           .fan = {.upX = 0.19}});
  Declare({.role = PileRole::Waste, .placeholder = PlaceholderKind::Blank, .help = mHole.Help("Black Hole")});
}

void BlackHoleClass::SetStackPositions() {
  // Two rows of six fans, then five set half a step in under the gaps, and the hole.
  static constexpr double kSpots[17][2] = {{0, 0},     {1.5, 0},    {3, 0},      {4.5, 0},    {6, 0},   {7.5, 0},
                                           {0, 1.1},   {1.5, 1.1},  {3, 1.1},    {4.5, 1.1},  {6, 1.1}, {7.5, 1.1},
                                           {0.75, 2.2}, {2.25, 2.2}, {3.75, 2.2}, {5.25, 2.2}, {6.75, 2.2}};
  const CardGrid grid = CardGrid::Centred(9);
  for (size_t k = 0; k < Tableau().size(); ++k) grid.Place(Tableau()[k], kSpots[k][0], kSpots[k][1]);
  grid.Place(Waste(), 3.95, 3.4);
}

// The black hole starts on the Ace of spades. It is won once every card is in it, that
// is when the fans are empty.
void BlackHoleClass::InitialDeal() {
  ClearPiles();
  play::DealNamedCard(Waste(), 1, 4);
  for (StackClass* fan : Tableau()) play::DealFaceUp(fan, 3);
}

CardClass* BlackHoleClass::PressedCard(StackClass* pile, int, int) const { return pile->mTopCard; }
