#include "games/fortythieves/DieppeClass.h"

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/GameMovesClass.h"
#include "engine/TableClass.h"
#include "games/common/Play.h"

DECKLANE_REGISTER_GAME(DieppeClass, "Dieppe")

const QString DieppeClass::kStockColumnsHelp = QStringLiteral("Stock: Thrice deals 1 card to each tableau column.");

DieppeClass::DieppeClass()
    : FortyThievesGame(QStringLiteral("Dieppe"),
                       {.columns = 8,
                        .build = rules::kDownAnySuit,
                        .liftsRuns = true,
                        .stockHelp = kStockColumnsHelp,
                        .dealt = 0}) {}

// Of the two Aces of a suit, the one nearer the top of the deck goes to the left foundation.
void DieppeClass::InitialDeal() {
  ClearPiles();
  const int suits[] = {4, 3, 1, 2};
  for (size_t k = 0; k < Foundations().size(); ++k) play::DealNamedCard(Foundations()[k], 1, suits[k % 4]);
  play::DealRest(Stock());
  ShowStatus();
  mExtraData = 0;
}

void DieppeClass::SetDataAfterRestore() {
  FortyThievesGame::SetDataAfterRestore();
  if (mExtraData >= kColumnDeals) Stock()->mHelpText = kStockHelp;
}

// A column deal is one move however many cards it lays.
void DieppeClass::PressStock(StackClass* stock) {
  if (mExtraData >= kColumnDeals || stock->IsEmpty()) return FortyThievesGame::PressStock(stock);
  UndoSave();
  for (StackClass* column : Tableau()) gTable->MoveCardToStackAnimated(stock->mTopCard, column, kFaceUp);
  mMoves->AddMove();
  if (++mExtraData >= kColumnDeals) stock->mHelpText = kStockHelp;
  gTable->FlipBuffer();
  ShowStatus();
}

// Nothing goes on a column before the stock's third column deal.
bool DieppeClass::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (Is(pile, PileRole::Tableau) && mExtraData < kColumnDeals) return false;
  return FortyThievesGame::Takes(pile, moving, count);
}
