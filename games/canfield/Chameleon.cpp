/*
 * Runs a one-reserve patience game: it sets up the table, deals, answers presses and drops and
 * tests for the win, leaving the card moves to helpers shared with its family. Initialize has to
 * create the ten stacks first, since every other method works through their pointers. A press
 * starts a drag or turns a stock card; a drop then hands the game's build and space rules to the
 * shared helpers.
 */
#include "games/canfield/Chameleon.h"

#include <array>

#include "cards/DragStackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/canfield/CanfieldFamily.h"
#include "games/common/Rules.h"
#include "games/common/Play.h"

using namespace canfield;

DECKLANE_REGISTER_GAME(ChameleonClass, "Chameleon")

void ChameleonClass::Initialize() {
  gTable->InitializeStacks();
  foundation1 = CreateFoundation(PlaceholderKind::Ace);
  foundation2 = CreateFoundation(PlaceholderKind::Ace);
  foundation3 = CreateFoundation(PlaceholderKind::Ace);
  foundation4 = CreateFoundation(PlaceholderKind::Ace);
  for (StackClass** pile : {&tableau1, &tableau2, &tableau3})
    *pile = CreateTableauPile(QStringLiteral("Tableau: Builds downward regardless of suit or color."));
  reserve = CreatePile(PlaceholderKind::LetterR, QStringLiteral("Reserve: No building. Top card available for play."));
  reserve->mFaceUpDisplaceY = 0.07;
  reserve->mFaceDownDisplaceY = 0.07;
  reserve->mAutoFlip = true;
  stock = CreatePile(PlaceholderKind::None, QStringLiteral("Stock: Deals 1 card to the waste pile. No redeals."));
  wastepile = CreatePile(PlaceholderKind::Cross, kWasteHelp);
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
    // The three piles stand under the second to fourth foundations, so the column under the first
    // stays free.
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
  // Twelve cards go down and the last is turned, which leaves eleven hidden under one playable
  // card.
  if (reserve->mTopCard) reserve->mTopCard->mFace = kFaceUp;
  DealTableauAndStock(stock, true);
}

void ChameleonClass::SetDataAfterRestore() {
  play::ShowStockCount(stock);
  SetFoundationPlaceholders();
}

void ChameleonClass::MouseDown(int x, int y) {
  // Every tableau pile is a descending run, so any card may be lifted with those above it.
  if (StackClass* pile = rules::PileAt(Tableau(), x, y)) {
    // A press inside a tableau pile ends here even when it hits no card, so it never reaches the
    // piles tested below.
    if (CardClass* card = pile->GetCardFromPoint(x, y)) gTable->SelectCard(card);
    return;
  }
  if (reserve->IsPointInside(x, y)) return PressTopCardAt(reserve, x, y);
  if (stock->IsPointInside(x, y)) return TurnStockCard(stock, wastepile, false);
  if (wastepile->IsPointInside(x, y)) PressTopCard(wastepile);
}

bool ChameleonClass::MouseUpTableau(int, int, StackClass* pile) {
  // A 9 takes an 8 of any suit. An empty pile accepts a card only from the waste pile, and only
  // once the reserve has run out.
  return DropOnTableau(
      pile, [](const CardClass* top, const CardClass* moving) { return top->IsConsecutiveHigherThan(moving); },
      [this](const StackClass* from) { return reserve->IsEmpty() && from == wastepile; }, RefuseSpaceOutsideWaste);
}

bool ChameleonClass::MouseUpFoundation(int, int, StackClass* pile) { return DropOnFoundation(pile); }

bool ChameleonClass::CheckCardForAutoPlay(CardClass* card) {
  return rules::IsPlayableTopCard(card) && PlayUp(card, BaseRankFoundationFor(card));
}

void ChameleonClass::CheckForWin() {
  // With all these piles empty, the whole deck must be on the foundations, so they need no count.
  if (AllEmpty(std::array{stock, wastepile, tableau1, tableau2, tableau3, reserve})) {
    mWon = true;
    gTable->ShowWin();
  }
}
