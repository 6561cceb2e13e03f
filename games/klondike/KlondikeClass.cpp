#include "games/klondike/KlondikeClass.h"

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/AutoPlay.h"
#include "games/common/Piles.h"
#include "games/common/Rules.h"
#include "games/common/StatusLine.h"

DECKLANE_REGISTER_GAME(KlondikeClass, "Klondike")

void KlondikeClass::Initialize() {
  gTable->InitializeStacks();
  for (StackClass** f : {&foundation1, &foundation2, &foundation3, &foundation4}) *f = klondike::CreateFoundation();
  for (StackClass** t : {&tableau1, &tableau2, &tableau3, &tableau4, &tableau5, &tableau6, &tableau7})
    *t = klondike::CreateTableau(13, QStringLiteral("Tableau: Builds downward in alternating color."));
  stock = klondike::CreatePile(18, QStringLiteral("Stock: Deals 1 card to the waste pile. No redeals."));
  wastepile = klondike::CreatePile(14, klondike::kWasteHelp);
  SetStackPositions();
}

void KlondikeClass::SetStackPositions() { klondike::PlacePiles(Foundations(), Tableaux(), stock, wastepile, 5); }

void KlondikeClass::InitialDeal() {
  const std::array piles{foundation1, foundation2, foundation3, foundation4, tableau1, tableau2, tableau3,
                         tableau4,    tableau5,    tableau6,    tableau7,    stock,    wastepile};
  klondike::Deal(piles, Tableaux(), stock, false);
  play::ShowStockCount(stock);
}

void KlondikeClass::MouseDown(int x, int y) {
  if (StackClass* pile = play::PileAt(Tableaux(), x, y)) return MouseDownTableau(x, y, pile);
  if (stock->IsPointInside(x, y)) return MouseDownStock(x, y, stock);
  if (wastepile->IsPointInside(x, y)) return MouseDownWastepile(x, y, wastepile);
}

// Either the end card alone or the whole face-up run; nothing in between.
void KlondikeClass::MouseDownTableau(int x, int y, StackClass* pile) {
  if (!pile) return;
  CardClass* card = pile->GetCardFromPoint(x, y);
  if (!card) return;
  if (card == pile->mTopCard || card == rules::LowestFaceUp(pile))
    gTable->SelectCard(card);
  else
    gTable->ShowMessage(QStringLiteral("You must move the entire column or just the end card."), QString());
}

void KlondikeClass::MouseDownStock(int /*x*/, int /*y*/, StackClass* pile) {
  if (!klondike::DealOneCard(*this, pile, wastepile)) return;
  gTable->FlipBuffer();
  play::ShowStockCount(pile);
}

void KlondikeClass::MouseDownWastepile(int /*x*/, int /*y*/, StackClass* pile) { klondike::PressTopCard(pile); }

void KlondikeClass::MouseUp(int x, int y) {
  const klondike::TableauPiles tableau = Tableaux();
  const klondike::FoundationPiles foundations = Foundations();
  rules::DropOnOverlappedPiles([&](StackClass* pile) {
    if (rules::IsOneOf(pile, {tableau.begin(), tableau.end()})) return MouseUpTableau(x, y, pile);
    if (rules::IsOneOf(pile, {foundations.begin(), foundations.end()})) return MouseUpFoundation(x, y, pile);
    return false;
  });
}

// A King (or a run headed by one) on an empty pile, otherwise one rank lower in the other colour.
bool KlondikeClass::MouseUpTableau(int /*x*/, int /*y*/, StackClass* pile) {
  return klondike::DropOnTableau(*this, pile, Foundations(), [](const CardClass* top, const CardClass* moving) {
    return top ? rules::DownAlternate(top, moving) : moving->mRank == 13;
  });
}

bool KlondikeClass::MouseUpFoundation(int /*x*/, int /*y*/, StackClass* pile) {
  return klondike::DropOnFoundation(*this, pile, Foundations());
}

void KlondikeClass::MouseDoubleClick(int x, int y) {
  StackClass* pile = play::PileAt(Tableaux(), x, y);
  if (!pile && wastepile->IsPointInside(x, y)) pile = wastepile;
  play::OfferCardForAutoPlay(*this, pile ? pile->mTopCard : nullptr);
  CheckForWin();
}

bool KlondikeClass::CheckCardForAutoPlay(CardClass* card) {
  return klondike::SendToFoundation(*this, Foundations(), card);
}

void KlondikeClass::AutoPlay() {
  play::RunAutoPlayPasses(*this, [this] { return klondike::AutoPlayCandidates(Tableaux(), wastepile->mTopCard); });
  Start();
  CheckForWin();
}

// The foundations need no look: with one deck, every other pile empty means all 52 are home.
void KlondikeClass::CheckForWin() {
  if (!stock->IsEmpty() || !wastepile->IsEmpty() || !play::AreEmpty(Tableaux())) return;
  mWon = true;
  gTable->ShowWin();
}

void KlondikeClass::SetDataAfterRestore() { play::ShowStockCount(stock); }
