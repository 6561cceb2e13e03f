/*
 * Runs the games in which single presses build runs of three. A press on a tableau pile's top card
 * goes through MouseDown and MouseDownStack to the builder, and CheckForBuilderDiscard then clears
 * a finished run and tests for the win. Presses reach only the tableau piles, so in play a card
 * leaves the builder only as part of a full run.
 */
#include "games/pyramid/RunsOfThreeFamily.h"

#include <array>

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/TableClass.h"
#include "games/pyramid/FamilyLayout.h"
#include "games/common/Play.h"

namespace {
constexpr int kRunLength = 3;
constexpr int kFirstRowPiles = 11;
}  // namespace

RunsOfThreeGame::RunsOfThreeGame(QString name, Setup setup) : GameClass(std::move(name)), mSetup(setup) {}

void RunsOfThreeGame::Initialize() {
  gTable->InitializeStacks();
  // Without this a second call would append eighteen more piles, and Tableau(n) would still return
  // the old ones.
  mTableau.clear();
  for (int n = 1; n <= kTableauPiles; ++n) {
    StackClass* pile = gTable->CreateStack(PlaceholderKind::None);
    pile->mHelpText = QStringLiteral("Tableau: End cards available for play into builder space.");
    pile->mFaceUpDisplaceY = 0.26;
    mTableau.push_back(pile);
  }
  discard = gTable->CreateStack(PlaceholderKind::Cross);
  discard->mHelpText = QStringLiteral("Discard: Holds discarded cards.");
  builder = gTable->CreateStack(PlaceholderKind::Blank);
  builder->mHelpText = QStringLiteral("Builder: Build 3 cards downward consecutively, regardless of suit or color.");
  builder->mFaceUpDisplaceY = 0.26;
  // This comes last because it writes to the builder and the discard pile as well as the tableau.
  SetStackPositions();
}

// Piles count from 1 while the vector counts from 0: Tableau(1) is mTableau[0], and 0 or 19 gives
// nullptr.
StackClass* RunsOfThreeGame::Tableau(int n) const {
  return n >= 1 && n <= static_cast<int>(mTableau.size()) ? mTableau[static_cast<size_t>(n - 1)] : nullptr;
}

// Eleven columns: the first row holds tableau1 to tableau11; the second tableau12 to
// tableau18, then the builder and the discard pile each one column apart.
void RunsOfThreeGame::SetStackPositions() {
  const int cw = gTable->GetCardWidth();
  const int left = pyramid::LeftMargin(kFirstRowPiles);
  const int second = pyramid::Offset(5, mSetup.secondRow, gTable->GetCardHeight());
  for (size_t i = 0; i < mTableau.size(); ++i) {
    const bool firstRow = i < kFirstRowPiles;
    // Index 11 (tableau12) starts the second row at column 0 and index 17 (tableau18) ends at
    // column 6, so the builder at 8 and the discard pile at 10 leave columns 7 and 9 empty.
    const int column = static_cast<int>(firstRow ? i : i - kFirstRowPiles);
    mTableau[i]->mPosX = left + column * cw;
    mTableau[i]->mPosY = firstRow ? 5 : second;
  }
  builder->mPosX = left + 8 * cw;
  discard->mPosX = left + 10 * cw;
  builder->mPosY = discard->mPosY = second;
}

void RunsOfThreeGame::InitialDeal() {
  play::ClearPiles(mTableau);
  play::ClearPiles(std::array{discard});
  for (size_t i = 0; i < mTableau.size(); ++i)
    play::DealFaceUp(mTableau[i], i < 16 ? mSetup.dealtToFirstSixteen : mSetup.dealtToLastTwo);
}

void RunsOfThreeGame::MouseDown(int x, int y) {
  for (StackClass* pile : mTableau)
    if (pile->IsPointInside(x, y)) return MouseDownStack(x, y, pile);
}

// The whole move happens at the press: nothing is ever picked up.
void RunsOfThreeGame::MouseDownStack(int x, int y, StackClass* pile) {
  if (!pile || pile->IsEmpty()) return;
  CardClass* card = pile->GetCardFromPoint(x, y);
  // A press on a covered card does nothing, even when the pile's top card could be played.
  if (!card || card != pile->mTopCard || !IsCardPlayableOnBuilder(card)) return;
  // Saved before the card moves, so one undo takes back the placing and any discard that follows
  // from it.
  UndoSave();
  gTable->MoveCardToStackAnimated(card, builder, kFaceUp);
  mMoves->AddMove();
  CheckForBuilderDiscard();
}

bool RunsOfThreeGame::IsCardPlayableOnBuilder(CardClass* card) {
  if (!card || builder->GetNumCards(kAllFaces) >= kRunLength) return false;
  // The emptiness test guards the top card pointer. Any card may start a run; after that an 8 on
  // top takes a 7 of any suit.
  return builder->IsEmpty() || builder->mTopCard->IsConsecutiveHigherThan(card);
}

// Part of the move that placed the third card: no snapshot or move of its own.
void RunsOfThreeGame::CheckForBuilderDiscard() {
  if (builder->GetNumCards(kAllFaces) != kRunLength) return;
  // Exactly three cards are present here, so neither link is null. All three are held before the
  // loop because moving a card changes the links.
  CardClass* bottom = builder->mBottomCard;
  CardClass* middle = bottom->mNextCard;
  CardClass* top = middle->mNextCard;
  if (!bottom->IsConsecutiveHigherThan(middle) || !middle->IsConsecutiveHigherThan(top)) return;
  // For a run of 9, 8, 7 the 7 leaves first and the 9 last, so the card being moved is the
  // builder's top one each time.
  for (CardClass* card : {top, middle, bottom}) {
    gTable->MoveCardToStackAnimated(card, discard, kFaceUp);
    mScore->AddCard();
  }
  CheckForWin();
}

void RunsOfThreeGame::CheckForWin() {
  // Runs arrive three cards at a time and the test is for equality, so winningDiscards has to be a
  // multiple of three.
  if (discard->GetNumCards(kAllFaces) == mSetup.winningDiscards) {
    mWon = true;
    gTable->ShowWin();
  }
}

void RunsOfThreeGame::AutoPlay() { Start(); }

bool RunsOfThreeGame::CheckCardForAutoPlay(CardClass*) { return false; }

void RunsOfThreeGame::MouseUp(int, int) {}

void RunsOfThreeGame::MouseDoubleClick(int, int) {}

void RunsOfThreeGame::SetDataAfterRestore() {}

void RunsOfThreeGame::Cheat(int, int) {}
