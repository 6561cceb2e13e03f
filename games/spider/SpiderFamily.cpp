/*
 * Turns mouse presses and releases into moves for the spider games that derive from it. A press
 * selects a run for dragging, turns up a face-down top card or deals from the stock; a release
 * offers the dragged cards to the piles they overlap. Each handler that makes a move tests its
 * rule first, then saves the undo state, then moves cards and counts the move, so a refused one
 * leaves no undo step. Initialize has to create the piles before any deal or press, because the
 * other methods use the stock and waste pointers unchecked.
 */
#include "games/spider/SpiderFamily.h"

#include <algorithm>

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/DragStackClass.h"
#include "cards/Layout.h"
#include "cards/StackClass.h"
#include "engine/TableClass.h"
#include "games/common/Rules.h"
#include "games/common/Play.h"

const QString SpiderFamilyGame::kTableauHelp = QStringLiteral("Tableau: Builds downward regardless of suit or color.");
const QString SpiderFamilyGame::kTableauHelpOneSuit = QStringLiteral("Tableau: Builds downward.");
const QString SpiderFamilyGame::kStockHelp = QStringLiteral("Stock: Deals 1 card to the end of each tableau column.");
const QString SpiderFamilyGame::kWasteHelp =
    QStringLiteral("Waste: Holds discarded in-suit sequences from Kings down to Aces.");
const QString SpiderFamilyGame::kWasteHelpAnySuit =
    QStringLiteral("Waste: Holds discarded sequences from Kings down to Aces.");
const QString SpiderFamilyGame::kEmptyTableauMessage =
    QStringLiteral("Empty tableau spaces must be filled before cards can be dealt from the stock.");

namespace {
constexpr int kOffTable = -10000;
}

SpiderFamilyGame::SpiderFamilyGame(QString name, Piles piles) : GameClass(std::move(name)), mPiles(std::move(piles)) {}

void SpiderFamilyGame::Initialize() {
  gTable->InitializeStacks();
  mTableau.assign(static_cast<size_t>(mPiles.tableauCount), nullptr);
  for (StackClass*& pile : mTableau) {
    pile = gTable->CreateStack(PlaceholderKind::Blank);
    pile->mFaceUpDisplaceY = 0.26;
    pile->mFaceDownDisplaceY = 0.07;
    pile->mHelpText = mPiles.tableauHelp;
    pile->mAutoFlip = true;
  }
  stock = gTable->CreateStack(PlaceholderKind::None);
  stock->mHelpText = kStockHelp;
  wastepile = gTable->CreateStack(PlaceholderKind::Cross);
  wastepile->mHelpText = mPiles.wasteHelp;
  mHolder = mPiles.holder ? gTable->CreateStack(PlaceholderKind::None) : nullptr;
  SetStackPositions();
}

// Fields beyond the last pile become null: twelve fields bound to ten piles leave the last two
// null. The piles must exist already, so this belongs after the base Initialize.
void SpiderFamilyGame::BindTableau(std::initializer_list<StackClass**> fields) {
  size_t k = 0;
  for (StackClass** field : fields) *field = k < mTableau.size() ? mTableau[k++] : nullptr;
}

// On a table 1000 wide with cards 70 wide, a block of 12 cards starts at (1000 - 840) / 2 = 80,
// the third pile at 80 + 2 * 70 = 220. A block wider than the table starts at 5 and runs past the
// right edge.
void SpiderFamilyGame::PlaceRow(double blockCards, double stockColumn, double wasteDrop) {
  const int cw = gTable->GetCardWidth();
  const int ch = gTable->GetCardHeight();
  const int top = 5;
  int left = Px((gTable->Width() - blockCards * cw) / 2.0);
  if (left < 5) left = 5;
  for (size_t k = 0; k < mTableau.size(); ++k) {
    mTableau[k]->mPosX = left + static_cast<int>(k) * cw;
    mTableau[k]->mPosY = top;
  }
  stock->mPosX = Px(left + stockColumn * cw);
  stock->mPosY = top;
  wastepile->mPosX = stock->mPosX;
  wastepile->mPosY = Px(top + wasteDrop * ch);
  if (mHolder) {
    mHolder->mPosX = kOffTable;
    mHolder->mPosY = kOffTable;
  }
}

void SpiderFamilyGame::ClearPiles() {
  for (StackClass* pile : mTableau) pile->mBottomCard = pile->mTopCard = nullptr;
  stock->mBottomCard = stock->mTopCard = nullptr;
  wastepile->mBottomCard = wastepile->mTopCard = nullptr;
  if (mHolder) mHolder->mBottomCard = mHolder->mTopCard = nullptr;
}

// Belongs between ClearPiles and DealTableauAndStock: earlier, the holder would be emptied again;
// later, the deck is already drawn out. Two suits with two copies set aside 2 * 13 * 2 = 52 cards.
void SpiderFamilyGame::SetAside(std::initializer_list<int> suits, int copies) {
  if (!mHolder) return;
  for (int suit : suits)
    for (int rank = 1; rank <= 13; ++rank)
      for (int i = 0; i < copies; ++i) mHolder->AddCard(gTable->mDeck->DrawCard(rank, suit));
}

void SpiderFamilyGame::DealTableauAndStock() {
  for (size_t k = 0; k < mTableau.size(); ++k) {
    const int count = DealCount(static_cast<int>(k));
    for (int i = 0; i < count; ++i) mTableau[k]->AddCard(gTable->mDeck->DrawCard());
    // Only the last card dealt is turned up; a pile whose count is 0 has none.
    if (mTableau[k]->mTopCard) mTableau[k]->mTopCard->mFace = kFaceUp;
  }
  while (CardClass* card = gTable->mDeck->DrawCard()) stock->AddCard(card);
  ShowStockCount();
}

void SpiderFamilyGame::InitialDeal() {
  ClearPiles();
  DealTableauAndStock();
}

void SpiderFamilyGame::ShowStockCount() { play::ShowStockCount(stock); }

bool SpiderFamilyGame::IsTableau(const StackClass* pile) const {
  return std::find(mTableau.begin(), mTableau.end(), pile) != mTableau.end();
}

// --- Presses

void SpiderFamilyGame::MouseDown(int x, int y) {
  if (StackClass* pile = rules::PileAt(mTableau, x, y))
    MouseDownTableau(x, y, pile);
  else if (stock->IsPointInside(x, y))
    MouseDownStock(x, y, stock);
}

bool SpiderFamilyGame::IsLiftableRun(const CardClass* card) const { return rules::IsRunDownInSuit(card); }

// One press either selects a run or turns a card up, so a card just turned needs a second press to
// lift. A face-down card below the top ignores the press.
void SpiderFamilyGame::MouseDownTableau(int x, int y, StackClass* pile) {
  if (!pile) return;
  CardClass* card = pile->GetCardFromPoint(x, y);
  if (!card) return;
  if (card->mFace == kFaceUp) {
    if (IsLiftableRun(card)) gTable->SelectCard(card);
  } else if (card == pile->mTopCard) {
    // Shows at the table's redraw after the release; no move of its own.
    card->mFace = kFaceUp;
  }
}

void SpiderFamilyGame::MouseDownStock(int /*x*/, int /*y*/, StackClass* pile) {
  if (!pile || pile->IsEmpty()) return;
  // The whole row is checked before anything is saved or moved, so a refused deal changes no pile.
  for (StackClass* t : mTableau)
    if (t->IsEmpty()) {
      gTable->ShowMessage(kEmptyTableauMessage, QString());
      return;
    }
  UndoSave();
  for (StackClass* t : mTableau) {
    CardClass* card = pile->mTopCard;  // none left: the remaining piles get nothing
    // Scored before the move, while the pile's old top card can still be compared: an 8 of spades
    // landing on the 9 of spades earns a card's points.
    if (rules::DownInSuit(t->mTopCard, card)) mScore->AddCard();
    gTable->MoveCardToStackAnimated(card, t, kFaceUp);
  }
  // The whole row counts as one move and is undone as one.
  mMoves->AddMove();
  gTable->FlipBuffer();
  ShowStockCount();
}

// --- Releases

void SpiderFamilyGame::MouseUp(int x, int y) {
  play::DropOnOverlappedPiles([&](StackClass* pile) {
    if (IsTableau(pile)) return MouseUpTableau(x, y, pile);
    if (pile == wastepile) return MouseUpWastepile(x, y, pile);
    // The stock and the holder accept no drop.
    return false;
  });
}

// The bottom dragged card alone decides whether the run fits; an empty pile takes any run.
bool SpiderFamilyGame::MouseUpTableau(int /*x*/, int /*y*/, StackClass* pile) {
  DragStackClass* drag = gTable->mDragStack.get();
  if (!pile || !drag || pile == drag->mStackFrom) return false;
  CardClass* moving = drag->mBottomCard;
  // Kept from before the move, which puts the dragged cards on top of it.
  CardClass* target = pile->mTopCard;
  if (target && !target->IsKingHigherThan(moving)) return false;

  UndoSave();
  StackClass* origin = drag->mStackFrom;
  CardClass* under = origin ? origin->mTopCard : nullptr;
  // Read before the move, since the pile may turn its new top card up. A card that was face down
  // formed no built link, so uncovering it costs nothing.
  const bool underWasFaceUp = under && under->mFace == kFaceUp;
  gTable->MoveSelectedCardTo(pile);
  mMoves->AddMove();
  // Moving a 9 of hearts from one face-up 10 of hearts to the other earns here and pays below, so
  // the score stays level; moving it to a 10 of spades only pays.
  if (target && moving->IsSameSuitAs(target)) mScore->AddCard();
  // Breaking up a built suit sequence costs what building it earned.
  if (under && underWasFaceUp && origin->mTopCard == under && rules::DownInSuit(under, moving)) mScore->SubtractCard();
  return true;
}

bool SpiderFamilyGame::MouseUpWastepile(int /*x*/, int /*y*/, StackClass* pile) {
  DragStackClass* drag = gTable->mDragStack.get();
  if (!pile || !drag || !rules::IsKingToAceInSuit(drag)) return false;
  UndoSave();
  gTable->MoveSelectedCardTo(pile);
  mMoves->AddMove();
  // Tested only here because a drop on a tableau pile leaves cards on the tableau and so cannot
  // finish the game.
  CheckForWin();
  return true;
}

// --- The rest

void SpiderFamilyGame::CheckForWin() {
  if (!stock->IsEmpty()) return;
  for (StackClass* pile : mTableau)
    if (!pile->IsEmpty()) return;
  mWon = true;
  gTable->ShowWin();
}

void SpiderFamilyGame::SetDataAfterRestore() { ShowStockCount(); }

void SpiderFamilyGame::AutoPlay() { Start(); }

bool SpiderFamilyGame::CheckCardForAutoPlay(CardClass* /*card*/) { return false; }

void SpiderFamilyGame::MouseDoubleClick(int /*x*/, int /*y*/) {}

void SpiderFamilyGame::Cheat(int /*x*/, int /*y*/) {}
