#include "games/freecell/BakersGameClass.h"

#include "cards/CardClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/FreeCells.h"
#include "games/common/Rules.h"
#include "games/freecell/FreeCellFamily.h"

DECKLANE_REGISTER_GAME(BakersGameClass, "Baker’s Game")

BakersGameClass::BakersGameClass() : GameClass(QStringLiteral("Baker’s Game")) {}

void BakersGameClass::Initialize() {
  gTable->InitializeStacks();
  for (StackClass** f : {&foundation1, &foundation2, &foundation3, &foundation4})
    *f = freecells::CreatePile(1, freecells::kFoundationUpHelp, 13);
  for (StackClass** t : {&tableau1, &tableau2, &tableau3, &tableau4, &tableau5, &tableau6, &tableau7, &tableau8})
    *t = freecells::CreateColumn(0, QStringLiteral("Tableau: Builds downward in suit."));
  for (StackClass** r : {&reserve1, &reserve2, &reserve3, &reserve4})
    *r = freecells::CreatePile(16, freecells::kReserveHelp);
  SetStackPositions();
}

void BakersGameClass::SetStackPositions() { freecells::PlaceCellsOverColumns(Foundations(), Reserves(), Tableaus()); }

void BakersGameClass::InitialDeal() {
  freecells::EmptyPiles(Foundations());
  freecells::EmptyPiles(Tableaus());
  freecells::EmptyPiles(Reserves());
  // Seven cards to each of the first four columns, six to the others.
  int column = 0;
  for (StackClass* t : Tableaus()) freecells::DealFaceUp(t, column++ < 4 ? 7 : 6);
}

std::array<StackClass*, 12> BakersGameClass::PlayPiles() const {
  return {tableau1, tableau2, tableau3, tableau4, tableau5, tableau6, tableau7, tableau8,
          reserve1, reserve2, reserve3, reserve4};
}

int BakersGameClass::FreeSpaces() const {
  return freecells::CountEmpty(Reserves()) + freecells::CountEmpty(Tableaus());
}

void BakersGameClass::MouseDown(int x, int y) {
  for (StackClass* p : Tableaus())
    if (p->IsPointInside(x, y)) return MouseDownTableau(x, y, p);
  for (StackClass* p : Foundations())
    if (p->IsPointInside(x, y)) return MouseDownFoundation(x, y, p);
  for (StackClass* p : Reserves())
    if (p->IsPointInside(x, y)) return MouseDownReserve(x, y, p);
}

void BakersGameClass::MouseDownTableau(int x, int y, StackClass* pile) {
  if (!pile) return;
  CardClass* card = pile->GetCardFromPoint(x, y);
  if (card && freecells::CanLift(card, rules::DownInSuit, FreeSpaces())) gTable->SelectCard(card);
}

void BakersGameClass::MouseDownFoundation(int /*x*/, int /*y*/, StackClass* pile) { freecells::PressTopCard(pile); }

void BakersGameClass::MouseDownReserve(int /*x*/, int /*y*/, StackClass* pile) { freecells::PressTopCard(pile); }

void BakersGameClass::MouseUp(int x, int y) {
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

bool BakersGameClass::MouseUpTableau(int /*x*/, int /*y*/, StackClass* pile) {
  // The press limited the run; an empty column limits it again, counting itself.
  return freecells::DropOnTableau(
      *this, pile, Foundations(), [this](DragStackClass& d) { return d.GetNumCards(kAllFaces) <= FreeSpaces(); },
      rules::DownInSuit);
}

bool BakersGameClass::MouseUpFoundation(int /*x*/, int /*y*/, StackClass* pile) {
  return freecells::DropOnFoundation(*this, pile, Foundations());
}

bool BakersGameClass::MouseUpReserve(int /*x*/, int /*y*/, StackClass* pile) {
  return freecells::DropOnCell(*this, pile, Foundations(), false);
}

void BakersGameClass::MouseDoubleClick(int x, int y) {
  freecells::DoubleClickFirstHit(*this, PlayPiles(), x, y, [this](CardClass* c) { return CheckCardForAutoPlay(c); });
}

bool BakersGameClass::CheckCardForAutoPlay(CardClass* card) {
  if (!freecells::IsFree(card)) return false;
  return freecells::PlayUp(*this, card, freecells::FoundationFor(card, Foundations()));
}

void BakersGameClass::AutoPlay() {
  freecells::AutoPlayInPasses(*this, PlayPiles(), [this](CardClass* c) { return CheckCardForAutoPlay(c); });
}

void BakersGameClass::CheckForWin() {
  for (StackClass* p : PlayPiles())
    if (!p->IsEmpty()) return;
  mWon = true;
  gTable->ShowWin();
}
