#include "games/canfield/Duchess.h"

#include "cards/DragStackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/canfield/CanfieldFamily.h"
#include "games/common/AutoPlay.h"
#include "games/common/Piles.h"
#include "games/common/Rules.h"
#include "games/common/StatusLine.h"

using namespace canfield;

DECKLANE_REGISTER_GAME(DuchessClass, "Duchess")

void DuchessClass::Initialize() {
  gTable->InitializeStacks();
  for (StackClass** pile : {&foundation1, &foundation2, &foundation3, &foundation4}) *pile = CreateFoundation(0);
  for (StackClass** pile : {&tableau1, &tableau2, &tableau3, &tableau4}) {
    *pile = CreatePile(0, QStringLiteral("Tableau: Builds downward in alternating color."));
    (*pile)->mFaceUpDisplaceY = 0.26;
  }
  for (StackClass** pile : {&reserve1, &reserve2, &reserve3, &reserve4}) {
    *pile = CreatePile(18, QStringLiteral("Reserve: Top card available for play."));
    (*pile)->mFaceUpDisplaceX = 0.2;
  }
  stock = CreatePile(17, QStringLiteral("Stock: Deals 1 card to the waste pile. <REDEAL_TEXT> of 1 redeals left."));
  wastepile = CreatePile(14, kWasteHelp);
  SetStackPositions();
}

void DuchessClass::SetStackPositions() {
  const int left = LeftMargin(8.5);
  const int cw = gTable->GetCardWidth();
  const auto foundations = Foundations();
  const auto tableau = Tableau();
  const auto reserves = Reserves();
  constexpr double kReserveRows[] = {0, 1.1, 2.2, 3.3};
  for (int k = 0; k < 4; ++k) {
    foundations[k]->mPosX = tableau[k]->mPosX = left + (k + 2) * cw;
    foundations[k]->mPosY = 5;
    tableau[k]->mPosY = RowY(1.1);
    reserves[k]->mPosX = left;
    reserves[k]->mPosY = RowY(kReserveRows[k]);
  }
  stock->mPosX = ColumnX(left, 7.5);
  wastepile->mPosX = ColumnX(left, 6.5);
  stock->mPosY = wastepile->mPosY = RowY(1.1);
}

void DuchessClass::InitialDeal() {
  ClearPiles(Foundations());
  ClearPiles(Tableau());
  ClearPiles(Reserves());
  ClearPiles(std::array{stock, wastepile});
  for (StackClass* pile : Reserves()) DealFaceUp(pile, 3);
  for (StackClass* pile : Tableau()) DealFaceUp(pile, 1);
  DealRestToStock(stock);
  play::ShowStockCount(stock);
  mExtraData = 0;
}

void DuchessClass::SetFoundationPlaceholders() { SetBaseRankPlaceholders(Foundations()); }

void DuchessClass::SetDataAfterRestore() {
  play::ShowStockCount(stock);
  if (!foundation1->IsEmpty()) SetFoundationPlaceholders();
  if (mExtraData >= 1) gTable->SetStackPlaceholderFromRank(stock, 18);
}

void DuchessClass::ShowFirstMoveWarning() {
  gTable->ShowMessage(QStringLiteral("The first card played must be from a reserve fan onto a foundation."), QString());
}

bool DuchessClass::IsOpeningState() const { return AllEmpty(Foundations()); }

void DuchessClass::MouseDown(int x, int y) {
  if (StackClass* pile = play::PileAt(Tableau(), x, y)) return MouseDownTableau(x, y, pile);
  if (StackClass* pile = play::PileAt(Reserves(), x, y)) return MouseDownReserve(x, y, pile);
  if (stock->IsPointInside(x, y)) return MouseDownStock(x, y, stock);
  if (wastepile->IsPointInside(x, y)) MouseDownWastepile(x, y, wastepile);
}

void DuchessClass::MouseDownTableau(int x, int y, StackClass* pile) {
  if (CardClass* card = EndCardAt(pile, x, y, QString())) gTable->SelectCard(card);
}

void DuchessClass::MouseDownReserve(int x, int y, StackClass* pile) { PressTopCardAt(pile, x, y); }

void DuchessClass::MouseDownWastepile(int, int, StackClass* pile) { PressTopCard(pile); }

void DuchessClass::MouseDownStock(int, int, StackClass*) {
  if (IsOpeningState()) return ShowFirstMoveWarning();
  if (!stock->IsEmpty()) {
    UndoSave();
    gTable->MoveCardToStackAnimated(stock->mTopCard, wastepile, kFaceUp);
    mMoves->AddMove();
  } else if (!wastepile->IsEmpty()) {
    if (mExtraData >= 1) {
      gTable->ShowMessage(kRedealOnce, QString());
    } else {
      UndoSave();
      gTable->RedealStackToStack(wastepile, stock, kFaceDown);
      ++mExtraData;
      if (mExtraData >= 1) gTable->SetStackPlaceholderFromRank(stock, 18);
    }
  }
  gTable->FlipBuffer();
  play::ShowStockCount(stock);
}

void DuchessClass::MouseUp(int x, int y) {
  const auto tableau = Tableau();
  const auto foundations = Foundations();
  rules::DropOnOverlappedPiles([&](StackClass* pile) {
    if (Contains(tableau, pile)) return MouseUpTableau(x, y, pile);
    if (Contains(foundations, pile)) return MouseUpFoundation(x, y, pile);
    return false;
  });
}

bool DuchessClass::MouseUpTableau(int, int, StackClass* pile) {
  if (IsOpeningState()) {
    ShowFirstMoveWarning();
    return true;
  }
  DragStackClass* drag = gTable->mDragStack.get();
  if (!pile || !drag || pile == drag->mStackFrom) return false;
  if (pile->IsEmpty()) {
    const bool fromReserve = Contains(Reserves(), drag->mStackFrom);
    if (fromReserve || (drag->mStackFrom == wastepile && AllEmpty(Reserves()))) {
      UndoSave();
      gTable->MoveSelectedCardTo(pile);
      mMoves->AddMove();
    } else {
      // Keep the cards painted where they were let go while the message shows.
      gTable->FlipBuffer();
      drag->Draw();
      gTable->ShowMessage(
          QStringLiteral("Empty tableau spaces can be filled only from the reserve, or waste pile if the reserve is empty."),
          QString());
    }
    return true;
  }
  if (!rules::DownAlternateCircular(pile->mTopCard, drag->mBottomCard)) return false;
  UndoSave();
  gTable->MoveSelectedCardTo(pile);
  mMoves->AddMove();
  return true;
}

bool DuchessClass::MouseUpFoundation(int, int, StackClass* pile) {
  DragStackClass* drag = gTable->mDragStack.get();
  if (!pile || !drag || drag->GetNumCards(kAllFaces) > 1) return false;
  if (pile->IsEmpty() && IsOpeningState()) {
    if (!Contains(Reserves(), drag->mStackFrom)) {
      ShowFirstMoveWarning();
      return true;
    }
    // The first foundation card always starts the first foundation and fixes the base rank.
    UndoSave();
    gTable->MoveSelectedCardTo(foundation1);
    mMoves->AddMove();
    SetFoundationPlaceholders();
    for (StackClass* f : Foundations()) f->Draw();
    mScore->AddCard();
    return true;
  }
  const bool wasEmpty = pile->IsEmpty();
  if (!FoundationTakes(pile, drag->mBottomCard, BaseRank(foundation1))) return false;
  UndoSave();
  gTable->MoveSelectedCardTo(pile);
  mMoves->AddMove();
  mScore->AddCard();
  if (!wasEmpty) CheckForWin();
  return true;
}

void DuchessClass::MouseDoubleClick(int x, int y) {
  StackClass* pile = play::PileAt(std::array{tableau1, tableau2, tableau3, tableau4, reserve1, reserve2, reserve3,
                                       reserve4, wastepile},
                            x, y);
  play::OfferCardForAutoPlay(*this, pile ? pile->mTopCard : nullptr);
  CheckForWin();
}

bool DuchessClass::CheckCardForAutoPlay(CardClass* card) {
  if (!card || card->mNextCard || card->mFace != kFaceUp) return false;
  const bool first = IsOpeningState();
  StackClass* target = nullptr;
  if (first) {
    if (!Contains(Reserves(), card->GetStack())) {
      ShowFirstMoveWarning();
      return false;
    }
    target = foundation1;
  } else {
    target = BaseRankTarget(Foundations(), card, BaseRank(foundation1));
    if (!target) return false;
  }
  MoveToFoundation(*this, card, target);
  if (first) {
    SetFoundationPlaceholders();
    for (StackClass* f : Foundations()) f->Draw();
  }
  gTable->FlipBuffer();
  return true;
}

void DuchessClass::AutoPlay() {
  // Automatic play never chooses the base rank.
  if (IsOpeningState()) return Start();
  play::RunAutoPlayPasses(*this, [this] {
    return std::array{tableau1->mTopCard, tableau2->mTopCard, tableau3->mTopCard, tableau4->mTopCard,
                      reserve1->mTopCard, reserve2->mTopCard, reserve3->mTopCard, reserve4->mTopCard,
                      wastepile->mTopCard};
  });
  Start();
  CheckForWin();
}

void DuchessClass::CheckForWin() {
  for (StackClass* f : Foundations())
    if (f->GetNumCards(kAllFaces) != 13) return;
  mWon = true;
  gTable->ShowWin();
}
