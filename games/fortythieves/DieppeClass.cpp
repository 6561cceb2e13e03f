#include "games/fortythieves/DieppeClass.h"

#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "games/common/Texts.h"

DECKLANE_REGISTER_GAME(DieppeClass, "Dieppe")

const QString DieppeClass::kStockColumnsHelp = QStringLiteral("Stock: Thrice deals 1 card to each tableau column.");

// Of the two Aces of a suit, the one nearer the top of the deck goes to the left foundation.
DieppeClass::DieppeClass()
    : FortyThievesGame(QStringLiteral("Dieppe"), {.columns = 8,
                                                  .build = rules::kDownAnySuit,
                                                  .liftsRuns = true,
                                                  .stockHelp = kStockColumnsHelp,
                                                  .aces = {4, 3, 1, 2, 4, 3, 1, 2},
                                                  .dealt = 0}) {}

void DieppeClass::InitialDeal() {
  FortyThievesGame::InitialDeal();
  mExtraData = 0;
}

void DieppeClass::SetDataAfterRestore() {
  FortyThievesGame::SetDataAfterRestore();
  if (mExtraData >= kColumnDeals) Stock()->mHelpText = texts::kStockNoRedeals;
}

// A column deal is one move however many cards it lays.
void DieppeClass::PressStock(StackClass* stock) {
  if (mExtraData >= kColumnDeals || stock->IsEmpty()) return FortyThievesGame::PressStock(stock);
  DealToEach(stock, Tableau());
  if (++mExtraData >= kColumnDeals) stock->mHelpText = texts::kStockNoRedeals;
}

// Nothing goes on a column before the stock's third column deal.
bool DieppeClass::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (Is(pile, PileRole::Tableau) && mExtraData < kColumnDeals) return false;
  return FortyThievesGame::Takes(pile, moving, count);
}
