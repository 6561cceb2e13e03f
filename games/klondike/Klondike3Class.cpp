#include "games/klondike/Klondike3Class.h"

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/AutoPlay.h"
#include "games/common/Foundations.h"
#include "games/common/Piles.h"
#include "games/common/Rules.h"
#include "games/common/StatusLine.h"

DECKLANE_REGISTER_GAME(Klondike3Class, "Klondike Deal 3")

void Klondike3Class::Initialize() {
  gTable->InitializeStacks();
  for (StackClass** f : {&foundation1, &foundation2, &foundation3, &foundation4}) *f = klondike::CreateFoundation();
  for (StackClass** t : {&tableau1, &tableau2, &tableau3, &tableau4, &tableau5, &tableau6, &tableau7})
    *t = klondike::CreateTableau(13, QStringLiteral("Tableau: Builds downward in alternating color."));
  stock = klondike::CreatePile(17, QStringLiteral("Stock: Deals 3 cards to the waste pile. Redeals allowed."));
  wastepile = klondike::CreatePile(14, klondike::kWasteHelp);
  // Created after the waste pile so that it is drawn over it; no picture when empty.
  fan = klondike::CreatePile(18, klondike::kWasteHelp);
  fan->mFaceUpDisplaceX = 0.2;
  SetStackPositions();
}

// The waste pile half a card further left than in Klondike, so that a full fan ends short of the stock.
void Klondike3Class::SetStackPositions() {
  klondike::PlacePiles(Foundations(), Tableaux(), stock, wastepile, 4.5);
  fan->mPosX = wastepile->mPosX;
  fan->mPosY = wastepile->mPosY;
}

void Klondike3Class::InitialDeal() {
  const std::array piles{foundation1, foundation2, foundation3, foundation4, tableau1, tableau2, tableau3,
                         tableau4,    tableau5,    tableau6,    tableau7,    stock,    wastepile};
  klondike::Deal(piles, Tableaux(), stock, false);
  play::ShowStockCount(stock);
}

// The fan covers the waste pile: only one of the two takes presses.
void Klondike3Class::MouseDown(int x, int y) {
  if (StackClass* pile = play::PileAt(Tableaux(), x, y)) return MouseDownTableau(x, y, pile);
  if (StackClass* pile = play::PileAt(Foundations(), x, y)) return MouseDownFoundation(x, y, pile);
  if (stock->IsPointInside(x, y)) return MouseDownStock(x, y, stock);
  if (!fan->IsEmpty()) {
    if (fan->IsPointInside(x, y)) MouseDownFan(x, y, fan);
    return;
  }
  if (wastepile->IsPointInside(x, y)) MouseDownWastepile(x, y, wastepile);
}

void Klondike3Class::MouseDownTableau(int x, int y, StackClass* pile) { klondike::PressTableauAnyFaceUp(pile, x, y); }

void Klondike3Class::MouseDownFoundation(int /*x*/, int /*y*/, StackClass* pile) { klondike::PressTopCard(pile); }

void Klondike3Class::MouseDownWastepile(int /*x*/, int /*y*/, StackClass* pile) { klondike::PressTopCard(pile); }

// Only the fan's top card is in play; its lower cards' edges take no press.
void Klondike3Class::MouseDownFan(int x, int y, StackClass* pile) {
  CardClass* card = pile->GetCardFromPoint(x, y);
  if (card && !card->mNextCard) gTable->SelectCard(card);
}

void Klondike3Class::FanToWastepile() {
  if (CardClass* bottom = fan->mBottomCard) {
    fan->RemoveCard(bottom);
    wastepile->AddCard(bottom);
  }
}

// A deal lays the fan on the waste pile and deals up to three new cards into it, as one
// move; on an empty stock, waste pile and fan are turned over onto it, as often as the
// player likes (no move counted, no score).
void Klondike3Class::MouseDownStock(int /*x*/, int /*y*/, StackClass* pile) {
  if (!pile->IsEmpty()) {
    UndoSave();
    fan->Erase();
    wastepile->Erase();
    FanToWastepile();
    wastepile->Draw();
    for (int k = 0; k < 3; ++k)
      if (pile->mTopCard) gTable->MoveCardToStackAnimated(pile->mTopCard, fan, kFaceUp);
    mMoves->AddMove();
  } else if (!wastepile->IsEmpty()) {
    UndoSave();
    fan->Erase();
    FanToWastepile();
    gTable->RedealStackToStack(wastepile, pile, kFaceDown);
  }
  gTable->FlipBuffer();
  play::ShowStockCount(pile);
}

void Klondike3Class::MouseUp(int x, int y) {
  const klondike::TableauPiles tableau = Tableaux();
  const klondike::FoundationPiles foundations = Foundations();
  rules::DropOnOverlappedPiles([&](StackClass* pile) {
    if (rules::IsOneOf(pile, {tableau.begin(), tableau.end()})) return MouseUpTableau(x, y, pile);
    if (rules::IsOneOf(pile, {foundations.begin(), foundations.end()})) return MouseUpFoundation(x, y, pile);
    return false;
  });
}

// A King (or a run headed by one) on an empty pile, otherwise one rank lower in the other colour.
bool Klondike3Class::MouseUpTableau(int /*x*/, int /*y*/, StackClass* pile) {
  return klondike::DropOnTableau(*this, pile, Foundations(), [](const CardClass* top, const CardClass* moving) {
    return top ? rules::DownAlternate(top, moving) : moving->mRank == 13;
  });
}

bool Klondike3Class::MouseUpFoundation(int /*x*/, int /*y*/, StackClass* pile) {
  return klondike::DropOnFoundation(*this, pile, Foundations());
}

void Klondike3Class::MouseDoubleClick(int x, int y) {
  StackClass* pile = play::PileAt(Tableaux(), x, y);
  if (!pile) {
    StackClass* waste = fan->IsEmpty() ? wastepile : fan;
    if (waste->IsPointInside(x, y)) pile = waste;
  }
  play::OfferCardForAutoPlay(*this, pile ? pile->mTopCard : nullptr);
  CheckForWin();
}

bool Klondike3Class::CheckCardForAutoPlay(CardClass* card) {
  if (!rules::IsPlayableTopCard(card)) return false;
  StackClass* destination = rules::FoundationForCard(Foundations(), card);
  if (!destination) return false;
  // The fan's last card uncovers the waste pile before it flies, so that the waste
  // pile's top card shows in its place (the flight erases only the now empty fan).
  if (card->mStack == fan && fan->GetNumCards(kAllFaces) == 1) {
    fan->RemoveCard(card);
    wastepile->Erase();
    wastepile->Draw();
  }
  klondike::PlayToFoundation(*this, card, destination);
  return true;
}

// The last candidate is decided anew each pass: once the fan is empty, the waste pile's top card.
void Klondike3Class::AutoPlay() {
  play::RunAutoPlayPasses(*this, [this] {
    return klondike::AutoPlayCandidates(Tableaux(), fan->IsEmpty() ? wastepile->mTopCard : fan->mTopCard);
  });
  Start();
  CheckForWin();
}

void Klondike3Class::CheckForWin() {
  if (!stock->IsEmpty() || !fan->IsEmpty() || !wastepile->IsEmpty() || !play::AreEmpty(Tableaux())) return;
  mWon = true;
  gTable->ShowWin();
}

void Klondike3Class::SetDataAfterRestore() { play::ShowStockCount(stock); }
