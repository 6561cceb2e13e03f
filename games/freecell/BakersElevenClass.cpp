#include "games/freecell/BakersElevenClass.h"

#include "cards/CardClass.h"
#include "cards/DragStackClass.h"
#include "cards/Layout.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/FreeCells.h"
#include "games/common/Rules.h"
#include "games/freecell/FreeCellFamily.h"

DECKLANE_REGISTER_GAME(BakersElevenClass, "Baker’s Eleven")

BakersElevenClass::BakersElevenClass() : GameClass(QStringLiteral("Baker’s Eleven")) {}

void BakersElevenClass::Initialize() {
  gTable->InitializeStacks();
  for (StackClass** f : {&foundation1, &foundation2, &foundation3, &foundation4})
    *f = freecells::CreatePile(1, freecells::kFoundationUpHelp, 13);
  for (StackClass** t : {&tableau1, &tableau2, &tableau3, &tableau4, &tableau5, &tableau6, &tableau7, &tableau8,
                         &tableau9, &tableau10, &tableau11})
    *t = freecells::CreateColumn(0, QStringLiteral("Tableau: Builds downward in suit."));
  for (StackClass** r : {&reserve1, &reserve2, &reserve3, &reserve4})
    *r = freecells::CreatePile(16, freecells::kReserveHelp);
  SetStackPositions();
}

void BakersElevenClass::SetStackPositions() {
  // Eleven touching columns: foundations over the first four, cells over the last four.
  const int cw = gTable->GetCardWidth();
  const int ch = gTable->GetCardHeight();
  const int left = freecells::LeftMargin(11, 5);
  const auto foundations = Foundations();
  const auto reserves = Reserves();
  for (int k = 0; k < 4; ++k) {
    foundations[k]->mPosX = left + k * cw;
    foundations[k]->mPosY = 5;
    reserves[k]->mPosX = left + (k + 7) * cw;
    reserves[k]->mPosY = 5;
  }
  const auto tableaus = Tableaus();
  for (int k = 0; k < 11; ++k) {
    tableaus[k]->mPosX = left + k * cw;
    tableaus[k]->mPosY = Px(5 + 1.1 * ch);
  }
}

void BakersElevenClass::InitialDeal() {
  freecells::EmptyPiles(Foundations());
  freecells::EmptyPiles(Tableaus());
  freecells::EmptyPiles(Reserves());
  // Four cards to the three columns under the empty middle of the top row, five to the rest.
  static constexpr int kCounts[11] = {5, 5, 5, 5, 4, 4, 4, 5, 5, 5, 5};
  int column = 0;
  for (StackClass* t : Tableaus()) freecells::DealFaceUp(t, kCounts[column++]);
}

std::array<StackClass*, 15> BakersElevenClass::PlayPiles() const {
  return {tableau1, tableau2, tableau3,  tableau4,  tableau5, tableau6, tableau7, tableau8,
          tableau9, tableau10, tableau11, reserve1, reserve2, reserve3, reserve4};
}

int BakersElevenClass::FreeSpaces() const {
  return freecells::CountEmpty(Reserves()) + freecells::CountEmpty(Tableaus());
}

void BakersElevenClass::MouseDown(int x, int y) {
  for (StackClass* p : Tableaus())
    if (p->IsPointInside(x, y)) return MouseDownTableau(x, y, p);
  for (StackClass* p : Foundations())
    if (p->IsPointInside(x, y)) return MouseDownFoundation(x, y, p);
  for (StackClass* p : Reserves())
    if (p->IsPointInside(x, y)) return MouseDownReserve(x, y, p);
}

void BakersElevenClass::MouseDownTableau(int x, int y, StackClass* pile) {
  if (!pile) return;
  CardClass* card = pile->GetCardFromPoint(x, y);
  if (card && freecells::CanLift(card, rules::DownInSuit, FreeSpaces())) gTable->SelectCard(card);
}

void BakersElevenClass::MouseDownFoundation(int /*x*/, int /*y*/, StackClass* pile) { freecells::PressTopCard(pile); }

void BakersElevenClass::MouseDownReserve(int /*x*/, int /*y*/, StackClass* pile) { freecells::PressTopCard(pile); }

void BakersElevenClass::MouseUp(int x, int y) {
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

bool BakersElevenClass::MouseUpTableau(int /*x*/, int /*y*/, StackClass* pile) {
  // The press limited the run; an empty column limits it again, counting itself.
  return freecells::DropOnTableau(
      *this, pile, Foundations(), [this](DragStackClass& d) { return d.GetNumCards(kAllFaces) <= FreeSpaces(); },
      rules::DownInSuit);
}

bool BakersElevenClass::MouseUpFoundation(int /*x*/, int /*y*/, StackClass* pile) {
  return freecells::DropOnFoundation(*this, pile, Foundations());
}

bool BakersElevenClass::MouseUpReserve(int /*x*/, int /*y*/, StackClass* pile) {
  return freecells::DropOnCell(*this, pile, Foundations(), false);
}

void BakersElevenClass::MouseDoubleClick(int x, int y) {
  freecells::DoubleClickFirstHit(*this, PlayPiles(), x, y, [this](CardClass* c) { return CheckCardForAutoPlay(c); });
}

bool BakersElevenClass::CheckCardForAutoPlay(CardClass* card) {
  if (!freecells::IsFree(card)) return false;
  return freecells::PlayUp(*this, card, freecells::FoundationFor(card, Foundations()));
}

void BakersElevenClass::AutoPlay() {
  freecells::AutoPlayInPasses(*this, PlayPiles(), [this](CardClass* c) { return CheckCardForAutoPlay(c); });
}

void BakersElevenClass::CheckForWin() {
  for (StackClass* p : PlayPiles())
    if (!p->IsEmpty()) return;
  mWon = true;
  gTable->ShowWin();
}
