#include "games/canfield/Chameleon.h"

#include "cards/DragStackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/canfield/CanfieldFamily.h"
#include "games/common/AutoPlay.h"
#include "games/common/Piles.h"
#include "games/common/Rules.h"
#include "games/common/StatusLine.h"

using namespace canfield;

DECKLANE_REGISTER_GAME(ChameleonClass, "Chameleon")

void ChameleonClass::Initialize() {
  gTable->InitializeStacks();
  foundation1 = CreateFoundation(1);
  foundation2 = CreateFoundation(1);
  foundation3 = CreateFoundation(1);
  foundation4 = CreateFoundation(1);
  for (StackClass** pile : {&tableau1, &tableau2, &tableau3}) {
    *pile = CreatePile(0, QStringLiteral("Tableau: Builds downward regardless of suit or color."));
    (*pile)->mFaceUpDisplaceY = 0.26;
    (*pile)->mFaceDownDisplaceY = 0.07;
    (*pile)->mAutoFlip = true;
  }
  reserve = CreatePile(16, QStringLiteral("Reserve: No building. Top card available for play."));
  reserve->mFaceUpDisplaceY = 0.07;
  reserve->mFaceDownDisplaceY = 0.07;
  reserve->mAutoFlip = true;
  stock = CreatePile(18, QStringLiteral("Stock: Deals 1 card to the waste pile. No redeals."));
  wastepile = CreatePile(14, kWasteHelp);
  SetStackPositions();
}

void ChameleonClass::SetStackPositions() {
  const int left = LeftMargin(6.5);
  const int cw = gTable->GetCardWidth();
  const int second = RowY(1.1);
  const auto foundations = Foundations();
  for (int k = 0; k < 4; ++k) {
    foundations[k]->mPosX = left + k * cw;
    foundations[k]->mPosY = 5;
  }
  const auto tableau = Tableau();
  for (int k = 0; k < 3; ++k) {
    tableau[k]->mPosX = left + (k + 1) * cw;
    tableau[k]->mPosY = second;
  }
  wastepile->mPosX = ColumnX(left, 4.5);
  wastepile->mPosY = 5;
  stock->mPosX = reserve->mPosX = ColumnX(left, 5.5);
  stock->mPosY = 5;
  reserve->mPosY = second;
}

void ChameleonClass::InitialDeal() {
  ClearPiles(std::array{foundation1, foundation2, foundation3, foundation4, tableau1, tableau2, tableau3, reserve,
                        stock, wastepile});
  DealFaceDown(reserve, 12);
  if (reserve->mTopCard) reserve->mTopCard->mFace = kFaceUp;
  for (StackClass* pile : Tableau()) DealFaceUp(pile, 1);
  DealFaceUp(foundation1, 1);
  SetFoundationPlaceholders();
  DealRestToStock(stock);
  play::ShowStockCount(stock);
}

void ChameleonClass::SetFoundationPlaceholders() { SetBaseRankPlaceholders(Foundations()); }

void ChameleonClass::SetDataAfterRestore() {
  play::ShowStockCount(stock);
  SetFoundationPlaceholders();
}

void ChameleonClass::MouseDown(int x, int y) {
  if (StackClass* pile = play::PileAt(Tableau(), x, y)) return MouseDownTableau(x, y, pile);
  if (reserve->IsPointInside(x, y)) return MouseDownReserve(x, y, reserve);
  if (stock->IsPointInside(x, y)) return MouseDownStock(x, y, stock);
  if (wastepile->IsPointInside(x, y)) MouseDownWastepile(x, y, wastepile);
}

// Every tableau pile is a descending run, so any card may be lifted with those above it.
void ChameleonClass::MouseDownTableau(int x, int y, StackClass* pile) {
  if (CardClass* card = pile->GetCardFromPoint(x, y)) gTable->SelectCard(card);
}

void ChameleonClass::MouseDownReserve(int x, int y, StackClass* pile) { PressTopCardAt(pile, x, y); }

void ChameleonClass::MouseDownWastepile(int, int, StackClass* pile) { PressTopCard(pile); }

void ChameleonClass::MouseDownStock(int, int, StackClass*) {
  if (stock->IsEmpty()) return;
  UndoSave();
  gTable->MoveCardToStackAnimated(stock->mTopCard, wastepile, kFaceUp);
  mMoves->AddMove();
  gTable->FlipBuffer();
  play::ShowStockCount(stock);
}

void ChameleonClass::MouseUp(int x, int y) {
  const auto tableau = Tableau();
  const auto foundations = Foundations();
  rules::DropOnOverlappedPiles([&](StackClass* pile) {
    if (Contains(tableau, pile)) return MouseUpTableau(x, y, pile);
    if (Contains(foundations, pile)) return MouseUpFoundation(x, y, pile);
    return false;
  });
}

bool ChameleonClass::MouseUpTableau(int, int, StackClass* pile) {
  DragStackClass* drag = gTable->mDragStack.get();
  if (!pile || !drag || pile == drag->mStackFrom) return false;
  if (pile->IsEmpty()) {
    if (reserve->IsEmpty() && drag->mStackFrom == wastepile) {
      UndoSave();
      gTable->MoveSelectedCardTo(pile);
      mMoves->AddMove();
    } else {
      gTable->ShowMessage(kFillFromWaste, QString());
    }
    return true;
  }
  if (!pile->mTopCard->IsConsecutiveHigherThan(drag->mBottomCard)) return false;
  UndoSave();
  gTable->MoveSelectedCardTo(pile);
  pile->Draw();
  mMoves->AddMove();
  CheckForTableauSpaces();
  return true;
}

bool ChameleonClass::MouseUpFoundation(int, int, StackClass* pile) {
  DragStackClass* drag = gTable->mDragStack.get();
  if (!pile || !drag || drag->GetNumCards(kAllFaces) > 1) return false;
  const bool wasEmpty = pile->IsEmpty();
  if (!FoundationTakes(pile, drag->mBottomCard, BaseRank(foundation1))) return false;
  UndoSave();
  gTable->MoveSelectedCardTo(pile);
  pile->Draw();
  mMoves->AddMove();
  mScore->AddCard();
  CheckForTableauSpaces();
  if (!wasEmpty) CheckForWin();
  return true;
}

void ChameleonClass::MouseDoubleClick(int x, int y) {
  StackClass* pile = play::PileAt(std::array{tableau1, tableau2, tableau3, reserve, wastepile}, x, y);
  play::OfferCardForAutoPlay(*this, pile ? pile->mTopCard : nullptr);
  CheckForWin();
}

bool ChameleonClass::CheckCardForAutoPlay(CardClass* card) {
  if (!card || card->mNextCard || card->mFace != kFaceUp) return false;
  StackClass* target = BaseRankTarget(Foundations(), card, BaseRank(foundation1));
  if (!target) return false;
  MoveToFoundation(*this, card, target);
  gTable->FlipBuffer();
  CheckForTableauSpaces();
  return true;
}

void ChameleonClass::AutoPlay() {
  play::RunAutoPlayPasses(*this, [this] {
    return std::array{tableau1->mTopCard, tableau2->mTopCard, tableau3->mTopCard, reserve->mTopCard,
                      wastepile->mTopCard};
  });
  Start();
  CheckForWin();
}

void ChameleonClass::CheckForTableauSpaces() { RefillFromReserve(Tableau(), reserve); }

void ChameleonClass::CheckForWin() {
  if (AllEmpty(std::array{stock, wastepile, tableau1, tableau2, tableau3, reserve})) {
    mWon = true;
    gTable->ShowWin();
  }
}
