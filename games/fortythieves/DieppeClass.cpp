#include "games/fortythieves/DieppeClass.h"

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/GameMovesClass.h"
#include "engine/TableClass.h"
#include "games/common/Rules.h"

DECKLANE_REGISTER_GAME(DieppeClass, "Dieppe")

const QString DieppeClass::kStockColumnsHelp = QStringLiteral("Stock: Thrice deals 1 card to each tableau column.");

DieppeClass::DieppeClass()
    : FortyThievesFamilyGame(QStringLiteral("Dieppe"),
                             {.columns = 8,
                              .tableauHelp = QStringLiteral("Tableau: Builds downward regardless of suit or color."),
                              .fanWaste = false,
                              .stockHelp = kStockColumnsHelp,
                              .dealt = 0,
                              .dealtFaceDown = 0}) {}

// Of the two Aces of a suit, the one nearer the top of the deck goes to the left foundation.
void DieppeClass::InitialDeal() {
  ClearPiles();
  const auto foundations = Foundations();
  const int suits[] = {4, 3, 1, 2};
  for (size_t k = 0; k < foundations.size(); ++k) {
    CardClass* ace = gTable->mDeck->DrawCard(1, suits[k % 4]);
    if (!ace) continue;
    foundations[k]->AddCard(ace);
    ace->mFace = kFaceUp;
  }
  DealRestToStock();
  ShowStockCount();
  mExtraData = 0;
}

void DieppeClass::SetDataAfterRestore() {
  ShowStockCount();
  if (mExtraData >= kColumnDeals) stock->mHelpText = kStockHelp;
}

// A column deal is one move however many cards it lays.
void DieppeClass::MouseDownStock(int /*x*/, int /*y*/, StackClass* pile) {
  if (pile->IsEmpty()) return;
  UndoSave();
  if (mExtraData < kColumnDeals) {
    for (StackClass* column : Tableaux()) gTable->MoveCardToStackAnimated(pile->mTopCard, column, kFaceUp);
    mMoves->AddMove();
    if (++mExtraData >= kColumnDeals) pile->mHelpText = kStockHelp;
  } else {
    gTable->MoveCardToStackAnimated(pile->mTopCard, wastepile, kFaceUp);
    mMoves->AddMove();
  }
  gTable->FlipBuffer();
  ShowStockCount();
}

bool DieppeClass::CanLift(const StackClass* /*pile*/, const CardClass* card) const {
  return rules::IsRunDownAnySuit(card);
}

// Nothing goes on a column before the stock's third column deal.
bool DieppeClass::ColumnTakes(const StackClass* pile, const CardClass* moving) const {
  if (mExtraData < kColumnDeals) return false;
  return pile->IsEmpty() || rules::DownAnySuit(pile->mTopCard, moving);
}
