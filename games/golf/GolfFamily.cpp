/*
 * Supplies pile, deal and rank helpers, and turns mouse presses into moves for the games built on
 * them. A press is looked up in mFairway first and mDealers second. A fairway end card goes
 * through FitsHole to PlayCard, which moves, scores and tests for the win; a dealer's top card
 * goes through DealTopCard, which does neither of the last two. Initialize has to fill mFairway,
 * mHoles and mDealers before a deal or a press, since both work only through those lists and the
 * named pile pointers.
 */
#include "games/golf/GolfFamily.h"

#include <algorithm>

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/Layout.h"
#include "cards/StackClass.h"
#include "engine/TableClass.h"
#include "games/common/Play.h"
#include "games/common/Rules.h"

namespace golf {

StackClass* CreatePile(PlaceholderKind placeholderKind, const QString& helpText) {
  StackClass* pile = gTable->CreateStack(placeholderKind);
  pile->mHelpText = helpText;
  return pile;
}

StackClass* CreateColumn(const QString& helpText, double faceDownOffset, bool autoFlip) {
  StackClass* pile = CreatePile(PlaceholderKind::None, helpText);
  pile->mFaceUpDisplaceY = 0.26;
  pile->mFaceDownDisplaceY = faceDownOffset;
  pile->mAutoFlip = autoFlip;
  return pile;
}

int LeftMargin(double widthInCards) {
  const int left = Px((gTable->Width() - widthInCards * gTable->GetCardWidth()) / 2.0);
  // For seven cards 100 pixels wide, an 800 pixel table gives (800 - 700) / 2 = 50; a 600 pixel
  // table gives -50, which becomes 5.
  return left < 5 ? 5 : left;
}

void Place(StackClass* pile, int left, double column, double row) {
  pile->mPosX = Px(left + column * gTable->GetCardWidth());
  pile->mPosY = Px(5 + row * gTable->GetCardHeight());
}

void ClearPiles(std::span<StackClass* const> piles) {
  // Only the pile's end pointers are reset: the cards are neither deleted nor put back into the
  // deck here.
  for (StackClass* pile : piles) pile->mBottomCard = pile->mTopCard = nullptr;
}

void DealFaceUp(StackClass* pile, int count) {
  for (int k = 0; k < count; ++k) {
    CardClass* card = gTable->mDeck->DrawCard();
    // An exhausted deck ends the deal early, leaving the pile with fewer cards than asked for.
    if (!card) return;
    pile->AddCard(card);
    card->mFace = kFaceUp;
  }
}

void DealFaceDown(StackClass* pile, int count) {
  for (int k = 0; k < count; ++k) pile->AddCard(gTable->mDeck->DrawCard());
}

// Draws until the deck returns null, so whatever is dealt from the deck after this finds nothing.
void DealRest(StackClass* pile) {
  while (CardClass* card = gTable->mDeck->DrawCard()) pile->AddCard(card);
}

void DealNamedCard(StackClass* pile, int rank, int suit) {
  CardClass* card = gTable->mDeck->DrawCard(rank, suit);
  // When the deck yields no such card, the pile stays as it was.
  if (!card) return;
  card->mFace = kFaceUp;
  pile->AddCard(card);
}

bool IsNeighbour(const CardClass* top, const CardClass* card) {
  // The comparison is one-sided, so it is made both ways: with a 7 on top, the first call admits
  // an 8 and the second a 6.
  return top && card && (card->IsConsecutiveHigherThan(top) || top->IsConsecutiveHigherThan(card));
}

bool IsNeighbourNoWrap(const CardClass* top, const CardClass* card) {
  return top && card && (card->IsKingHigherThan(top) || top->IsKingHigherThan(card));
}

CardClass* EndCardAt(const StackClass* pile, int x, int y) {
  if (!pile) return nullptr;
  CardClass* card = pile->GetCardFromPoint(x, y);
  return card && card == pile->mTopCard ? card : nullptr;
}

bool Contains(std::span<StackClass* const> piles, const StackClass* pile) {
  return pile && std::find(piles.begin(), piles.end(), pile) != piles.end();
}

}  // namespace golf

using namespace golf;
using rules::AreEmpty;
using rules::PileAt;
using play::ShowStockCount;

// ---------------------------------------------------------------------------------------

void GolfFamilyGame::AutoPlay() {
  Start();
  CheckForWin();
}

void GolfFamilyGame::Cheat(int, int) {}

void GolfFamilyGame::PlayCard(CardClass* card, StackClass* target) {
  // Saved before the move, so that an undo brings back the position with the card still on its old
  // pile.
  UndoSave();
  gTable->MoveCardToStackAnimated(card, target, kFaceUp);
  mMoves->AddMove();
  mScore->AddCard();
  // Has to follow the move, because the last fairway card must have left its pile before the
  // fairway counts as empty.
  CheckForWin();
}

bool GolfFamilyGame::DealTopCard(StackClass* from, StackClass* to) {
  // Tested before UndoSave, so pressing an empty dealer adds no undo step.
  if (!from || !to || from->IsEmpty()) return false;
  UndoSave();
  gTable->MoveCardToStackAnimated(from->mTopCard, to, kFaceUp);
  mMoves->AddMove();
  gTable->FlipBuffer();
  return true;
}

// ---------------------------------------------------------------------------------------

void FairwayGame::MouseDown(int x, int y) {
  // The fairway wins where piles overlap, and the press ends there even when the card fits no
  // hole.
  if (StackClass* pile = PileAt(mFairway, x, y)) return MouseDownTableau(x, y, pile);
  if (StackClass* pile = PileAt(mDealers, x, y)) MouseDownDealer(x, y, pile);
}

void FairwayGame::CheckForWin() {
  if (!IsCleared()) return;
  mWon = true;
  gTable->ShowWin();
}

bool FairwayGame::IsCleared() const { return AreEmpty(mFairway); }

CardClass* FairwayGame::PressedCard(const StackClass* pile, int x, int y) const { return EndCardAt(pile, x, y); }

bool FairwayGame::FitsHole(const CardClass* card, const StackClass* hole) const {
  // An empty hole has a null top card and so takes nothing under this default rule.
  return IsNeighbour(hole->mTopCard, card);
}

void FairwayGame::MouseDownTableau(int x, int y, StackClass* pile) {
  CardClass* card = PressedCard(pile, x, y);
  if (!card) return;
  // Holes are tried in list order and the first fit ends the search. A card that fits none stays
  // where it is, with no undo step and no move counted.
  for (StackClass* hole : mHoles)
    if (FitsHole(card, hole)) return PlayCard(card, hole);
}

void FairwayGame::MouseDownDealer(int, int, StackClass* pile) { DealTopCard(pile, HoleFor(pile)); }

StackClass* FairwayGame::HoleFor(const StackClass* dealer) const {
  // With three dealers and one hole, dealer 0 finds hole 0, while dealers 1 and 2 have no hole of
  // their own place and fall back to the first. A pile that is not a dealer gets the index
  // mDealers.size().
  const auto at = std::find(mDealers.begin(), mDealers.end(), dealer) - mDealers.begin();
  if (at < static_cast<std::ptrdiff_t>(mHoles.size())) return mHoles[static_cast<size_t>(at)];
  return mHoles.empty() ? nullptr : mHoles.front();
}

// ---------------------------------------------------------------------------------------

GolfCourseGame::GolfCourseGame(QString name, QString columnHelp)
    : FairwayGame(std::move(name)), mColumnHelp(std::move(columnHelp)) {}

void GolfCourseGame::Initialize() {
  gTable->InitializeStacks();
  // The loop below appends, so a second Initialize would otherwise leave the old pointers in front
  // of the new ones. The other two lists are assigned whole and need no clearing.
  mFairway.clear();
  for (StackClass** column : {&tableau1, &tableau2, &tableau3, &tableau4, &tableau5, &tableau6, &tableau7}) {
    *column = CreateColumn(mColumnHelp, 0.07, true);
    mFairway.push_back(*column);
  }
  stock = CreatePile(PlaceholderKind::None, QStringLiteral("Stock: Deals 1 card to the golf hole. No redeals."));
  wastepile = CreatePile(PlaceholderKind::Cross, QStringLiteral("Golf Hole: Builds upward or downward regardless of suit or color."));
  mHoles = {wastepile};
  mDealers = {stock};
  // Runs before the layout, because SetStackPositions ends by placing these extra piles too.
  CreateMorePiles();
  SetStackPositions();
}

void GolfCourseGame::SetStackPositions() {
  const int left = LeftMargin(7);
  for (size_t k = 0; k < mFairway.size(); ++k) Place(mFairway[k], left, static_cast<double>(k), 0);
  Place(stock, left, 0, 2.2);
  Place(wastepile, left, 3, 2.2);
  PlaceMorePiles(left, 2.2);
}

void GolfCourseGame::InitialDeal() {
  ClearPiles(mFairway);
  ClearPiles(mHoles);
  ClearPiles(mDealers);
  for (StackClass* column : mFairway) DealFaceUp(column, 5);
  DealFaceUp(wastepile, 1);
  // Takes the rest of the deck, so the columns and the hole must have been served already.
  DealRest(stock);
  ShowStockCount(stock);
}

void GolfCourseGame::SetDataAfterRestore() { ShowStockCount(stock); }

void GolfCourseGame::MouseDownDealer(int, int, StackClass* pile) {
  // A subclass that adds other dealers has to override this, since only the stock is dealt here.
  if (pile != stock) return;
  if (DealTopCard(stock, wastepile)) ShowStockCount(stock);
}
