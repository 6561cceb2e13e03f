#include "games/golf/KingsWayClass.h"

#include <algorithm>

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/Play.h"
#include "games/common/Rules.h"

using namespace golf;

DECKLANE_REGISTER_GAME(KingsWayClass, "King’s Way")

void KingsWayClass::Initialize() {
  gTable->InitializeStacks();
  for (StackClass** pile :
       {&tableau1, &tableau2, &tableau3, &tableau4, &tableau5, &tableau6, &tableau7, &tableau8})
    *pile = CreateColumn(QStringLiteral("Tableau: End cards available for play onto waste pile."), 0.15, true);
  for (StackClass** pile :
       {&reserve1, &reserve2, &reserve3, &reserve4, &reserve5, &reserve6, &reserve7, &reserve8})
    *pile = CreatePile(PlaceholderKind::Ace, QStringLiteral("Reserve: Holds 1 Ace."));
  stock = CreatePile(PlaceholderKind::Redeal, QStringLiteral("Stock: Deals 1 card to the waste pile. <REDEAL_TEXT> of 1 redeals left."));
  wastepile = CreatePile(PlaceholderKind::Cross, QStringLiteral("Waste: Builds upward or downward in alternate color."));
  invisibleHolder = CreatePile(PlaceholderKind::None, QString());
  SetStackPositions();
}

void KingsWayClass::SetStackPositions() {
  const int left = LeftMargin(8);
  for (int k = 0; k < 8; ++k) {
    Place(Tableau()[k], left, k, 0);
    Place(Reserves()[k], left, k, 3.35);
  }
  Place(stock, left, 3, 2.25);
  Place(wastepile, left, 4, 2.25);
  invisibleHolder->mPosX = invisibleHolder->mPosY = -10000;
}

void KingsWayClass::InitialDeal() {
  ClearPiles(Tableau());
  ClearPiles(Reserves());
  ClearPiles(std::array{stock, wastepile, invisibleHolder});
  static constexpr int kKingSuits[8] = {4, 3, 1, 2, 4, 3, 1, 2};
  for (int k = 0; k < 8; ++k) DealNamedCard(Tableau()[k], 13, kKingSuits[k]);
  for (StackClass* column : Tableau()) {
    DealFaceDown(column, 1);
    DealFaceUp(column, 4);
  }
  DealFaceUp(wastepile, 1);
  DealRest(stock);
  play::ShowStockCount(stock);
}

void KingsWayClass::SetDataAfterRestore() {
  play::ShowStockCount(stock);
  if (mExtraData >= 1) gTable->SetStackPlaceholder(stock, PlaceholderKind::None);
}

void KingsWayClass::MouseDown(int x, int y) {
  if (StackClass* pile = rules::PileAt(Tableau(), x, y)) return MouseDownTableau(x, y, pile);
  if (StackClass* pile = rules::PileAt(Reserves(), x, y)) return MouseDownReserve(x, y, pile);
  if (wastepile->IsPointInside(x, y)) return MouseDownWastepile(x, y, wastepile);
  if (stock->IsPointInside(x, y)) MouseDownStock(x, y, stock);
}

void KingsWayClass::MouseDownTableau(int x, int y, StackClass* pile) {
  // The King at the foot of a column never moves.
  if (!pile || pile->GetNumCards(kAllFaces) <= 1) return;
  CardClass* card = EndCardAt(pile, x, y);
  const CardClass* top = wastepile->mTopCard;
  if (!card || !top || card->IsSameColorAs(top) || !IsNeighbourNoWrap(top, card)) return;
  PlayCard(card, wastepile);
}

void KingsWayClass::MouseDownWastepile(int, int, StackClass*) {
  CardClass* ace = wastepile->mTopCard;
  if (!ace || ace->mRank != 1) return;
  const auto reserves = Reserves();
  const auto free = std::find_if(reserves.begin(), reserves.end(), [](StackClass* r) { return r->IsEmpty(); });
  if (free == reserves.end()) return;
  UndoSave();
  gTable->MoveCardToStackAnimated(ace, *free, kFaceUp);
  mMoves->AddMove();
}

void KingsWayClass::MouseDownReserve(int, int, StackClass* pile) {
  CardClass* ace = pile ? pile->mTopCard : nullptr;
  const CardClass* top = wastepile->mTopCard;
  if (!ace || !top || top->mRank != 2 || ace->IsSameColorAs(top)) return;
  UndoSave();
  gTable->MoveCardToStackAnimated(ace, wastepile, kFaceUp);
  mMoves->AddMove();
  CheckForWin();
}

void KingsWayClass::MouseDownStock(int, int, StackClass*) {
  if (!stock->IsEmpty()) {
    // A card turned from the stock is no move.
    UndoSave();
    gTable->MoveCardToStackAnimated(stock->mTopCard, wastepile, kFaceUp);
  } else if (!wastepile->IsEmpty()) {
    Redeal();
  }
  gTable->FlipBuffer();
  play::ShowStockCount(stock);
}

void KingsWayClass::Redeal() {
  if (!invisibleHolder->IsEmpty()) {
    gTable->ShowMessage(QStringLiteral("The stock can only be redealt once."), QString());
    return;
  }
  const auto reserves = Reserves();
  const auto aces = std::count_if(reserves.begin(), reserves.end(), [](StackClass* r) { return !r->IsEmpty(); });
  if (aces == 0) {
    gTable->ShowMessage(QStringLiteral("No Aces in reserve."),
                        QStringLiteral("The number of Aces in reserve determine the number of waste pile cards "
                                       "that can be redealt. Since there are no Aces in reserve, no cards can be "
                                       "redealt."));
    return;
  }
  UndoSave();
  gTable->RedealStackToStack(wastepile, invisibleHolder, kFaceDown);
  // The lowest waste cards, one per Ace in reserve, come back in their old order.
  for (long k = 0; k < aces && invisibleHolder->mTopCard; ++k) {
    CardClass* card = invisibleHolder->mTopCard;
    invisibleHolder->RemoveCard(card);
    stock->AddCard(card);
  }
  ++mExtraData;
  mMoves->AddMove();
  gTable->SetStackPlaceholder(stock, PlaceholderKind::None);
}

void KingsWayClass::CheckForWin() {
  const auto tableau = Tableau();
  if (!std::all_of(tableau.begin(), tableau.end(), [](StackClass* c) { return c->GetNumCards(kAllFaces) == 1; }))
    return;
  mWon = true;
  gTable->ShowWin();
}
