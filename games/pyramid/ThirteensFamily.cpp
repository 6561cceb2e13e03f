/*
 * Lays out single cards in overlapping rows and removes Kings alone and pairs that total 13 until
 * 52 cards lie on the discard pile. The constructor turns the setup's rows into spots and works
 * out once which piles lie over which; Initialize then creates one pile per spot, so a spot and
 * its pile share an index in mSpots and mTableau. A press picks up a card, discards a King or
 * deals from the stock; the release tries the overlapped piles for a partner through MouseUpStack.
 */
#include "games/pyramid/ThirteensFamily.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/TableClass.h"
#include "games/common/Rules.h"
#include "games/pyramid/FamilyLayout.h"
#include "games/common/Play.h"

const QString ThirteensGame::kWasteHelp = QStringLiteral("Waste: Holds cards dealt from stock.");
const QString ThirteensGame::kDiscardHelp = QStringLiteral("Discard: Holds discarded cards.");

namespace {
constexpr int kKing = 13;
constexpr int kPairTotal = 13;
constexpr int kWinCount = 52;
}  // namespace

// A pile at x = 3 is covered by next-row piles at 2.5, 3 and 3.5, but not by one at 2, which is a
// full card away.
ThirteensGame::ThirteensGame(QString name, Setup setup) : GameClass(std::move(name)), mSetup(std::move(setup)) {
  for (size_t r = 0; r < mSetup.rows.size(); ++r)
    for (double x : mSetup.rows[r].x) mSpots.push_back({static_cast<int>(r), x, mSetup.rows[r].y, {}});
  // A pile of the next row lies over this one when their left edges are at most half a
  // card apart: straight below, or half a card to either side.
  for (Spot& spot : mSpots)
    for (size_t j = 0; j < mSpots.size(); ++j)
      if (mSpots[j].row == spot.row + 1 && std::abs(mSpots[j].x - spot.x) <= 0.5)
        spot.covering.push_back(static_cast<int>(j));
  for (size_t i = 0; i < mSpots.size(); ++i) mPressOrder.push_back(static_cast<int>(i));
  // The front row is drawn over the rows behind it, so it is asked first.
  std::stable_sort(mPressOrder.begin(), mPressOrder.end(),
                   [this](int a, int b) { return mSpots[a].row > mSpots[b].row; });
}

void ThirteensGame::Initialize() {
  gTable->InitializeStacks();
  // Pointers from an earlier call must go, or mTableau would no longer line up with mSpots.
  mTableau.clear();
  for (size_t i = 0; i < mSpots.size(); ++i) {
    StackClass* pile = gTable->CreateStack(PlaceholderKind::None);
    pile->mHelpText = mSetup.tableauHelp;
    mTableau.push_back(pile);
  }
  stock = gTable->CreateStack(mSetup.stockPlaceholder);
  stock->mHelpText = mSetup.stockHelp;
  wastepile1 = gTable->CreateStack(PlaceholderKind::Cross);
  wastepile1->mHelpText = kWasteHelp;
  wastepile2 = gTable->CreateStack(PlaceholderKind::Cross);
  wastepile2->mHelpText = kWasteHelp;
  discard = gTable->CreateStack(PlaceholderKind::Cross);
  discard->mHelpText = kDiscardHelp;
  SetStackPositions();
}

StackClass* ThirteensGame::Tableau(int n) const {
  return n >= 1 && n <= static_cast<int>(mTableau.size()) ? mTableau[static_cast<size_t>(n - 1)] : nullptr;
}

void ThirteensGame::SetStackPositions() {
  const int cw = gTable->GetCardWidth();
  const int ch = gTable->GetCardHeight();
  // The layout is nine columns wide: the discard pile takes column 0, the waste piles 6 and 7, the
  // stock 8.
  const int left = pyramid::LeftMargin(9);
  for (size_t i = 0; i < mTableau.size(); ++i) {
    mTableau[i]->mPosX = pyramid::Offset(left, mSpots[i].x, cw);
    mTableau[i]->mPosY = pyramid::Offset(5, mSpots[i].y, ch);
  }
  stock->mPosX = left + 8 * cw;
  wastepile1->mPosX = left + 7 * cw;
  wastepile2->mPosX = left + 6 * cw;
  discard->mPosX = left;
  stock->mPosY = wastepile1->mPosY = wastepile2->mPosY = discard->mPosY = 5;
}

void ThirteensGame::InitialDeal() {
  play::ClearPiles(mTableau);
  play::ClearPiles(std::array{stock, wastepile1, wastepile2, discard});
  // The held-back suit is drawn from the deck before anything is dealt, so none of its cards can
  // land on the tableau; the King ends up highest of the thirteen.
  if (mSetup.suitUnderStock)
    for (int rank = 1; rank <= 13; ++rank) stock->AddCard(gTable->mDeck->DrawCard(rank, mSetup.suitUnderStock));
  for (StackClass* pile : mTableau) play::DealFaceUp(pile, 1);
  play::DealRest(stock);
  ShowStockCount();
}

void ThirteensGame::ShowStockCount() { play::ShowStockCount(stock); }

void ThirteensGame::SetDataAfterRestore() { ShowStockCount(); }

// Gives -1 for a pile off the tableau, which callers must test before using the result as an
// index.
int ThirteensGame::TableauIndex(const StackClass* pile) const {
  const auto it = std::find(mTableau.begin(), mTableau.end(), pile);
  return it == mTableau.end() ? -1 : static_cast<int>(it - mTableau.begin());
}

// Waste piles are off the tableau and so give false here, which is why IsDropCandidate names them
// itself.
bool ThirteensGame::IsUncovered(const StackClass* pile) const {
  const int index = TableauIndex(pile);
  if (index < 0 || pile->IsEmpty()) return false;
  for (int j : mSpots[static_cast<size_t>(index)].covering)
    if (!mTableau[static_cast<size_t>(j)]->IsEmpty()) return false;
  return true;
}

// A covered pile doesn't end the search: the press goes on to the piles behind it, then to the
// stock and the waste piles. The discard pile isn't asked.
void ThirteensGame::MouseDown(int x, int y) {
  for (int i : mPressOrder) {
    StackClass* pile = mTableau[static_cast<size_t>(i)];
    if (pile->IsPointInside(x, y) && IsUncovered(pile)) return MouseDownStack(x, y, pile);
  }
  if (stock->IsPointInside(x, y)) return MouseDownStock(x, y, stock);
  if (wastepile1->IsPointInside(x, y)) return MouseDownStack(x, y, wastepile1);
  if (wastepile2->IsPointInside(x, y)) MouseDownStack(x, y, wastepile2);
}

void ThirteensGame::MouseDownStock(int, int, StackClass* stack) {
  if (!stack || stack->IsEmpty()) return;
  DealFromStock(stack);
  gTable->FlipBuffer();
  ShowStockCount();
}

void ThirteensGame::DealFromStock(StackClass* from) {
  UndoSave();
  // The old card must leave wastepile1 first; after the deal the top card there would be the new
  // one, which would go straight on to wastepile2.
  gTable->MoveCardToStackAnimated(wastepile1->mTopCard, wastepile2, kFaceUp);
  gTable->MoveCardToStackAnimated(from->mTopCard, wastepile1, kFaceUp);
  mMoves->AddMove();
}

// A King leaves at the press; any other card is picked up to be dropped on its partner.
void ThirteensGame::MouseDownStack(int, int, StackClass* pile) {
  if (!pile || pile->IsEmpty()) return;
  CardClass* card = pile->mTopCard;
  if (card->mRank != kKing) {
    gTable->SelectCard(card);
    return;
  }
  UndoSave();
  pile->RemoveCard(card);
  gTable->Draw(false);  // the King's place shows what lay under it before the King flies
  gTable->MoveCardToStackAnimated(card, discard, 0);
  mMoves->AddMove();
  CheckForWin();
}

bool ThirteensGame::IsDropCandidate(const StackClass* pile) const {
  return pile == wastepile1 || pile == wastepile2 || IsUncovered(pile);
}

void ThirteensGame::MouseUp(int x, int y) {
  play::DropOnOverlappedPiles([&](StackClass* pile) { return IsDropCandidate(pile) && MouseUpStack(x, y, pile); });
}

// Returns true when the search for a partner is over, not only when a pair was made: a failed pair
// returns firstCandidateDecides. Ranks 6 and 7 pair, as do Queen and Ace, 12 + 1.
bool ThirteensGame::MouseUpStack(int, int, StackClass* pile) {
  if (!pile || pile->IsEmpty()) return false;
  DragStackClass* drag = gTable->mDragStack.get();
  if (!drag || !drag->mBottomCard) return false;
  const bool pairs = pile->mTopCard->mRank + drag->mBottomCard->mRank == kPairTotal;
  // A card never pairs with the card it lay over.
  bool ownCover = false;
  // Lifting the dragged card can empty its pile, and the pile beneath may then pass IsUncovered;
  // comparing with mStackFrom catches that case.
  if (const int index = TableauIndex(pile); index >= 0)
    for (int j : mSpots[static_cast<size_t>(index)].covering)
      if (mTableau[static_cast<size_t>(j)] == drag->mStackFrom) ownCover = true;
  if (!pairs || ownCover) return mSetup.firstCandidateDecides;
  // One snapshot and one move cover both cards, so the pair is undone as a whole.
  UndoSave();
  gTable->MoveSelectedCardTo(discard);
  mScore->AddCard();
  CardClass* partner = pile->mTopCard;
  pile->RemoveCard(partner);
  gTable->Draw(false);
  gTable->MoveCardToStackAnimated(partner, discard, 0);
  mMoves->AddMove();
  mScore->AddCard();
  CheckForWin();
  return true;
}

void ThirteensGame::CheckForWin() {
  if (discard->GetNumCards(kAllFaces) == kWinCount) {
    mWon = true;
    gTable->ShowWin();
  }
}

void ThirteensGame::AutoPlay() { Start(); }

bool ThirteensGame::CheckCardForAutoPlay(CardClass*) { return false; }

void ThirteensGame::MouseDoubleClick(int, int) {}

void ThirteensGame::Cheat(int, int) {}
