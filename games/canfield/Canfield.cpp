/*
 * Plays a reserve game whose waste is split over two piles: the fan holds the latest deal spread
 * out, and wastepile holds the older cards squared beneath it. MouseDownStock gathers the fan into
 * wastepile before it deals or redeals, and WasteTop picks the pile whose top card is in play.
 * Drops and automatic play go through ReserveGameClass, which refills tableau spaces from the
 * reserve after a card is built on a tableau pile or foundation.
 */
#include "games/canfield/Canfield.h"

#include <array>

#include "cards/DragStackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/canfield/CanfieldFamily.h"
#include "games/common/Rules.h"
#include "games/common/Play.h"

using namespace canfield;

DECKLANE_REGISTER_GAME(CanfieldClass, "Canfield")

void CanfieldClass::Initialize() {
  gTable->InitializeStacks();
  foundation1 = CreateFoundation(PlaceholderKind::Ace);
  foundation2 = CreateFoundation(PlaceholderKind::Ace);
  foundation3 = CreateFoundation(PlaceholderKind::Ace);
  foundation4 = CreateFoundation(PlaceholderKind::Ace);
  for (StackClass** pile : {&tableau1, &tableau2, &tableau3, &tableau4})
    *pile = CreateTableauPile(QStringLiteral("Tableau: Builds downward in alternating color."));
  reserve = CreatePile(PlaceholderKind::LetterR, QStringLiteral("Reserve: Top card available for play."));
  reserve->mFaceUpDisplaceY = 0.07;
  reserve->mFaceDownDisplaceY = 0.07;
  reserve->mAutoFlip = true;
  stock = CreatePile(PlaceholderKind::Redeal, QStringLiteral("Stock: Deals 3 cards to the waste pile. Redeals allowed."));
  wastepile = CreatePile(PlaceholderKind::Cross, kWasteHelp);
  fan = CreatePile(PlaceholderKind::None, kWasteHelp);
  fan->mFaceUpDisplaceX = 0.2;
  SetStackPositions();
}

void CanfieldClass::SetStackPositions() {
  const int left = LeftMargin(7);
  const int cw = gTable->GetCardWidth();
  const int second = RowY(1.1);
  const auto foundations = Foundations();
  const auto tableau = Tableau();
  for (int k = 0; k < 4; ++k) {
    foundations[k]->mPosX = tableau[k]->mPosX = left + k * cw;
    foundations[k]->mPosY = 5;
    tableau[k]->mPosY = second;
  }
  // The fan lies exactly over the waste pile, so its first card covers the squared ones.
  wastepile->mPosX = fan->mPosX = ColumnX(left, 4.5);
  wastepile->mPosY = fan->mPosY = 5;
  stock->mPosX = reserve->mPosX = left + 6 * cw;
  stock->mPosY = 5;
  reserve->mPosY = second;
}

void CanfieldClass::InitialDeal() {
  ClearPiles(std::array{foundation1, foundation2, foundation3, foundation4, tableau1, tableau2, tableau3, tableau4,
                        reserve, stock, wastepile, fan});
  // The reserve is dealt before the stock takes the rest of the deck. From 52 cards, 13 go here, 4
  // to the tableau and 1 to the first foundation, which leaves 34.
  DealFaceDown(reserve, 13);
  if (reserve->mTopCard) reserve->mTopCard->mFace = kFaceUp;
  DealTableauAndStock(stock, true);
}

void CanfieldClass::SetDataAfterRestore() {
  play::ShowStockCount(stock);
  SetFoundationPlaceholders();
}

StackClass* CanfieldClass::WasteTop() const { return fan->IsEmpty() ? wastepile : fan; }

void CanfieldClass::MouseDown(int x, int y) {
  if (StackClass* pile = rules::PileAt(Tableau(), x, y)) return PressEndCardOrTurnUp(pile, x, y);
  if (reserve->IsPointInside(x, y)) return PressTopCardAt(reserve, x, y);
  if (stock->IsPointInside(x, y)) return MouseDownStock(x, y, stock);
  // While the fan holds cards, a press never reaches the waste pile beneath it.
  if (!fan->IsEmpty()) {
    if (fan->IsPointInside(x, y)) PressTopCardAt(fan, x, y);
  } else if (wastepile->IsPointInside(x, y)) {
    PressTopCard(wastepile);
  }
}

// The fan's cards join the squared waste pile beneath it, in their order.
void CanfieldClass::GatherFanOntoWaste() {
  // Only the bottom card is handed over; the cards above it follow through their mNextCard links,
  // which the loop then walks to turn each face up.
  CardClass* bottom = fan->mBottomCard;
  if (!bottom) return;
  fan->RemoveCard(bottom);
  wastepile->AddCard(bottom);
  for (CardClass* c = bottom; c; c = c->mNextCard) c->mFace = kFaceUp;
}

void CanfieldClass::MouseDownStock(int, int, StackClass*) {
  if (!stock->IsEmpty()) {
    UndoSave();
    // Both piles are erased before the gather changes what they hold, and the squared pile is
    // drawn again before new cards land on it.
    fan->Erase();
    wastepile->Erase();
    GatherFanOntoWaste();
    wastepile->Draw();
    // The top card is read afresh on each pass, so a stock of two deals two cards and the loop
    // ends.
    for (int i = 0; i < 3 && stock->mTopCard; ++i) gTable->MoveCardToStackAnimated(stock->mTopCard, fan, kFaceUp);
    mMoves->AddMove();
  } else if (!wastepile->IsEmpty()) {
    // A redeal; with only the fan left there is nothing to turn over.
    UndoSave();
    // The fan is gathered first so that its cards go back to the stock with the others. Unlike a
    // deal, a redeal adds no move.
    fan->Erase();
    GatherFanOntoWaste();
    gTable->RedealStackToStack(wastepile, stock, kFaceDown);
  }
  gTable->FlipBuffer();
  play::ShowStockCount(stock);
}

bool CanfieldClass::MouseUpTableau(int, int, StackClass* pile) {
  // Either waste pile may fill a space, but only after the reserve, which otherwise fills spaces
  // itself, is empty.
  return DropOnTableau(
      pile, rules::DownAlternateCircular,
      [this](const StackClass* from) { return reserve->IsEmpty() && (from == fan || from == wastepile); },
      RefuseSpaceOutsideWaste);
}

bool CanfieldClass::MouseUpFoundation(int, int, StackClass* pile) { return DropOnFoundation(pile); }

bool CanfieldClass::CheckCardForAutoPlay(CardClass* card) {
  if (!rules::IsPlayableTopCard(card)) return false;
  StackClass* target = BaseRankFoundationFor(card);
  if (!target) return false;
  // With two or more cards in the fan this is skipped, as the card below is still there to cover
  // the waste pile.
  if (card->GetStack() == fan && fan->mBottomCard == card) {
    // Uncover the waste pile before the fan's last card leaves it.
    fan->RemoveCard(card);
    wastepile->Erase();
    wastepile->Draw();
  }
  return PlayUp(card, target);
}

void CanfieldClass::CheckForWin() {
  // The fan and the waste pile are tested separately, since either one may hold the last waste
  // cards.
  if (AllEmpty(std::array{stock, fan, wastepile, tableau1, tableau2, tableau3, tableau4, reserve})) {
    mWon = true;
    gTable->ShowWin();
  }
}
