#include "games/golf/DoubleOrQuitsClass.h"

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/Play.h"
#include "games/common/Rules.h"

using namespace golf;

DECKLANE_REGISTER_GAME(DoubleOrQuitsClass, "Double or Quits")

namespace {
constexpr int kKing = 13;
constexpr int kRedeals = 2;
}  // namespace

void DoubleOrQuitsClass::Initialize() {
  gTable->InitializeStacks();
  for (StackClass** pile : {&reserve1, &reserve2, &reserve3, &reserve4, &reserve5, &reserve6, &reserve7})
    *pile = CreatePile(PlaceholderKind::None, QStringLiteral("Reserve: Card available for play into foundation."));
  stock = CreatePile(PlaceholderKind::Redeal, QStringLiteral("Stock: Deals 1 card to the waste pile. <REDEAL_TEXT> of 2 redeals left."));
  wastepile = CreatePile(PlaceholderKind::Cross, QStringLiteral("Waste: Holds cards dealt from stock."));
  foundation = CreatePile(PlaceholderKind::Blank, QStringLiteral("Foundation: Builds upward in doubling rank sequence."));
  SetStackPositions();
}

void DoubleOrQuitsClass::SetStackPositions() {
  const int left = LeftMargin(7);
  for (int k = 0; k < 7; ++k) Place(Reserves()[k], left, k, 0);
  Place(foundation, left, 3, 1.1);
  Place(stock, left, 2.5, 2.2);
  Place(wastepile, left, 3.5, 2.2);
}

void DoubleOrQuitsClass::InitialDeal() {
  ClearPiles(Reserves());
  ClearPiles(std::array{stock, wastepile, foundation});
  // No reserve and not the foundation starts with a King: Kings met go to the stock.
  for (StackClass* pile : {reserve1, reserve2, reserve3, reserve4, reserve5, reserve6, reserve7, foundation}) {
    CardClass* card = gTable->mDeck->DrawCard();
    while (card && card->mRank == kKing) {
      stock->AddCard(card);
      card = gTable->mDeck->DrawCard();
    }
    if (!card) break;
    pile->AddCard(card);
    card->mFace = kFaceUp;
  }
  DealRest(stock);
  play::ShowStockCount(stock);
}

void DoubleOrQuitsClass::SetDataAfterRestore() {
  play::ShowStockCount(stock);
  if (mExtraData >= kRedeals) gTable->SetStackPlaceholder(stock, PlaceholderKind::None);
}

void DoubleOrQuitsClass::MouseDown(int x, int y) {
  const auto reserves = Reserves();
  if (StackClass* pile = rules::PileAt(reserves, x, y)) return MouseDownStack(x, y, pile);
  if (wastepile->IsPointInside(x, y)) return MouseDownStack(x, y, wastepile);
  if (stock->IsPointInside(x, y)) MouseDownStock(x, y, stock);
}

bool DoubleOrQuitsClass::Doubles(const CardClass* top, const CardClass* card) {
  if (!top || !card || top->mRank == kKing || card->mRank == kKing) return false;
  const int doubled = 2 * top->mRank;
  return card->mRank == (doubled > kKing ? doubled - kKing : doubled);
}

void DoubleOrQuitsClass::MouseDownStack(int, int, StackClass* pile) {
  CardClass* card = pile ? pile->mTopCard : nullptr;
  if (!Doubles(foundation->mTopCard, card)) return;
  // One undo entry covers the play and the refill it causes.
  UndoSave();
  gTable->MoveCardToStackAnimated(card, foundation, kFaceUp);
  mMoves->AddMove();
  mScore->AddCard();
  CheckForReserveSpaces();
  CheckForWin();
}

void DoubleOrQuitsClass::CheckForReserveSpaces() {
  StackClass* source = wastepile->IsEmpty() ? stock : wastepile;
  const auto reserves = Reserves();
  for (auto it = reserves.rbegin(); it != reserves.rend(); ++it) {
    if (!(*it)->IsEmpty()) continue;
    gTable->MoveCardToStackAnimated(source->mTopCard, *it, kFaceUp);
    break;
  }
  play::ShowStockCount(stock);
  gTable->FlipBuffer();
}

void DoubleOrQuitsClass::MouseDownStock(int, int, StackClass*) {
  if (!stock->IsEmpty()) {
    UndoSave();
    gTable->MoveCardToStackAnimated(stock->mTopCard, wastepile, kFaceUp);
    mMoves->AddMove();
  } else if (!wastepile->IsEmpty() && mExtraData >= kRedeals) {
    gTable->ShowMessage(QStringLiteral("The stock can only be redealt twice."), QString());
  } else if (!wastepile->IsEmpty()) {
    // A redeal is no move; the stock deals its cards again in the same order.
    UndoSave();
    gTable->RedealStackToStack(wastepile, stock, kFaceDown);
    if (++mExtraData == kRedeals) gTable->SetStackPlaceholder(stock, PlaceholderKind::None);
  }
  gTable->FlipBuffer();
  play::ShowStockCount(stock);
}

void DoubleOrQuitsClass::CheckForWin() {
  if (foundation->GetNumCards(kAllFaces) < 48) return;
  mWon = true;
  gTable->ShowWin();
}
