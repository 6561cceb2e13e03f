/*
 * Implements two small patience games for the engine tests to play. Initialize creates the piles
 * on gTable and InitialDeal fills them from its deck; MouseDown then selects a card or a run, and
 * MouseUp offers the drag to the piles under it. A move saves the undo state before it changes
 * anything, then moves the cards, counts the move and adjusts the score. The sorted game lays each
 * suit out with its ace on top, so automatic play can win it without a choice.
 */
#include "tests/engine/HarnessPatience.h"

#include <algorithm>

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/DragStackClass.h"
#include "cards/Layout.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/PlayWindowInterface.h"
#include "engine/TableClass.h"
#include "tests/harness/TableHarness.h"

DECKLANE_REGISTER_GAME(HarnessPatience, "Harness Patience")
DECKLANE_REGISTER_GAME(HarnessSorted, "Harness Sorted")

namespace {
// The value itself is not used; initialising it runs the registrations at program start.
const bool kDetails = [] {
  RegisterHarnessGameDetails(QString::fromLatin1(HarnessPatience::kName), 1, 2, 2, true,
                             QStringLiteral("<b>Harness Patience</b> rules."));
  RegisterHarnessGameDetails(QString::fromLatin1(HarnessPatience::kSortedName), 1, 2, 2, true);
  return true;
}();
}  // namespace

void HarnessPatience::Initialize() {
  gTable->InitializeStacks();
  stock = gTable->CreateStack(PlaceholderKind::Redeal);
  stock->mHelpText = QStringLiteral("Stock: Deals one card to the waste; <REDEAL_TEXT> redeal left.");
  waste = gTable->CreateStack(PlaceholderKind::Cross);
  waste->mHelpText = QStringLiteral("Waste: The top card can be played.");
  // The loop variable is a reference to the pointer, so the assignment fills the member array.
  for (StackClass*& f : foundation) {
    f = gTable->CreateStack(PlaceholderKind::Ace);
    f->mFullNumCards = 13;
    f->mHelpText = QStringLiteral("Foundation: Builds upward in suit.");
  }
  for (StackClass*& t : tableau) {
    t = gTable->CreateStack(PlaceholderKind::Blank);
    t->mFaceUpDisplaceY = 0.26;
    t->mFaceDownDisplaceY = 0.1;
    t->mAutoFlip = true;
    t->mHelpText = QStringLiteral("Tableau: Builds downward regardless of suit.");
  }
  // Comes last because it dereferences every pile created above.
  SetStackPositions();
}

void HarnessPatience::SetStackPositions() {
  const int w = gTable->GetCardWidth(), h = gTable->GetCardHeight();
  // A column is a card width plus a fifth: a width of 100 gives steps of 120. The foundations
  // begin two columns in, at 10 + 2 * 120 = 250, in line with the third tableau pile.
  const int step = w + Px(w * 0.2);
  stock->mPosX = 10;
  stock->mPosY = 10;
  waste->mPosX = 10 + step;
  waste->mPosY = 10;
  for (size_t i = 0; i < foundation.size(); ++i) {
    foundation[i]->mPosX = 10 + static_cast<int>(i + 2) * step;
    foundation[i]->mPosY = 10;
  }
  for (size_t i = 0; i < tableau.size(); ++i) {
    tableau[i]->mPosX = 10 + static_cast<int>(i) * step;
    tableau[i]->mPosY = 10 + h + Px(h * 0.3);
  }
}

void HarnessPatience::ClearPiles() {
  // Drops only the ends of each pile; the links between the cards are left as they are.
  for (auto& stack : gTable->mStacks) stack->mBottomCard = stack->mTopCard = nullptr;
}

void HarnessPatience::ShowStockCount() {
  // There may be no play window, and then the count is not shown.
  if (gPlayWindow) gPlayWindow->SetStockText(QString::number(stock->GetNumCards(kAllFaces)));
}

void HarnessPatience::InitialDeal() {
  ClearPiles();
  // Pile i gets i + 1 cards with the last one face up, and what remains in the deck goes to the
  // stock.
  for (size_t i = 0; i < tableau.size(); ++i)
    for (size_t j = 0; j <= i; ++j) {
      CardClass* card = gTable->mDeck->DrawCard();
      if (j == i) card->mFace = kFaceUp;
      tableau[i]->AddCard(card);
    }
  while (CardClass* card = gTable->mDeck->DrawCard()) stock->AddCard(card);
  ShowStockCount();
}

void HarnessSorted::InitialDeal() {
  ClearPiles();
  // Kings go down first and aces last, so each pile can be played off from the top. Suits 1 to 4
  // use piles 0 to 3; stock and waste stay empty.
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 13; rank >= 1; --rank) {
      CardClass* card = gTable->mDeck->DrawCard(rank, suit);
      card->mFace = kFaceUp;
      tableau[static_cast<size_t>(suit - 1)]->AddCard(card);
    }
  ShowStockCount();
}

bool HarnessPatience::IsFoundation(const StackClass* pile) const {
  return std::find(foundation.begin(), foundation.end(), pile) != foundation.end();
}

bool HarnessPatience::IsTableau(const StackClass* pile) const {
  return std::find(tableau.begin(), tableau.end(), pile) != tableau.end();
}

void HarnessPatience::MouseDownStock() {
  if (!stock->IsEmpty()) {
    // The state is saved before the card moves, so that an undo returns to the position before the
    // click.
    UndoSave();
    gTable->MoveCardToStackAnimated(stock->mTopCard, waste, kFaceUp);
    mMoves->AddMove();
    gTable->FlipBuffer();
  } else if (!waste->IsEmpty()) {
    // mExtraData counts the redeals. Refusing before UndoSave keeps a click that changes nothing
    // out of the undo list.
    if (mExtraData >= 1) {
      gTable->ShowMessage(QStringLiteral("The stock can only be redealt once."), QString());
      return;
    }
    UndoSave();
    ++mExtraData;
    gTable->RedealStackToStack(waste, stock, kFaceDown);
    gTable->SetStackPlaceholder(stock, PlaceholderKind::None);
    mMoves->AddMove();
    gTable->FlipBuffer();
  }
  ShowStockCount();
}

void HarnessPatience::MouseDown(int x, int y) {
  for (StackClass* t : tableau)
    if (t->IsPointInside(x, y)) {
      CardClass* card = t->GetCardFromPoint(x, y);
      // A face-down card, or a broken run below, ends the press with nothing selected.
      if (!card || card->mFace != kFaceUp) return;
      // Checks from the pressed card to the end of the pile: 7, 6, 5 can be lifted together,
      // whatever their suits.
      for (CardClass* c = card; c->mNextCard; c = c->mNextCard)
        if (!c->IsKingHigherThan(c->mNextCard)) return;  // only built runs move
      gTable->SelectCard(card);
      return;
    }
  for (StackClass* f : foundation)
    if (f->IsPointInside(x, y)) {
      if (f->mTopCard) gTable->SelectCard(f->mTopCard);
      return;
    }
  if (waste->IsPointInside(x, y)) {
    if (waste->mTopCard) gTable->SelectCard(waste->mTopCard);
    return;
  }
  if (stock->IsPointInside(x, y)) MouseDownStock();
}

void HarnessPatience::MouseUp(int /*x*/, int /*y*/) {
  ++mMouseUps;
  std::vector<StackClass*> piles;
  gTable->GetStacksOverlappedByDragStack(piles);
  // Candidates are tried from the back of the list, and the first pile that accepts the drag ends
  // the search. If none accepts, no move is counted and no undo state saved.
  while (!piles.empty()) {
    StackClass* pile = piles.back();
    piles.pop_back();
    if (IsTableau(pile) && MouseUpTableau(pile)) return;
    if (IsFoundation(pile) && MouseUpFoundation(pile)) return;
    YieldToFramework();
  }
}

bool HarnessPatience::MouseUpTableau(StackClass* pile) {
  DragStackClass* drag = gTable->mDragStack.get();
  if (!drag || !pile || pile == drag->mStackFrom) return false;
  // An empty tableau pile takes any card or run.
  if (pile->mTopCard && !pile->mTopCard->IsKingHigherThan(drag->mBottomCard)) return false;
  UndoSave();
  // Read before the move, while the drag still tells where the cards came from.
  const bool fromFoundation = IsFoundation(drag->mStackFrom);
  gTable->MoveSelectedCardTo(pile);
  mMoves->AddMove();
  // Takes back the points the card earned when it went up.
  if (fromFoundation) mScore->SubtractCard();
  return true;
}

bool HarnessPatience::MouseUpFoundation(StackClass* pile) {
  DragStackClass* drag = gTable->mDragStack.get();
  // Foundations take one card at a time, so a dragged run is refused here.
  if (!drag || !pile || pile == drag->mStackFrom || drag->GetNumCards(kAllFaces) > 1) return false;
  CardClass* card = drag->mBottomCard;
  const bool fits = pile->mTopCard ? (card->IsSameSuitAs(pile->mTopCard) && card->IsKingHigherThan(pile->mTopCard))
                                   : card->mRank == 1;
  if (!fits) return false;
  UndoSave();
  const bool fromFoundation = IsFoundation(drag->mStackFrom);
  gTable->MoveSelectedCardTo(pile);
  mMoves->AddMove();
  // An ace can be dragged from one foundation to an empty one; that counts as a move but earns
  // nothing more.
  if (!fromFoundation) mScore->AddCard();
  CheckForWin();
  return true;
}

// Accepts null, so callers can pass the top card of an empty pile. Saving the undo state is left
// to the caller, which lets AutoPlay cover many moves with one entry.
bool HarnessPatience::CheckCardForAutoPlay(CardClass* card) {
  if (!card || card->mNextCard || card->mFace != kFaceUp || IsFoundation(card->GetStack())) return false;
  for (StackClass* f : foundation) {
    const bool fits = f->mTopCard ? (card->IsSameSuitAs(f->mTopCard) && card->IsKingHigherThan(f->mTopCard))
                                  : card->mRank == 1;
    if (!fits) continue;
    gTable->MoveCardToStackAnimated(card, f, kFaceUp);
    mMoves->AddMove();
    mScore->AddCard();
    gTable->FlipBuffer();
    return true;
  }
  return false;
}

void HarnessPatience::AutoPlay() {
  ++mAutoPlayCalls;
  // One entry for the whole run: a single undo takes back every card it played.
  UndoSave();
  bool movedAny = false;
  // After each move the search starts again at the waste, since a card just placed may make room
  // for another. It ends when a full pass finds nothing, and must end, because cards on a
  // foundation are refused.
  for (;;) {
    bool moved = CheckCardForAutoPlay(waste->mTopCard);
    for (size_t i = 0; !moved && i < tableau.size(); ++i) moved = CheckCardForAutoPlay(tableau[i]->mTopCard);
    if (!moved) break;
    movedAny = true;
    YieldToFramework();
  }
  if (!movedAny) UndoCancel();
  Start();
  CheckForWin();
}

void HarnessPatience::MouseDoubleClick(int x, int y) {
  ++mDoubleClicks;
  // Saved before it is known whether a card can go up; the entry is cancelled below if the click
  // hit no pile or the card fits nowhere.
  UndoSave();
  StackClass* hit = nullptr;
  for (StackClass* t : tableau)
    if (t->IsPointInside(x, y)) hit = t;
  if (waste->IsPointInside(x, y)) hit = waste;
  if (!hit || !CheckCardForAutoPlay(hit->mTopCard)) UndoCancel();
  CheckForWin();
}

void HarnessPatience::CheckForWin() {
  for (StackClass* f : foundation)
    if (f->GetNumCards(kAllFaces) != 13) return;
  // Reached on every call while the foundations are full, so ShowWin can be called more than once
  // for the same win.
  mWon = true;
  gTable->ShowWin();
}

void HarnessPatience::SetDataAfterRestore() {
  // The placeholder follows from the redeal count, so it is set again here: an undo of the redeal
  // brings the redeal mark back.
  gTable->SetStackPlaceholder(stock, mExtraData >= 1 ? PlaceholderKind::None : PlaceholderKind::Redeal);
  ShowStockCount();
}
