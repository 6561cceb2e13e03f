#include "games/freecell/FreeCellClass.h"

#include "cards/CardClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/FreeCells.h"
#include "games/common/Rules.h"
#include "games/freecell/FreeCellFamily.h"

DECKLANE_REGISTER_GAME(FreeCellClass, "Free Cell")

FreeCellClass::FreeCellClass() : GameClass(QStringLiteral("Free Cell")) {}

void FreeCellClass::Initialize() {
  gTable->InitializeStacks();
  for (StackClass** f : {&foundation1, &foundation2, &foundation3, &foundation4})
    *f = freecells::CreatePile(1, freecells::kFoundationUpHelp, 13);
  for (StackClass** t : {&tableau1, &tableau2, &tableau3, &tableau4, &tableau5, &tableau6, &tableau7, &tableau8})
    *t = freecells::CreateColumn(0, QStringLiteral("Tableau: Builds downward in alternating color."));
  for (StackClass** r : {&reserve1, &reserve2, &reserve3, &reserve4})
    *r = freecells::CreatePile(16, freecells::kReserveHelp);
  SetStackPositions();
}

void FreeCellClass::SetStackPositions() { freecells::PlaceCellsOverColumns(Foundations(), Reserves(), Tableaus()); }

void FreeCellClass::InitialDeal() {
  freecells::EmptyPiles(Foundations());
  freecells::EmptyPiles(Tableaus());
  freecells::EmptyPiles(Reserves());
  // Seven cards to each of the first four columns, six to the others.
  int column = 0;
  for (StackClass* t : Tableaus()) freecells::DealFaceUp(t, column++ < 4 ? 7 : 6);
}

std::array<StackClass*, 12> FreeCellClass::PlayPiles() const {
  return {tableau1, tableau2, tableau3, tableau4, tableau5, tableau6, tableau7, tableau8,
          reserve1, reserve2, reserve3, reserve4};
}

int FreeCellClass::FreeSpaces() const {
  return freecells::CountEmpty(Reserves()) + freecells::CountEmpty(Tableaus());
}

void FreeCellClass::MouseDown(int x, int y) {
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

void FreeCellClass::MouseDownTableau(int x, int y, StackClass* pile) {
  if (!pile) return;
  CardClass* card = pile->GetCardFromPoint(x, y);
  if (card && freecells::CanLift(card, rules::DownAlternate, FreeSpaces())) gTable->SelectCard(card);
}

void FreeCellClass::MouseDownReserve(int /*x*/, int /*y*/, StackClass* pile) { freecells::PressTopCard(pile); }

void FreeCellClass::MouseUp(int x, int y) {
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

bool FreeCellClass::MouseUpTableau(int /*x*/, int /*y*/, StackClass* pile) {
  // The press limited the run; an empty column limits it again, counting itself.
  return freecells::DropOnTableau(
      *this, pile, Foundations(), [this](DragStackClass& d) { return d.GetNumCards(kAllFaces) <= FreeSpaces(); },
      rules::DownAlternate);
}

bool FreeCellClass::MouseUpFoundation(int /*x*/, int /*y*/, StackClass* pile) {
  return freecells::DropOnFoundation(*this, pile, Foundations());
}

bool FreeCellClass::MouseUpReserve(int /*x*/, int /*y*/, StackClass* pile) {
  return freecells::DropOnCell(*this, pile, Foundations(), true);
}

void FreeCellClass::MouseDoubleClick(int x, int y) {
  freecells::DoubleClickFirstHit(*this, PlayPiles(), x, y, [this](CardClass* c) { return CheckCardForAutoPlay(c); });
}

bool FreeCellClass::CheckCardForAutoPlay(CardClass* card) {
  if (!freecells::IsFree(card)) return false;
  return freecells::PlayUp(*this, card, freecells::FoundationFor(card, Foundations()));
}

void FreeCellClass::AutoPlay() {
  freecells::AutoPlayInPasses(*this, PlayPiles(), [this](CardClass* c) { return CheckCardForAutoPlay(c); });
}

void FreeCellClass::CheckForWin() {
  for (StackClass* p : PlayPiles())
    if (!p->IsEmpty()) return;
  mWon = true;
  gTable->ShowWin();
}
