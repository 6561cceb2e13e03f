#include "games/klondike/WhiteheadClass.h"

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/AutoPlay.h"
#include "games/common/Piles.h"
#include "games/common/Rules.h"
#include "games/common/StatusLine.h"
#include "games/common/TableauBuilds.h"

DECKLANE_REGISTER_GAME(WhiteheadClass, "Whitehead")

void WhiteheadClass::Initialize() {
  gTable->InitializeStacks();
  for (StackClass** f : {&foundation1, &foundation2, &foundation3, &foundation4}) *f = klondike::CreateFoundation();
  for (StackClass** t : {&tableau1, &tableau2, &tableau3, &tableau4, &tableau5, &tableau6, &tableau7})
    *t = klondike::CreateTableau(0, QStringLiteral("Tableau: Builds downward in the same color."));
  stock = klondike::CreatePile(18, QStringLiteral("Stock: Deals 1 card to the waste pile. No redeals."));
  wastepile = klondike::CreatePile(14, klondike::kWasteHelp);
  SetStackPositions();
}

void WhiteheadClass::SetStackPositions() { klondike::PlacePiles(Foundations(), Tableaux(), stock, wastepile, 5); }

// Klondike's deal with every tableau card face up.
void WhiteheadClass::InitialDeal() {
  const std::array piles{foundation1, foundation2, foundation3, foundation4, tableau1, tableau2, tableau3,
                         tableau4,    tableau5,    tableau6,    tableau7,    stock,    wastepile};
  klondike::Deal(piles, Tableaux(), stock, true);
  play::ShowStockCount(stock);
}

void WhiteheadClass::MouseDown(int x, int y) {
  if (StackClass* pile = play::PileAt(Tableaux(), x, y)) return MouseDownTableau(x, y, pile);
  if (stock->IsPointInside(x, y)) return MouseDownStock(x, y, stock);
  if (wastepile->IsPointInside(x, y)) return MouseDownWastepile(x, y, wastepile);
}

// Only a card with a run in its own suit above it (or the top card alone) can be lifted.
void WhiteheadClass::MouseDownTableau(int x, int y, StackClass* pile) {
  if (!pile) return;
  CardClass* card = pile->GetCardFromPoint(x, y);
  if (card && rules::IsRunDownInSuit(card)) gTable->SelectCard(card);
}

void WhiteheadClass::MouseDownStock(int /*x*/, int /*y*/, StackClass* pile) {
  if (!klondike::DealOneCard(*this, pile, wastepile)) return;
  gTable->FlipBuffer();
  play::ShowStockCount(pile);
}

void WhiteheadClass::MouseDownWastepile(int /*x*/, int /*y*/, StackClass* pile) { klondike::PressTopCard(pile); }

void WhiteheadClass::MouseUp(int x, int y) {
  const klondike::TableauPiles tableau = Tableaux();
  const klondike::FoundationPiles foundations = Foundations();
  rules::DropOnOverlappedPiles([&](StackClass* pile) {
    if (rules::IsOneOf(pile, {tableau.begin(), tableau.end()})) return MouseUpTableau(x, y, pile);
    if (rules::IsOneOf(pile, {foundations.begin(), foundations.end()})) return MouseUpFoundation(x, y, pile);
    return false;
  });
}

// Anything on an empty pile, otherwise one rank lower in the same colour.
bool WhiteheadClass::MouseUpTableau(int /*x*/, int /*y*/, StackClass* pile) {
  return klondike::DropOnTableau(*this, pile, Foundations(), [](const CardClass* top, const CardClass* moving) {
    return !top || rules::DownSameColor(top, moving);
  });
}

bool WhiteheadClass::MouseUpFoundation(int /*x*/, int /*y*/, StackClass* pile) {
  return klondike::DropOnFoundation(*this, pile, Foundations());
}

void WhiteheadClass::MouseDoubleClick(int x, int y) {
  StackClass* pile = play::PileAt(Tableaux(), x, y);
  if (!pile && wastepile->IsPointInside(x, y)) pile = wastepile;
  play::OfferCardForAutoPlay(*this, pile ? pile->mTopCard : nullptr);
  CheckForWin();
}

bool WhiteheadClass::CheckCardForAutoPlay(CardClass* card) {
  return klondike::SendToFoundation(*this, Foundations(), card);
}

void WhiteheadClass::AutoPlay() {
  play::RunAutoPlayPasses(*this, [this] { return klondike::AutoPlayCandidates(Tableaux(), wastepile->mTopCard); });
  Start();
  CheckForWin();
}

void WhiteheadClass::CheckForWin() {
  if (!stock->IsEmpty() || !wastepile->IsEmpty() || !play::AreEmpty(Tableaux())) return;
  mWon = true;
  gTable->ShowWin();
}

void WhiteheadClass::SetDataAfterRestore() { play::ShowStockCount(stock); }
