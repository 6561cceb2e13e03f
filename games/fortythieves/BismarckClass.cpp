#include "games/fortythieves/BismarckClass.h"

#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"

DECKLANE_REGISTER_GAME(BismarckClass, "Bismarck")

BismarckClass::BismarckClass()
    : FortyThievesGame(QStringLiteral("Bismarck"),
                       {.columns = 12, .build = rules::kDownInSuit, .liftsRuns = true, .redeals = 1}) {}

void BismarckClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(12);
  grid.PlaceRow(Foundations(), 0, 0);
  grid.Place(Waste(), 10, 0);
  grid.Place(Stock(), 11, 0);
  grid.PlaceRow(Tableau(), 0, 1.1);
}

bool BismarckClass::FillsSpace(const StackClass* /*pile*/, const CardClass* /*moving*/, int count) const {
  return count == 2;
}

// Any other number of cards let go over an empty column ends the drop with the reason.
bool BismarckClass::Drop(StackClass* pile) {
  const DragStackClass* drag = play::DraggedCards();
  if (!drag || pile == drag->mStackFrom || !Is(pile, PileRole::Tableau) || !pile->IsEmpty() ||
      FillsSpace(pile, drag->mBottomCard, drag->GetNumCards(kAllFaces)))
    return FortyThievesGame::Drop(pile);
  gTable->ShowMessage(QStringLiteral("Empty tableau spaces must be filled with sequences of two cards."), QString());
  return true;
}
