/*
 * Runs a patience game in two phases, told apart by whether all four foundations are empty. In the
 * opening, stock presses and tableau drops are refused with a message, and just a reserve card may
 * go up; it lands on foundation1 and its rank becomes the base for the others. After that, drops
 * and automatic play go through the shared family helpers. The phase is read from the piles each
 * time, so no flag has to be kept in step with them.
 */
#include "games/canfield/Duchess.h"

#include <array>

#include "cards/DragStackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/canfield/CanfieldFamily.h"
#include "games/common/Rules.h"
#include "games/common/Play.h"

using namespace canfield;

DECKLANE_REGISTER_GAME(DuchessClass, "Duchess")

void DuchessClass::Initialize() {
  gTable->InitializeStacks();
  for (StackClass** pile : {&foundation1, &foundation2, &foundation3, &foundation4}) *pile = CreateFoundation(PlaceholderKind::Blank);
  for (StackClass** pile : {&tableau1, &tableau2, &tableau3, &tableau4}) {
    *pile = CreatePile(PlaceholderKind::Blank, QStringLiteral("Tableau: Builds downward in alternating color."));
    (*pile)->mFaceUpDisplaceY = 0.26;
  }
  for (StackClass** pile : {&reserve1, &reserve2, &reserve3, &reserve4}) {
    *pile = CreatePile(PlaceholderKind::None, QStringLiteral("Reserve: Top card available for play."));
    (*pile)->mFaceUpDisplaceX = 0.2;
  }
  stock = CreatePile(PlaceholderKind::Redeal, QStringLiteral("Stock: Deals 1 card to the waste pile. <REDEAL_TEXT> of 1 redeals left."));
  wastepile = CreatePile(PlaceholderKind::Cross, kWasteHelp);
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
    // Foundations and tableau share columns 2 to 5. The reserves stand in column 0, which leaves
    // column 1 free for their cards to spread sideways.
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
  DealTableauAndStock(stock, false);
  // GetNumRedealsLeft subtracts this count from 1, so a new deal starts with one redeal available.
  mExtraData = 0;
}

void DuchessClass::SetDataAfterRestore() {
  play::ShowStockCount(stock);
  // The base rank exists only once foundation1 holds a card. The opening card goes there whichever
  // foundation it was dropped on, so testing this one pile is enough.
  if (!foundation1->IsEmpty()) SetFoundationPlaceholders();
  ShowRedealUsed(stock);
}

void DuchessClass::ShowFirstMoveWarning() {
  gTable->ShowMessage(QStringLiteral("The first card played must be from a reserve fan onto a foundation."), QString());
}

bool DuchessClass::IsOpeningState() const { return AllEmpty(Foundations()); }

void DuchessClass::MouseDown(int x, int y) {
  if (StackClass* pile = rules::PileAt(Tableau(), x, y)) {
    if (CardClass* card = EndCardAt(pile, x, y, QString())) gTable->SelectCard(card);
    return;
  }
  if (StackClass* pile = rules::PileAt(Reserves(), x, y)) return PressTopCardAt(pile, x, y);
  if (stock->IsPointInside(x, y)) {
    // The stock stays shut until a foundation is started, so the opening card has to be found
    // among the fans as dealt.
    if (IsOpeningState()) return ShowFirstMoveWarning();
    return TurnStockCard(stock, wastepile, true);
  }
  if (wastepile->IsPointInside(x, y)) PressTopCard(wastepile);
}

bool DuchessClass::MouseUpTableau(int, int, StackClass* pile) {
  // Tableau cards can still be picked up in the opening, so the rule has to be enforced again at
  // the drop, before any card moves.
  if (IsOpeningState()) {
    ShowFirstMoveWarning();
    return true;
  }
  return DropOnTableau(
      pile, rules::DownAlternateCircular,
      [this](const StackClass* from) {
        // A fan card may fill a space at any time, a waste card only when all four fans are empty.
        // A card from another tableau pile never may.
        return Contains(Reserves(), from) || (from == wastepile && AllEmpty(Reserves()));
      },
      [](DragStackClass& drag) {
        // Keep the cards painted where they were let go while the message shows.
        gTable->FlipBuffer();
        drag.Draw();
        gTable->ShowMessage(
            QStringLiteral(
                "Empty tableau spaces can be filled only from the reserve, or waste pile if the reserve is empty."),
            QString());
      });
}

bool DuchessClass::MouseUpFoundation(int, int, StackClass* pile) {
  DragStackClass* drag = gTable->mDragStack.get();
  // Foundations grow one card at a time, so a dragged run is turned away before either phase is
  // considered.
  if (!pile || !drag || drag->GetNumCards(kAllFaces) > 1) return false;
  if (pile->IsEmpty() && IsOpeningState()) {
    if (!Contains(Reserves(), drag->mStackFrom)) {
      ShowFirstMoveWarning();
      return true;
    }
    // The first foundation card always starts the first foundation and fixes the base rank.
    UndoSave();
    // The undo state is saved before this move so that it still holds the empty foundations. The
    // placeholders follow the move because they depend on the card just placed: a 7 dropped on the
    // third foundation lands on the first, and the other three then wait for 7s.
    gTable->MoveSelectedCardTo(foundation1);
    mMoves->AddMove();
    SetFoundationPlaceholders();
    for (StackClass* f : Foundations()) f->Draw();
    mScore->AddCard();
    return true;
  }
  return DropOnFoundation(pile);
}

bool DuchessClass::CheckCardForAutoPlay(CardClass* card) {
  if (!rules::IsPlayableTopCard(card)) return false;
  if (!IsOpeningState()) return PlayUp(card, BaseRankFoundationFor(card));
  if (!Contains(Reserves(), card->GetStack())) {
    ShowFirstMoveWarning();
    return false;
  }
  // This repeats the opening rule of MouseUpFoundation for a card sent up without a drag: same
  // target pile, then new placeholders and a redraw of all four foundations.
  MoveToFoundation(*this, card, foundation1);
  SetFoundationPlaceholders();
  for (StackClass* f : Foundations()) f->Draw();
  gTable->FlipBuffer();
  return true;
}

void DuchessClass::AutoPlay() {
  // Automatic play never chooses the base rank.
  if (IsOpeningState()) return Start();
  ReserveGameClass::AutoPlay();
}

void DuchessClass::CheckForWin() {
  // Four foundations of 13 cards account for all 52, so one short pile is enough to end the check.
  for (StackClass* f : Foundations())
    if (f->GetNumCards(kAllFaces) != 13) return;
  mWon = true;
  gTable->ShowWin();
}
