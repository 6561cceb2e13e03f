/*
 * Runs the play of an eighteen-fan game, from building the piles to the win test, and leaves the
 * building rules to hooks. Initialize creates the piles and must run before anything else uses
 * them. A press selects a fan's top card, and the release offers it to the piles it overlaps;
 * double click and automatic play share CheckCardForAutoPlay instead. Each successful move ends by
 * calling AfterFanMove, so that a game can react to an emptied fan.
 */
#include "games/fan/FanFamily.h"

#include <algorithm>

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/DragStackClass.h"
#include "cards/Layout.h"
#include "cards/StackClass.h"
#include "engine/TableClass.h"
#include "games/common/FoundationMoves.h"
#include "games/common/FreeCells.h"
#include "games/common/Rules.h"
#include "games/common/Play.h"

const QString FanFamilyGame::kFoundationHelpInSuit = QStringLiteral("Foundation: Builds upward in suit.");
const QString FanFamilyGame::kRedealHelp =
    QStringLiteral("Redeal: Click to shuffle and redeal the fans. <REDEAL_TEXT> of 2 redeals left.");
const QString FanFamilyGame::kRedealLimitMessage = QStringLiteral("The fans can only be redealt twice.");

namespace {

// Named members for the first four foundations. A game with more reaches the others through
// mFoundations only.
StackClass* FanFamilyGame::*const kFoundationFields[] = {&FanFamilyGame::foundation1, &FanFamilyGame::foundation2,
                                                         &FanFamilyGame::foundation3, &FanFamilyGame::foundation4};
// The order here is the order of creation and of the deal, and it decides each fan's place in the
// grid.
StackClass* FanFamilyGame::*const kFanFields[FanFamilyGame::kFanCount] = {
    &FanFamilyGame::fan1,  &FanFamilyGame::fan2,  &FanFamilyGame::fan3,  &FanFamilyGame::fan4,  &FanFamilyGame::fan5,
    &FanFamilyGame::fan6,  &FanFamilyGame::fan7,  &FanFamilyGame::fan8,  &FanFamilyGame::fan9,  &FanFamilyGame::fan10,
    &FanFamilyGame::fan11, &FanFamilyGame::fan12, &FanFamilyGame::fan13, &FanFamilyGame::fan14, &FanFamilyGame::fan15,
    &FanFamilyGame::fan16, &FanFamilyGame::fan17, &FanFamilyGame::fan18};

// The fan grid: five columns 2.5 card widths apart, the fourth row only in the middle three.
constexpr double kFanColumns[] = {0, 2.5, 5, 7.5, 10};
// Row heights in card heights, each its own constant (3 x 1.1 is not 3.3 in doubles).
constexpr double kFanRows[] = {1.1, 2.2, 3.3, 4.4};
constexpr double kBlockWidth = 12.5;  // card widths the layout is centred in

}  // namespace

FanFamilyGame::FanFamilyGame(QString name, Piles piles) : GameClass(std::move(name)), mPiles(std::move(piles)) {}

// Piles are created as foundations, then fans, then the game's own, and that order has to stay.
// Positions come last because they cover the piles CreateOtherPiles adds.
void FanFamilyGame::Initialize() {
  gTable->InitializeStacks();
  mFoundations.assign(static_cast<size_t>(mPiles.foundations), nullptr);
  for (size_t k = 0; k < mFoundations.size(); ++k) {
    StackClass* pile = gTable->CreateStack(PlaceholderKind::Ace);
    pile->mHelpText = mPiles.foundationHelp;
    pile->mFullNumCards = 13;
    mFoundations[k] = pile;
    if (k < std::size(kFoundationFields)) this->*kFoundationFields[k] = pile;
  }
  mFans.assign(kFanCount, nullptr);
  for (int k = 0; k < kFanCount; ++k) {
    StackClass* pile = gTable->CreateStack(mPiles.fanPlaceholder);
    pile->mFaceUpDisplaceX = 0.17;
    pile->mHelpText = mPiles.fanHelp;
    mFans[static_cast<size_t>(k)] = this->*kFanFields[k] = pile;
  }
  // Cleared before the hook runs, so a game that sets neither pile is left with null, which the
  // rest of the code reads as having none.
  mStock = mRedealPile = nullptr;
  CreateOtherPiles();
  SetStackPositions();
}

void FanFamilyGame::SetStackPositions() {
  const int cw = gTable->GetCardWidth();
  const int ch = gTable->GetCardHeight();
  const int top = 5;
  // Centres the block: on a table 1000 wide with cards 72 wide, the block is 900, left is 50 and
  // column 2.5 lies at 230. A table too narrow for the block gets a left margin of 5 instead.
  int left = Px((gTable->Width() - kBlockWidth * cw) / 2.0);
  if (left < 5) left = 5;
  auto column = [&](double k) { return Px(left + k * cw); };
  // Stops at the shorter of the two lists, so a foundation without a column given is not moved
  // here.
  for (size_t k = 0; k < mFoundations.size() && k < mPiles.foundationColumns.size(); ++k) {
    mFoundations[k]->mPosX = column(mPiles.foundationColumns[k]);
    mFoundations[k]->mPosY = top;
  }
  for (size_t k = 0; k < mFans.size(); ++k) {
    // Fans 1-15 fill three rows of five; 16-18 sit under the middle three columns.
    const size_t row = k / 5;
    // In the fourth row k = 15, 16, 17 become columns 1, 2, 3, which leaves the outer two columns
    // free.
    const size_t col = row < 3 ? k % 5 : k - 15 + 1;
    mFans[k]->mPosX = column(kFanColumns[col]);
    mFans[k]->mPosY = Px(top + kFanRows[row] * ch);
  }
  if (mStock) {
    mStock->mPosX = column(mPiles.stockColumn);
    mStock->mPosY = top;
  }
  // One pile may serve as both stock and redeal button; it then keeps the stock's column.
  if (mRedealPile && mRedealPile != mStock) {
    mRedealPile->mPosX = column(mPiles.redealColumn);
    mRedealPile->mPosY = top;
  }
}

// --- Deal

void FanFamilyGame::ClearAllPiles() {
  std::vector<StackClass*> all = mFoundations;
  all.insert(all.end(), mFans.begin(), mFans.end());
  if (mStock) all.push_back(mStock);
  // Skips a pile already in the list as the stock, so it is not cleared twice.
  if (mRedealPile && mRedealPile != mStock) all.push_back(mRedealPile);
  play::ClearPiles(all);
}

// Three face-up cards on each fan in turn; fan18 gets the one card left.
void FanFamilyGame::InitialDeal() {
  ClearAllPiles();
  for (StackClass* fan : mFans) play::DealFaceUp(fan, 3);
}

// --- Presses

bool FanFamilyGame::IsFan(const StackClass* pile) const { return rules::IsOneOf(pile, mFans); }
bool FanFamilyGame::IsFoundation(const StackClass* pile) const { return rules::IsOneOf(pile, mFoundations); }

// Fans are tried before the redeal pile, so a fan wins where they overlap. Foundations are not
// tried, so this method never picks a card up from one.
void FanFamilyGame::MouseDown(int x, int y) {
  if (StackClass* fan = rules::PileAt(mFans, x, y))
    MouseDownFan(x, y, fan);
  else if (mRedealPile && mRedealPile->IsPointInside(x, y))
    MouseDownRedeal(x, y, mRedealPile);
}

void FanFamilyGame::MouseDownFan(int x, int y, StackClass* pile) {
  if (!pile) return;
  CardClass* card = pile->GetCardFromPoint(x, y);
  // A press on a covered card selects nothing, which keeps play to one card at a time.
  if (card && card == pile->mTopCard) gTable->SelectCard(card);
}

void FanFamilyGame::MouseDownRedeal(int /*x*/, int /*y*/, StackClass* pile) {
  play::RedealPiles(*this, pile, mStock, mFans, kRedeals, kRedealLimitMessage, [this] { DealRedeal(); });
}

// --- Releases

void FanFamilyGame::MouseUp(int x, int y) {
  // The answer tells whether the pile took the cards; a pile that is neither fan nor foundation
  // refuses.
  play::DropOnOverlappedPiles([&](StackClass* pile) {
    if (IsFan(pile)) return MouseUpFan(x, y, pile);
    if (IsFoundation(pile)) return MouseUpFoundation(x, y, pile);
    return false;
  });
}

bool FanFamilyGame::MouseUpFan(int /*x*/, int /*y*/, StackClass* pile) {
  DragStackClass* drag = play::DraggedCards();
  // Letting go over the fan the card came from is no move, so it costs neither an undo step nor a
  // counted move.
  if (!pile || !drag || pile == drag->mStackFrom) return false;
  if (!FanTakes(pile->mTopCard, drag->mBottomCard)) return false;
  // Saved once the move is known to be legal but before any card shifts, so undo returns to the
  // position before it.
  UndoSave();
  gTable->MoveSelectedCardTo(pile);
  mMoves->AddMove();
  AfterFanMove();
  return true;
}

bool FanFamilyGame::MouseUpFoundation(int /*x*/, int /*y*/, StackClass* pile) {
  DragStackClass* drag = play::DraggedCards();
  if (!pile || !drag) return false;
  const CardClass* card = drag->mBottomCard;
  // Read before the move, since afterwards the pile is no longer empty. It also keeps
  // FoundationTakes from being called with a null top card.
  const bool wasEmpty = pile->IsEmpty();
  if (wasEmpty ? card->mRank != 1 : !FoundationTakes(pile->mTopCard, card)) return false;
  play::PutDraggedOnFoundation(*this, pile);
  AfterFanMove();
  if (!wasEmpty) CheckForWin();  // an Ace never finishes the game
  return true;
}

// --- Moves to the foundations

StackClass* FanFamilyGame::FirstEmptyFoundation() const {
  for (StackClass* f : mFoundations)
    if (f->IsEmpty()) return f;
  return nullptr;
}

// An Ace goes to the first empty foundation and is never tried on a started one; any other card
// goes to the first foundation that accepts it. Null means the card has no place yet.
StackClass* FanFamilyGame::FoundationFor(const CardClass* card) const {
  if (card->mRank == 1) return FirstEmptyFoundation();
  for (StackClass* f : mFoundations)
    if (f->mTopCard && FoundationTakes(f->mTopCard, card)) return f;
  return nullptr;
}

// Returns true only when a card has moved. The buffer is flipped for each card, after
// AfterFanMove, so the picture includes what the hook changed.
bool FanFamilyGame::CheckCardForAutoPlay(CardClass* card) {
  if (!rules::IsPlayableTopCard(card)) return false;
  StackClass* foundation = FoundationFor(card);
  if (!foundation) return false;
  play::SendToFoundation(*this, card, foundation);
  AfterFanMove();
  gTable->FlipBuffer();
  return true;
}

void FanFamilyGame::AutoPlay() {
  freecells::AutoPlayInPasses(*this, mFans, [this](CardClass* card) { return CheckCardForAutoPlay(card); });
}

// The first fan under the point offers its top card, wherever the click fell on it.
void FanFamilyGame::MouseDoubleClick(int x, int y) {
  freecells::DoubleClickFirstHit(*this, mFans, x, y, [this](CardClass* card) { return CheckCardForAutoPlay(card); });
}

// The win is read from the fans and the stock being empty, not from counting the foundations. A
// stock that still holds cards blocks it even when every fan is bare.
void FanFamilyGame::CheckForWin() {
  if (mStock && !mStock->IsEmpty()) return;
  if (!rules::AreEmpty(mFans)) return;
  mWon = true;
  gTable->ShowWin();
}

// --- Restore

void FanFamilyGame::SetDataAfterRestore() { play::HideUsedUpRedealButton(*this, mRedealPile, kRedeals); }

// mExtraData counts the redeals used: after one, 2 - 1 leaves 1. A game without a redeal pile
// reports 0.
int32_t FanFamilyGame::GetNumRedealsLeft() { return mRedealPile ? kRedeals - mExtraData : 0; }
