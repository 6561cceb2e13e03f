#include "games/freecell/EightOffClass.h"

#include "cards/CardClass.h"
#include "cards/DragStackClass.h"
#include "cards/Layout.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/FreeCells.h"
#include "games/common/Rules.h"
#include "games/freecell/FreeCellFamily.h"

DECKLANE_REGISTER_GAME(EightOffClass, "Eight Off")

EightOffClass::EightOffClass() : GameClass(QStringLiteral("Eight Off")) {}

void EightOffClass::Initialize() {
  gTable->InitializeStacks();
  for (StackClass** f : {&foundation1, &foundation2, &foundation3, &foundation4})
    *f = freecells::CreatePile(1, freecells::kFoundationUpHelp, 13);
  for (StackClass** t : {&tableau1, &tableau2, &tableau3, &tableau4, &tableau5, &tableau6, &tableau7, &tableau8})
    *t = freecells::CreateColumn(13, QStringLiteral("Tableau: Builds downward in suit."));
  for (StackClass** r : {&reserve1, &reserve2, &reserve3, &reserve4, &reserve5, &reserve6, &reserve7, &reserve8})
    *r = freecells::CreatePile(16, freecells::kReserveHelp);
  SetStackPositions();
}

void EightOffClass::SetStackPositions() {
  // Eight touching columns: the foundations over the middle four, a row of cells, then
  // the tableau.
  const int cw = gTable->GetCardWidth();
  const int ch = gTable->GetCardHeight();
  const int left = freecells::LeftMargin(8, 5);
  const auto foundations = Foundations();
  for (int k = 0; k < 4; ++k) {
    foundations[k]->mPosX = left + (k + 2) * cw;
    foundations[k]->mPosY = 5;
  }
  const auto reserves = Reserves();
  const auto tableaus = Tableaus();
  for (int k = 0; k < 8; ++k) {
    reserves[k]->mPosX = left + k * cw;
    reserves[k]->mPosY = Px(5 + 1.1 * ch);
  }
  for (int k = 0; k < 8; ++k) {
    tableaus[k]->mPosX = left + k * cw;
    tableaus[k]->mPosY = Px(5 + 2.2 * ch);
  }
}

void EightOffClass::InitialDeal() {
  freecells::EmptyPiles(Foundations());
  freecells::EmptyPiles(Reserves());
  freecells::EmptyPiles(Tableaus());
  for (StackClass* t : Tableaus()) freecells::DealFaceUp(t, 6);
  for (StackClass* r : {reserve1, reserve2, reserve3, reserve4}) freecells::DealFaceUp(r, 1);
}

std::array<StackClass*, 16> EightOffClass::PlayPiles() const {
  return {tableau1, tableau2, tableau3, tableau4, tableau5, tableau6, tableau7, tableau8,
          reserve1, reserve2, reserve3, reserve4, reserve5, reserve6, reserve7, reserve8};
}

void EightOffClass::MouseDown(int x, int y) {
  const auto tableaus = Tableaus();
  for (StackClass* p : PlayPiles()) {
    if (!p->IsPointInside(x, y)) continue;
    if (freecells::IsOneOf(p, tableaus))
      MouseDownTableau(x, y, p);
    else
      MouseDownReserve(x, y, p);
    return;
  }
}

void EightOffClass::MouseDownTableau(int x, int y, StackClass* pile) {
  if (!pile) return;
  // Only empty cells let a run move; empty columns do not.
  CardClass* card = pile->GetCardFromPoint(x, y);
  if (card && freecells::CanLift(card, rules::DownInSuit, freecells::CountEmpty(Reserves()))) gTable->SelectCard(card);
}

void EightOffClass::MouseDownReserve(int /*x*/, int /*y*/, StackClass* pile) { freecells::PressTopCard(pile); }

void EightOffClass::MouseUp(int x, int y) {
  const auto tableaus = Tableaus();
  const auto foundations = Foundations();
  const auto reserves = Reserves();
  rules::DropOnOverlappedPiles([&](StackClass* pile) {
    if (freecells::IsOneOf(pile, tableaus)) return MouseUpTableau(x, y, pile);
    if (freecells::IsOneOf(pile, foundations)) return MouseUpFoundation(x, y, pile);
    if (freecells::IsOneOf(pile, reserves)) return MouseUpReserve(x, y, pile);
    return false;
  });
}

bool EightOffClass::MouseUpTableau(int /*x*/, int /*y*/, StackClass* pile) {
  return freecells::DropOnTableau(
      *this, pile, Foundations(), [](DragStackClass& d) { return d.mBottomCard->mRank == 13; }, rules::DownInSuit);
}

bool EightOffClass::MouseUpFoundation(int /*x*/, int /*y*/, StackClass* pile) {
  return freecells::DropOnFoundation(*this, pile, Foundations());
}

bool EightOffClass::MouseUpReserve(int /*x*/, int /*y*/, StackClass* pile) {
  return freecells::DropOnCell(*this, pile, Foundations(), false);
}

void EightOffClass::MouseDoubleClick(int x, int y) {
  freecells::DoubleClickFirstHit(*this, PlayPiles(), x, y, [this](CardClass* c) { return CheckCardForAutoPlay(c); });
}

bool EightOffClass::CheckCardForAutoPlay(CardClass* card) {
  if (!freecells::IsFree(card)) return false;
  return freecells::PlayUp(*this, card, freecells::FoundationFor(card, Foundations()));
}

void EightOffClass::AutoPlay() {
  freecells::AutoPlayInPasses(*this, PlayPiles(), [this](CardClass* c) { return CheckCardForAutoPlay(c); });
}

void EightOffClass::CheckForWin() {
  for (StackClass* p : PlayPiles())
    if (!p->IsEmpty()) return;
  mWon = true;
  gTable->ShowWin();
}
