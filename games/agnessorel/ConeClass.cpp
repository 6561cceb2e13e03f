#include "games/agnessorel/ConeClass.h"

#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"

DECKLANE_REGISTER_GAME(ConeClass, "Cone")

ConeClass::ConeClass()
    : AgnesSorelGame(QStringLiteral("Cone"), {.foundations = 4,
                                              .home = Home::OnePerSuit,
                                              .reserves = 4,
                                              .dealt = {1, 2, 3, 4, 3, 2, 1},
                                              .build = rules::kDownAlternateCircular,
                                              .tableauFan = {.upY = 0.26}}) {}

// The reserves stand in the stock's column, the last on the stock's own place: it gets
// its card with the deal that empties the stock.
void ConeClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(8.5);
  grid.PlaceRow(Foundations(), 1.5, 0);
  grid.PlaceRow(Tableau(), 0, 1.1);
  grid.Place(Stock(), 7.5, 0);
  const double rows[] = {3.3, 2.2, 1.1, 0};
  for (size_t k = 0; k < Reserves().size(); ++k) grid.Place(Reserves()[k], 7.5, rows[k]);
}

// An empty reserve has no area but its corner, which on the stock's place would take a
// press meant for the stock.
StackClass* ConeClass::PileAt(int x, int y) const {
  StackClass* pile = AgnesSorelGame::PileAt(x, y);
  if (Is(pile, PileRole::Reserve) && pile->IsEmpty() && Stock()->IsPointInside(x, y)) return Stock();
  return pile;
}

// The deal that leaves four cards in the stock lays them on the reserves, in the same move.
void ConeClass::PressStock(StackClass* stock) {
  if (stock->IsEmpty()) return;
  DealToEach(stock, Tableau());
  if (stock->GetNumCards(kAllFaces) != static_cast<int>(Reserves().size())) return;
  for (StackClass* reserve : Reserves()) gTable->MoveCardToStackAnimated(stock->mTopCard, reserve, kFaceUp);
  gTable->FlipBuffer();
  ShowStatus();
}
