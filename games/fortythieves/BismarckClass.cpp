#include "games/fortythieves/BismarckClass.h"

#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/Play.h"

DECKLANE_REGISTER_GAME(BismarckClass, "Bismarck")

// The foundations over the first eight columns, the waste pile and the stock over the
// last two.
BismarckClass::BismarckClass()
    : FortyThievesGame(QStringLiteral("Bismarck"), {.columns = 12,
                                                    .build = rules::kDownInSuit,
                                                    .liftsRuns = true,
                                                    .redeals = 1,
                                                    .topRow = TopRow{.foundations = 0}}) {}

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
