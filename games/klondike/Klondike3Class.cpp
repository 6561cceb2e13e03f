#include "games/klondike/Klondike3Class.h"

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/GameMovesClass.h"
#include "engine/TableClass.h"
#include "games/common/Play.h"

DECKLANE_REGISTER_GAME(Klondike3Class, "Klondike Deal 3")

Klondike3Class::Klondike3Class()
    : KlondikeGameClass(QStringLiteral("Klondike Deal 3"),
                        {.tableauHelp = QStringLiteral("Tableau: Builds downward in alternating color."),
                         .pressTableau = klondike::PressTableauAnyFaceUp,
                         .fits = klondike::DownAlternateKingOnEmpty,
                         .stockPlaceholder = PlaceholderKind::Redeal,
                         .stockHelp = QStringLiteral("Stock: Deals 3 cards to the waste pile. Redeals allowed."),
                         .redeals = true,
                         .foundationTopsPlay = true,
                         // Half a card further left than in Klondike, so that a full fan ends short of the stock.
                         .wasteColumn = 4.5}) {}

// Created after the waste pile so that it is drawn over it; no picture when empty.
void Klondike3Class::CreateMorePiles() {
  fan = klondike::CreatePile(PlaceholderKind::None, klondike::kWasteHelp);
  fan->mFaceUpDisplaceX = 0.2;
}

void Klondike3Class::SetStackPositions() {
  KlondikeGameClass::SetStackPositions();
  fan->mPosX = wastepile->mPosX;
  fan->mPosY = wastepile->mPosY;
}

StackClass* Klondike3Class::WasteInPlay() const { return fan->IsEmpty() ? wastepile : fan; }

// Only one of fan and waste pile takes presses, and only the fan's top card is in play:
// its lower cards' edges take no press.
void Klondike3Class::PressWaste(int x, int y) {
  if (!fan->IsEmpty()) {
    if (!fan->IsPointInside(x, y)) return;
    CardClass* card = fan->GetCardFromPoint(x, y);
    if (card && !card->mNextCard) gTable->SelectCard(card);
    return;
  }
  if (wastepile->IsPointInside(x, y)) klondike::PressTopCard(wastepile);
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
void Klondike3Class::PressStock() {
  if (!stock->IsEmpty()) {
    UndoSave();
    fan->Erase();
    wastepile->Erase();
    FanToWastepile();
    wastepile->Draw();
    for (int k = 0; k < 3; ++k)
      if (stock->mTopCard) gTable->MoveCardToStackAnimated(stock->mTopCard, fan, kFaceUp);
    mMoves->AddMove();
  } else if (!wastepile->IsEmpty()) {
    UndoSave();
    fan->Erase();
    FanToWastepile();
    gTable->RedealStackToStack(wastepile, stock, kFaceDown);
  }
  gTable->FlipBuffer();
  play::ShowStockCount(stock);
}

// The fan's last card uncovers the waste pile before it flies, so that the waste pile's
// top card shows in its place (the flight erases only the now empty fan).
void Klondike3Class::BeforeFlightHome(CardClass* card) {
  if (card->mStack == fan && fan->GetNumCards(kAllFaces) == 1) {
    fan->RemoveCard(card);
    wastepile->Erase();
    wastepile->Draw();
  }
}
