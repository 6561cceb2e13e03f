#include "games/klondike/Klondike1Class.h"

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/AutoPlay.h"
#include "games/common/Piles.h"
#include "games/common/Rules.h"
#include "games/common/StatusLine.h"

DECKLANE_REGISTER_GAME(Klondike1Class, "Klondike Deal 1")

void Klondike1Class::Initialize() {
  gTable->InitializeStacks();
  for (StackClass** f : {&foundation1, &foundation2, &foundation3, &foundation4}) *f = klondike::CreateFoundation();
  for (StackClass** t : {&tableau1, &tableau2, &tableau3, &tableau4, &tableau5, &tableau6, &tableau7})
    *t = klondike::CreateTableau(13, QStringLiteral("Tableau: Builds downward in alternating color."));
  // The redeal picture stays for the whole game: the stock can always be turned over again.
  stock = klondike::CreatePile(17, QStringLiteral("Stock: Deals 1 card to the waste pile. Redeals allowed."));
  wastepile = klondike::CreatePile(14, klondike::kWasteHelp);
  SetStackPositions();
}

void Klondike1Class::SetStackPositions() { klondike::PlacePiles(Foundations(), Tableaux(), stock, wastepile, 5); }

void Klondike1Class::InitialDeal() {
  const std::array piles{foundation1, foundation2, foundation3, foundation4, tableau1, tableau2, tableau3,
                         tableau4,    tableau5,    tableau6,    tableau7,    stock,    wastepile};
  klondike::Deal(piles, Tableaux(), stock, false);
  play::ShowStockCount(stock);
}

void Klondike1Class::MouseDown(int x, int y) {
  if (StackClass* pile = play::PileAt(Tableaux(), x, y)) return MouseDownTableau(x, y, pile);
  if (StackClass* pile = play::PileAt(Foundations(), x, y)) return MouseDownFoundation(x, y, pile);
  if (stock->IsPointInside(x, y)) return MouseDownStock(x, y, stock);
  if (wastepile->IsPointInside(x, y)) return MouseDownWastepile(x, y, wastepile);
}

void Klondike1Class::MouseDownTableau(int x, int y, StackClass* pile) { klondike::PressTableauAnyFaceUp(pile, x, y); }

void Klondike1Class::MouseDownFoundation(int /*x*/, int /*y*/, StackClass* pile) { klondike::PressTopCard(pile); }

// One card to the waste pile; on an empty stock the waste pile is turned over onto it,
// as often as the player likes (no move counted, no score).
void Klondike1Class::MouseDownStock(int /*x*/, int /*y*/, StackClass* pile) {
  if (!klondike::DealOneCard(*this, pile, wastepile) && !wastepile->IsEmpty()) {
    UndoSave();
    gTable->RedealStackToStack(wastepile, pile, kFaceDown);
  }
  gTable->FlipBuffer();
  play::ShowStockCount(pile);
}

void Klondike1Class::MouseDownWastepile(int /*x*/, int /*y*/, StackClass* pile) { klondike::PressTopCard(pile); }

void Klondike1Class::MouseUp(int x, int y) {
  const klondike::TableauPiles tableau = Tableaux();
  const klondike::FoundationPiles foundations = Foundations();
  rules::DropOnOverlappedPiles([&](StackClass* pile) {
    if (rules::IsOneOf(pile, {tableau.begin(), tableau.end()})) return MouseUpTableau(x, y, pile);
    if (rules::IsOneOf(pile, {foundations.begin(), foundations.end()})) return MouseUpFoundation(x, y, pile);
    return false;
  });
}

// A King (or a run headed by one) on an empty pile, otherwise one rank lower in the other colour.
bool Klondike1Class::MouseUpTableau(int /*x*/, int /*y*/, StackClass* pile) {
  return klondike::DropOnTableau(*this, pile, Foundations(), [](const CardClass* top, const CardClass* moving) {
    return top ? rules::DownAlternate(top, moving) : moving->mRank == 13;
  });
}

bool Klondike1Class::MouseUpFoundation(int /*x*/, int /*y*/, StackClass* pile) {
  return klondike::DropOnFoundation(*this, pile, Foundations());
}

void Klondike1Class::MouseDoubleClick(int x, int y) {
  StackClass* pile = play::PileAt(Tableaux(), x, y);
  if (!pile && wastepile->IsPointInside(x, y)) pile = wastepile;
  play::OfferCardForAutoPlay(*this, pile ? pile->mTopCard : nullptr);
  CheckForWin();
}

bool Klondike1Class::CheckCardForAutoPlay(CardClass* card) {
  return klondike::SendToFoundation(*this, Foundations(), card);
}

void Klondike1Class::AutoPlay() {
  play::RunAutoPlayPasses(*this, [this] { return klondike::AutoPlayCandidates(Tableaux(), wastepile->mTopCard); });
  Start();
  CheckForWin();
}

void Klondike1Class::CheckForWin() {
  if (!stock->IsEmpty() || !wastepile->IsEmpty() || !play::AreEmpty(Tableaux())) return;
  mWon = true;
  gTable->ShowWin();
}

void Klondike1Class::SetDataAfterRestore() { play::ShowStockCount(stock); }
