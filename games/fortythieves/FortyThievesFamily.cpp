/*
 * Runs a two-deck patience game whose columns, deal and help texts come from mSetup, while derived
 * classes supply the lift and build rules. Initialize creates the piles and must run before any
 * other method touches them; InitialDeal then empties them and deals from the table's deck. A
 * press selects a card, and the release offers the dragged cards to the piles they overlap, where
 * the MouseUp methods judge, move, count and score them. Double-clicks and AutoPlay send single
 * top cards to the foundations, and these paths end in CheckForWin.
 */
#include "games/fortythieves/FortyThievesFamily.h"

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/DragStackClass.h"
#include "cards/Layout.h"
#include "cards/StackClass.h"
#include "engine/GameMovesClass.h"
#include "engine/GameScoreClass.h"
#include "engine/TableClass.h"
#include "games/common/AutoPlay.h"
#include "games/common/Rules.h"
#include "games/common/Play.h"

const QString FortyThievesFamilyGame::kFoundationHelp = QStringLiteral("Foundation: Builds upward in suit.");
const QString FortyThievesFamilyGame::kStockHelp = QStringLiteral("Stock: Deals 1 card to the waste pile. No redeals.");
const QString FortyThievesFamilyGame::kWasteHelp = QStringLiteral("Waste: Holds cards dealt from stock.");

FortyThievesFamilyGame::FortyThievesFamilyGame(QString name, Setup setup)
    : GameClass(std::move(name)), mSetup(std::move(setup)) {}

std::vector<StackClass*> FortyThievesFamilyGame::Tableaux() const {
  const std::array<StackClass*, 10> all{tableau1, tableau2, tableau3, tableau4, tableau5,
                                        tableau6, tableau7, tableau8, tableau9, tableau10};
  // Only the first mSetup.columns entries are returned, so null columns never reach a caller. The
  // count must stay within 0 to 10, or the range would run past the array.
  return {all.begin(), all.begin() + mSetup.columns};
}

bool FortyThievesFamilyGame::IsFoundation(const StackClass* pile) const {
  const auto foundations = Foundations();
  return rules::IsOneOf(pile, {foundations.begin(), foundations.end()});
}

void FortyThievesFamilyGame::Initialize() {
  gTable->InitializeStacks();
  // The loops walk pointers to the member pointers, so each new stack is stored in its named
  // member. The order of creation fixes the stack IDs and must not change.
  for (StackClass** f : {&foundation1, &foundation2, &foundation3, &foundation4, &foundation5, &foundation6,
                         &foundation7, &foundation8}) {
    *f = gTable->CreateStack(PlaceholderKind::Ace);
    (*f)->mHelpText = kFoundationHelp;
    (*f)->mFullNumCards = 13;
  }
  int column = 0;
  for (StackClass** t : {&tableau1, &tableau2, &tableau3, &tableau4, &tableau5, &tableau6, &tableau7, &tableau8,
                         &tableau9, &tableau10}) {
    // The counter rises on skipped columns too: with 8 columns, tableau1 to tableau8 are created
    // and the last two become null.
    if (column++ >= mSetup.columns) {
      *t = nullptr;
      continue;
    }
    *t = gTable->CreateStack(PlaceholderKind::Blank);
    (*t)->mFaceDownDisplaceY = mSetup.tableauFaceDownY;
    (*t)->mFaceUpDisplaceY = 0.26;
    (*t)->mHelpText = mSetup.tableauHelp;
    (*t)->mAutoFlip = mSetup.tableauAutoFlip;
  }
  stock = gTable->CreateStack(PlaceholderKind::None);
  stock->mHelpText = mSetup.stockHelp;
  wastepile = gTable->CreateStack(PlaceholderKind::Cross);
  wastepile->mHelpText = kWasteHelp;
  // Without the fan no face-up offset is set here for the waste pile.
  if (mSetup.fanWaste) wastepile->mFaceUpDisplaceY = 0.26;
  SetStackPositions();
}

// The columns side by side with the foundations centred over them, and the stock and
// waste pile half a card width to their right; the whole block centred when it fits.
void FortyThievesFamilyGame::SetStackPositions() {
  const int cw = gTable->GetCardWidth();
  const int ch = gTable->GetCardHeight();
  const int columns = mSetup.columns;
  const int top = 5;
  // The extra 1.5 card widths are the half-card gap and the stock itself: ten columns need 11.5
  // widths in all. On a table too narrow for that, the left edge stops at 5 and the block runs
  // over on the right.
  int left = Px((gTable->Width() - (columns + 1.5) * cw) / 2.0);
  if (left < 5) left = 5;
  // Whole card widths only, as this is integer division: ten columns indent the foundations by 1,
  // while eight or nine columns give 0.
  const int foundationIndent = (columns - 8) / 2;
  const auto foundations = Foundations();
  for (int k = 0; k < 8; ++k) {
    foundations[static_cast<size_t>(k)]->mPosX = left + (foundationIndent + k) * cw;
    foundations[static_cast<size_t>(k)]->mPosY = top;
  }
  // A tenth of a card height stays free between the foundations and the columns. The waste pile
  // uses the same height, which puts it directly below the stock.
  const int tableauY = Px(top + 1.1 * ch);
  const auto tableau = Tableaux();
  for (int k = 0; k < columns; ++k) {
    tableau[static_cast<size_t>(k)]->mPosX = left + k * cw;
    tableau[static_cast<size_t>(k)]->mPosY = tableauY;
  }
  stock->mPosX = Px(left + (columns + 0.5) * cw);
  stock->mPosY = top;
  wastepile->mPosX = stock->mPosX;
  wastepile->mPosY = tableauY;
}

void FortyThievesFamilyGame::ClearPiles() {
  // Only the two end pointers are reset; the cards themselves are neither freed nor unlinked here.
  for (StackClass* pile : Foundations()) pile->mBottomCard = pile->mTopCard = nullptr;
  for (StackClass* pile : Tableaux()) pile->mBottomCard = pile->mTopCard = nullptr;
  stock->mBottomCard = stock->mTopCard = nullptr;
  wastepile->mBottomCard = wastepile->mTopCard = nullptr;
}

// Draws until the deck returns null, so it has to come after the columns are dealt; called earlier
// it would leave them nothing.
void FortyThievesFamilyGame::DealRestToStock() {
  while (CardClass* card = gTable->mDeck->DrawCard()) stock->AddCard(card);
}

void FortyThievesFamilyGame::ShowStockCount() { play::ShowStockCount(stock); }

void FortyThievesFamilyGame::InitialDeal() {
  ClearPiles();
  for (StackClass* column : Tableaux()) {
    // Each column is filled completely before the next one starts, so k is also the card's height
    // in its column.
    for (int k = 0; k < mSetup.dealt; ++k) {
      CardClass* card = gTable->mDeck->DrawCard();
      // An exhausted deck ends this column's deal; the remaining columns then stay empty as well.
      if (!card) break;
      column->AddCard(card);
      // With dealt = 4 and dealtFaceDown = 3, the cards at k = 0, 1 and 2 are left as drawn and
      // only the last is turned up.
      if (k >= mSetup.dealtFaceDown) card->mFace = kFaceUp;
    }
  }
  DealRestToStock();
  ShowStockCount();
}

void FortyThievesFamilyGame::SetDataAfterRestore() { ShowStockCount(); }

void FortyThievesFamilyGame::MouseDown(int x, int y) {
  // The first pile hit handles the press alone: columns are tried before foundations, then the
  // stock, then the waste pile.
  if (StackClass* pile = rules::PileAt(Tableaux(), x, y)) return MouseDownTableau(x, y, pile);
  if (StackClass* pile = rules::PileAt(Foundations(), x, y)) return MouseDownFoundation(x, y, pile);
  if (stock->IsPointInside(x, y)) return MouseDownStock(x, y, stock);
  if (wastepile->IsPointInside(x, y)) return MouseDownWastepile(x, y, wastepile);
}

bool FortyThievesFamilyGame::CanLift(const StackClass* pile, const CardClass* card) const {
  // On an empty pile a null card would compare equal to the null top, so the caller checks for
  // both before asking.
  return card == pile->mTopCard;
}

void FortyThievesFamilyGame::MouseDownTableau(int x, int y, StackClass* pile) {
  if (!pile || pile->IsEmpty()) return;
  CardClass* card = pile->GetCardFromPoint(x, y);
  if (card && CanLift(pile, card)) gTable->SelectCard(card);
}

void FortyThievesFamilyGame::MouseDownStock(int /*x*/, int /*y*/, StackClass* pile) {
  // An empty stock ignores the press, with no undo step and no move counted; this is where redeals
  // are ruled out.
  if (pile->IsEmpty()) return;
  // Saved before the card moves, so that undo leads back to the state before the deal.
  UndoSave();
  gTable->MoveCardToStackAnimated(pile->mTopCard, wastepile, kFaceUp);
  mMoves->AddMove();
  gTable->FlipBuffer();
  // Comes after the move so that the count no longer includes the dealt card.
  ShowStockCount();
}

// A press anywhere on the waste pile takes its top card, also on a covered card of its fan.
void FortyThievesFamilyGame::MouseDownWastepile(int /*x*/, int /*y*/, StackClass* pile) {
  if (pile->mTopCard) gTable->SelectCard(pile->mTopCard);
}

void FortyThievesFamilyGame::MouseDownFoundation(int /*x*/, int /*y*/, StackClass* /*pile*/) {}

void FortyThievesFamilyGame::MouseUp(int x, int y) {
  const auto tableau = Tableaux();
  play::DropOnOverlappedPiles([&](StackClass* pile) {
    YieldToFramework();
    // The result tells the caller whether this pile took the cards; a pile that is neither column
    // nor foundation, such as the waste pile, refuses.
    if (rules::IsOneOf(pile, tableau)) return MouseUpTableau(x, y, pile);
    if (IsFoundation(pile)) return MouseUpFoundation(x, y, pile);
    return false;
  });
}

// Only the dragged stack's bottom card is judged; a card taken back from a foundation
// gives its points back.
bool FortyThievesFamilyGame::MouseUpTableau(int /*x*/, int /*y*/, StackClass* pile) {
  DragStackClass* drag = gTable->mDragStack.get();
  // A drop back on the pile the cards came from is refused here, so it makes no undo step and
  // counts no move.
  if (!pile || !drag || pile == drag->mStackFrom) return false;
  if (!ColumnTakes(pile, drag->mBottomCard)) return false;
  // Read before the move, while the drag stack still names the source pile.
  const bool fromFoundation = IsFoundation(drag->mStackFrom);
  UndoSave();
  gTable->MoveSelectedCardTo(pile);
  pile->Draw();
  mMoves->AddMove();
  if (fromFoundation) mScore->SubtractCard();
  return true;
}

// One card at a time; a card moved between foundations counts as a move but scores nothing.
bool FortyThievesFamilyGame::MouseUpFoundation(int /*x*/, int /*y*/, StackClass* pile) {
  DragStackClass* drag = gTable->mDragStack.get();
  // A run of two or more cards is refused even when its bottom card would fit.
  if (!pile || !drag || drag->GetNumCards(kAllFaces) > 1) return false;
  if (!rules::FoundationTakesUpFromAce(pile, drag->mBottomCard)) return false;
  const bool fromFoundation = IsFoundation(drag->mStackFrom);
  // Must be read before the move, since afterwards the pile holds at least the new card.
  const bool onCards = !pile->IsEmpty();
  UndoSave();
  gTable->MoveSelectedCardTo(pile);
  pile->Draw();
  mMoves->AddMove();
  if (!fromFoundation) mScore->AddCard();
  // A card landing on an empty foundation is an Ace and cannot be the last one home, because a
  // full foundation ends with its King; the check is skipped then.
  if (onCards) CheckForWin();
  return true;
}

// The top card of the pile under the pointer, wherever in the pile the click lies.
void FortyThievesFamilyGame::MouseDoubleClick(int x, int y) {
  auto piles = Tableaux();
  piles.push_back(wastepile);
  StackClass* pile = rules::PileAt(piles, x, y);
  // A click outside these piles, or on an empty one, passes null on.
  play::OfferCardForAutoPlay(*this, pile ? pile->mTopCard : nullptr);
  CheckForWin();
}

// With two foundations of a suit, the lower-numbered one that fits gets the card.
bool FortyThievesFamilyGame::CheckCardForAutoPlay(CardClass* card) {
  if (!rules::IsPlayableTopCard(card)) return false;
  StackClass* destination = rules::FoundationForCard(Foundations(), card);
  if (!destination) return false;
  gTable->MoveCardToStackAnimated(card, destination, kFaceUp);
  mMoves->AddMove();
  mScore->AddCard();
  gTable->FlipBuffer();
  return true;
}

void FortyThievesFamilyGame::AutoPlay() {
  // The list is built anew on each call, because a card played in an earlier pass uncovers
  // another. Empty columns and an empty waste pile put null entries in it.
  play::RunAutoPlayPasses(*this, [this] {
    std::vector<CardClass*> cards;
    for (StackClass* pile : Tableaux()) cards.push_back(pile->mTopCard);
    cards.push_back(wastepile->mTopCard);
    return cards;
  });
  Start();
  CheckForWin();
}

// The foundations need no look: with every other pile empty, all 104 cards are home.
void FortyThievesFamilyGame::CheckForWin() {
  // A card left in the stock or waste pile rules out a win, so the columns are looked at only when
  // both are empty.
  if (!stock->IsEmpty() || !wastepile->IsEmpty()) return;
  for (StackClass* pile : Tableaux())
    if (!pile->IsEmpty()) return;
  mWon = true;
  gTable->ShowWin();
}

void FortyThievesFamilyGame::Cheat(int /*x*/, int /*y*/) {}
