#include "games/canfield/AmericanToad.h"

#include "cards/DragStackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/canfield/CanfieldFamily.h"
#include "games/common/AutoPlay.h"
#include "games/common/Piles.h"
#include "games/common/Rules.h"
#include "games/common/StatusLine.h"

using namespace canfield;

DECKLANE_REGISTER_GAME(AmericanToadClass, "American Toad")

void AmericanToadClass::Initialize() {
  gTable->InitializeStacks();
  for (StackClass** pile : {&foundation1, &foundation2, &foundation3, &foundation4, &foundation5, &foundation6,
                            &foundation7, &foundation8})
    *pile = CreateFoundation(1);
  // tableau5 before tableau6: the order fixes the stack IDs that saved games record.
  for (StackClass** pile :
       {&tableau1, &tableau2, &tableau3, &tableau4, &tableau5, &tableau6, &tableau7, &tableau8}) {
    *pile = CreatePile(0, QStringLiteral("Tableau: Builds downward in suit."));
    (*pile)->mFaceUpDisplaceY = 0.26;
    (*pile)->mFaceDownDisplaceY = 0.07;
    (*pile)->mAutoFlip = true;
  }
  reserve = CreatePile(18, QStringLiteral("Reserve: No building. Top card available for play."));
  reserve->mFaceUpDisplaceX = 0.2;
  reserve->mAutoFlip = true;
  stock = CreatePile(17, QStringLiteral("Stock: Deals 1 card to the waste pile. <REDEAL_TEXT> of 1 redeals left."));
  wastepile = CreatePile(14, kWasteHelp);
  SetStackPositions();
}

void AmericanToadClass::SetStackPositions() {
  const int left = LeftMargin(8);
  const int cw = gTable->GetCardWidth();
  reserve->mPosX = left;
  reserve->mPosY = 5;
  wastepile->mPosX = left + 6 * cw;
  wastepile->mPosY = 5;
  stock->mPosX = left + 7 * cw;
  stock->mPosY = 5;
  const auto foundations = Foundations();
  const auto tableau = Tableau();
  for (int n = 0; n < 8; ++n) {
    foundations[n]->mPosX = tableau[n]->mPosX = left + n * cw;
    foundations[n]->mPosY = RowY(1.1);
    tableau[n]->mPosY = RowY(2.2);
  }
}

void AmericanToadClass::InitialDeal() {
  ClearPiles(Foundations());
  ClearPiles(Tableau());
  ClearPiles(std::array{reserve, stock, wastepile});
  DealFaceUp(reserve, 20);
  for (StackClass* pile : Tableau()) DealFaceUp(pile, 1);
  DealFaceUp(foundation1, 1);
  SetFoundationPlaceholders();
  DealRestToStock(stock);
  play::ShowStockCount(stock);
  mExtraData = 0;
}

void AmericanToadClass::SetFoundationPlaceholders() { SetBaseRankPlaceholders(Foundations()); }

void AmericanToadClass::SetDataAfterRestore() {
  play::ShowStockCount(stock);
  SetFoundationPlaceholders();
  if (mExtraData >= 1) gTable->SetStackPlaceholderFromRank(stock, 18);
}

void AmericanToadClass::MouseDown(int x, int y) {
  if (StackClass* pile = play::PileAt(Tableau(), x, y)) return MouseDownTableau(x, y, pile);
  if (reserve->IsPointInside(x, y)) return MouseDownReserve(x, y, reserve);
  if (stock->IsPointInside(x, y)) return MouseDownStock(x, y, stock);
  if (wastepile->IsPointInside(x, y)) MouseDownWastepile(x, y, wastepile);
}

void AmericanToadClass::MouseDownTableau(int x, int y, StackClass* pile) {
  CardClass* card = EndCardAt(pile, x, y, kEndCardOnly);
  if (!card) return;
  if (card->mFace == kFaceUp)
    gTable->SelectCard(card);
  else if (card == pile->mTopCard)
    card->mFace = kFaceUp;
}

void AmericanToadClass::MouseDownReserve(int x, int y, StackClass* pile) { PressTopCardAt(pile, x, y); }

void AmericanToadClass::MouseDownWastepile(int, int, StackClass* pile) { PressTopCard(pile); }

void AmericanToadClass::MouseDownStock(int, int, StackClass*) {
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

void AmericanToadClass::MouseUp(int x, int y) {
  const auto tableau = Tableau();
  const auto foundations = Foundations();
  rules::DropOnOverlappedPiles([&](StackClass* pile) {
    if (Contains(tableau, pile)) return MouseUpTableau(x, y, pile);
    if (Contains(foundations, pile)) return MouseUpFoundation(x, y, pile);
    return false;
  });
}

bool AmericanToadClass::MouseUpTableau(int, int, StackClass* pile) {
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
  if (!rules::DownInSuitCircular(pile->mTopCard, drag->mBottomCard)) return false;
  UndoSave();
  gTable->MoveSelectedCardTo(pile);
  pile->Draw();
  mMoves->AddMove();
  CheckForTableauSpaces();
  return true;
}

bool AmericanToadClass::MouseUpFoundation(int, int, StackClass* pile) {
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

void AmericanToadClass::MouseDoubleClick(int x, int y) {
  StackClass* pile = play::PileAt(std::array{tableau1, tableau2, tableau3, tableau4, tableau5, tableau6, tableau7,
                                       tableau8, reserve, wastepile},
                            x, y);
  play::OfferCardForAutoPlay(*this, pile ? pile->mTopCard : nullptr);
  CheckForWin();
}

bool AmericanToadClass::CheckCardForAutoPlay(CardClass* card) {
  if (!card || card->mNextCard || card->mFace != kFaceUp) return false;
  StackClass* target = BaseRankTarget(Foundations(), card, BaseRank(foundation1));
  if (!target) return false;
  MoveToFoundation(*this, card, target);
  gTable->FlipBuffer();
  CheckForTableauSpaces();
  return true;
}

void AmericanToadClass::AutoPlay() {
  play::RunAutoPlayPasses(*this, [this] {
    return std::array{tableau1->mTopCard, tableau2->mTopCard, tableau3->mTopCard, tableau4->mTopCard,
                      tableau5->mTopCard, tableau6->mTopCard, tableau7->mTopCard, tableau8->mTopCard,
                      reserve->mTopCard,  wastepile->mTopCard};
  });
  Start();
  CheckForWin();
}

void AmericanToadClass::CheckForTableauSpaces() { RefillFromReserve(Tableau(), reserve); }

void AmericanToadClass::CheckForWin() {
  if (AllEmpty(std::array{stock, wastepile, reserve}) && AllEmpty(Tableau())) {
    mWon = true;
    gTable->ShowWin();
  }
}
