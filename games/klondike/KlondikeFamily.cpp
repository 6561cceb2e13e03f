/*
 * Builds, deals and plays a table of seven columns under a top row. The free functions hold the
 * single steps and take their piles as arguments; KlondikeGameClass passes in its own piles and
 * the rules given at construction. Initialize has to run first, since it creates the piles that
 * the deal, the presses and the win test use. A press selects cards for dragging, the release
 * offers them to the piles they overlap, and an accepted drop moves them before it counts and
 * scores. Double clicks and automatic play send cards home through CheckCardForAutoPlay.
 */
#include "games/klondike/KlondikeFamily.h"

#include <utility>

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/DragStackClass.h"
#include "cards/Layout.h"
#include "cards/StackClass.h"
#include "engine/GameClass.h"
#include "engine/GameMovesClass.h"
#include "engine/GameScoreClass.h"
#include "engine/TableClass.h"
#include "games/common/AutoPlay.h"
#include "games/common/Rules.h"
#include "games/common/Play.h"

namespace klondike {

StackClass* CreateFoundation() {
  StackClass* pile = gTable->CreateStack(PlaceholderKind::Ace);
  pile->mHelpText = kFoundationHelp;
  pile->mFullNumCards = 13;
  return pile;
}

StackClass* CreateTableau(PlaceholderKind placeholderKind, const QString& helpText) {
  StackClass* pile = gTable->CreateStack(placeholderKind);
  pile->mFaceUpDisplaceY = 0.26;
  pile->mFaceDownDisplaceY = 0.07;
  pile->mHelpText = helpText;
  pile->mAutoFlip = true;
  return pile;
}

StackClass* CreatePile(PlaceholderKind placeholderKind, const QString& helpText) {
  StackClass* pile = gTable->CreateStack(placeholderKind);
  pile->mHelpText = helpText;
  return pile;
}

int LeftMargin() {
  const int margin = Px((gTable->Width() - 7.0 * gTable->GetCardWidth()) / 2.0);
  // With cards 70 wide, a table 690 wide leaves (690 - 490) / 2 = 100 on the left; one 494 wide
  // would leave 2, so the margin becomes 5 and the columns run on to the right.
  return margin < 5 ? 5 : margin;
}

void PlacePiles(const FoundationPiles& foundations, const TableauPiles& tableau, StackClass* stock,
                StackClass* wastepile, double wasteColumn) {
  const int left = LeftMargin();
  const int cw = gTable->GetCardWidth();
  // With cards 100 high the top row ends at y = 105 and the columns start at 115.
  const int tableauY = Px(5 + 1.1 * gTable->GetCardHeight());
  for (size_t k = 0; k < foundations.size(); ++k) {
    foundations[k]->mPosX = left + static_cast<int>(k) * cw;
    foundations[k]->mPosY = 5;
  }
  for (size_t k = 0; k < tableau.size(); ++k) {
    tableau[k]->mPosX = left + static_cast<int>(k) * cw;
    tableau[k]->mPosY = tableauY;
  }
  stock->mPosX = left + 6 * cw;
  stock->mPosY = 5;
  // Rounded after the multiplication, so a fractional column keeps its share: 4.5 with cards 70
  // wide is 315 pixels from the left edge.
  wastepile->mPosX = Px(left + wasteColumn * cw);
  wastepile->mPosY = 5;
}

void Deal(std::span<StackClass* const> piles, const TableauPiles& tableau, StackClass* stock, bool everyCardFaceUp) {
  // Forgets the cards of the last game without touching the cards themselves, so that AddCard
  // starts from empty piles.
  for (StackClass* pile : piles) pile->mBottomCard = pile->mTopCard = nullptr;
  for (size_t n = 0; n < tableau.size(); ++n) {
    // Pile n takes n + 1 cards, 1 + 2 + ... + 7 = 28 together, which leaves 24 of a 52-card deck
    // for the stock.
    for (size_t k = 0; k <= n; ++k) {
      CardClass* card = gTable->mDeck->DrawCard();
      // A deck that runs out ends the deal at once, with nothing left for the stock.
      if (!card) return;
      tableau[n]->AddCard(card);
      if (everyCardFaceUp || k == n) card->mFace = kFaceUp;
    }
  }
  while (CardClass* card = gTable->mDeck->DrawCard()) stock->AddCard(card);
}

void PressTableauEndOrRun(StackClass* pile, int x, int y) {
  if (!pile) return;
  CardClass* card = pile->GetCardFromPoint(x, y);
  if (!card) return;
  if (card == pile->mTopCard || card == rules::LowestFaceUp(pile))
    gTable->SelectCard(card);
  else
    gTable->ShowMessage(QStringLiteral("You must move the entire column or just the end card."), QString());
}

void PressTableauRunInSuit(StackClass* pile, int x, int y) {
  if (!pile) return;
  CardClass* card = pile->GetCardFromPoint(x, y);
  if (card && rules::IsRunDownInSuit(card)) gTable->SelectCard(card);
}

void PressTableauAnyFaceUp(StackClass* pile, int x, int y) {
  if (!pile) return;
  CardClass* card = pile->GetCardFromPoint(x, y);
  if (!card) return;
  if (card->mFace == kFaceUp)
    gTable->SelectCard(card);
  else if (card == pile->mTopCard)
    card->mFace = kFaceUp;
}

void PressTopCard(StackClass* pile) {
  if (pile && pile->mTopCard) gTable->SelectCard(pile->mTopCard);
}

bool DealOneCard(GameClass& game, StackClass* stock, StackClass* wastepile) {
  if (stock->IsEmpty()) return false;
  // Saved after the empty test and before the card moves: a refused press leaves no undo step, and
  // undo returns to the table as it was before the deal.
  game.UndoSave();
  gTable->MoveCardToStackAnimated(stock->mTopCard, wastepile, kFaceUp);
  game.mMoves->AddMove();
  return true;
}

bool DownAlternateKingOnEmpty(const CardClass* top, const CardClass* moving) {
  return top ? rules::DownAlternate(top, moving) : moving->mRank == 13;
}

bool DropOnTableau(GameClass& game, StackClass* pile, const FoundationPiles& foundations,
                   bool (*fits)(const CardClass* top, const CardClass* moving)) {
  DragStackClass* drag = gTable ? gTable->mDragStack.get() : nullptr;
  if (!pile || !drag || pile == drag->mStackFrom) return false;
  // The lowest dragged card is the one that must fit; the order of the cards above it is not
  // tested here, so the press has to lift proper runs only.
  if (!fits(pile->mTopCard, drag->mBottomCard)) return false;
  game.UndoSave();
  // The source is noted before the move hands the cards over, for the score below.
  const bool fromFoundation = rules::IsOneOf(drag->mStackFrom, {foundations.begin(), foundations.end()});
  gTable->MoveSelectedCardTo(pile);
  game.mMoves->AddMove();
  if (fromFoundation) game.mScore->SubtractCard();
  return true;
}

bool DropOnFoundation(GameClass& game, StackClass* pile, const FoundationPiles& foundations) {
  DragStackClass* drag = gTable ? gTable->mDragStack.get() : nullptr;
  if (!pile || !drag || drag->GetNumCards(kAllFaces) > 1) return false;
  if (!rules::FoundationTakesUpFromAce(pile, drag->mBottomCard)) return false;
  StackClass* from = drag->mStackFrom;
  // A put-back counts as coming from a foundation too, so it skips the undo step, the move and the
  // points alike.
  const bool putBack = from == pile;
  const bool fromFoundation = rules::IsOneOf(from, {foundations.begin(), foundations.end()});
  const bool heldCards = !pile->IsEmpty();
  if (!putBack) game.UndoSave();
  gTable->MoveSelectedCardTo(pile);
  if (!putBack) game.mMoves->AddMove();
  if (!fromFoundation) game.mScore->AddCard();
  // A foundation that was empty has just taken an Ace, so the rest of that suit is still out and
  // the game cannot be won yet.
  if (heldCards) game.CheckForWin();
  return true;
}

void PlayToFoundation(GameClass& game, CardClass* card, StackClass* foundation) {
  // Saves no undo step; a caller that needs one must save it before this move.
  gTable->MoveCardToStackAnimated(card, foundation, kFaceUp);
  game.mMoves->AddMove();
  game.mScore->AddCard();
  gTable->FlipBuffer();
}

std::array<CardClass*, 8> AutoPlayCandidates(const TableauPiles& tableau, CardClass* last) {
  std::array<CardClass*, 8> cards{};
  // An empty tableau pile leaves a null entry, so the slots keep their places: 0 to 6 for the
  // piles, 7 for `last`.
  for (size_t k = 0; k < tableau.size(); ++k) cards[k] = tableau[k]->mTopCard;
  cards[7] = last;
  return cards;
}

}  // namespace klondike

KlondikeGameClass::KlondikeGameClass(const QString& name, Rules rules) : GameClass(name), mRules(std::move(rules)) {}

void KlondikeGameClass::Initialize() {
  gTable->InitializeStacks();
  for (StackClass** f : {&foundation1, &foundation2, &foundation3, &foundation4}) *f = klondike::CreateFoundation();
  for (StackClass** t : {&tableau1, &tableau2, &tableau3, &tableau4, &tableau5, &tableau6, &tableau7})
    *t = klondike::CreateTableau(mRules.tableauPlaceholder, mRules.tableauHelp);
  stock = klondike::CreatePile(mRules.stockPlaceholder, mRules.stockHelp);
  wastepile = klondike::CreatePile(PlaceholderKind::Cross, klondike::kWasteHelp);
  // Has to come before the layout, so that an override of SetStackPositions finds the added piles
  // in being.
  CreateMorePiles();
  SetStackPositions();
}

void KlondikeGameClass::SetStackPositions() {
  klondike::PlacePiles(Foundations(), Tableaux(), stock, wastepile, mRules.wasteColumn);
}

void KlondikeGameClass::InitialDeal() {
  // Piles from CreateMorePiles are not in this list, and the deal does not empty them.
  const std::array piles{foundation1, foundation2, foundation3, foundation4, tableau1, tableau2, tableau3,
                         tableau4,    tableau5,    tableau6,    tableau7,    stock,    wastepile};
  klondike::Deal(piles, Tableaux(), stock, mRules.everyCardFaceUp);
  play::ShowStockCount(stock);
}

void KlondikeGameClass::MouseDown(int x, int y) {
  // The first pile hit takes the press. Where foundation tops do not play, a press there falls
  // through to the stock and waste tests.
  if (StackClass* pile = rules::PileAt(Tableaux(), x, y)) return mRules.pressTableau(pile, x, y);
  if (mRules.foundationTopsPlay)
    if (StackClass* pile = rules::PileAt(Foundations(), x, y)) return klondike::PressTopCard(pile);
  if (stock->IsPointInside(x, y)) return PressStock();
  PressWaste(x, y);
}

void KlondikeGameClass::PressStock() {
  // False means an empty stock, so one press either deals or redeals, never both.
  if (!klondike::DealOneCard(*this, stock, wastepile)) {
    if (!mRules.redeals) return;
    // With both piles empty there is nothing to turn over, and no undo step is saved.
    if (!wastepile->IsEmpty()) {
      UndoSave();
      gTable->RedealStackToStack(wastepile, stock, kFaceDown);
    }
  }
  gTable->FlipBuffer();
  play::ShowStockCount(stock);
}

void KlondikeGameClass::PressWaste(int x, int y) {
  if (wastepile->IsPointInside(x, y)) klondike::PressTopCard(wastepile);
}

void KlondikeGameClass::MouseUp(int /*x*/, int /*y*/) {
  const klondike::TableauPiles tableau = Tableaux();
  const klondike::FoundationPiles foundations = Foundations();
  // The answer for each pile tells whether it took the cards; a pile that is neither tableau nor
  // foundation, such as the stock, refuses them.
  play::DropOnOverlappedPiles([&](StackClass* pile) {
    if (rules::IsOneOf(pile, {tableau.begin(), tableau.end()}))
      return klondike::DropOnTableau(*this, pile, foundations, mRules.fits);
    if (rules::IsOneOf(pile, {foundations.begin(), foundations.end()}))
      return klondike::DropOnFoundation(*this, pile, foundations);
    return false;
  });
}

void KlondikeGameClass::MouseDoubleClick(int x, int y) {
  StackClass* pile = rules::PileAt(Tableaux(), x, y);
  StackClass* waste = WasteInPlay();
  if (!pile && waste->IsPointInside(x, y)) pile = waste;
  play::OfferCardForAutoPlay(*this, pile ? pile->mTopCard : nullptr);
  CheckForWin();
}

bool KlondikeGameClass::CheckCardForAutoPlay(CardClass* card) {
  if (!rules::IsPlayableTopCard(card)) return false;
  StackClass* destination = rules::FoundationForCard(Foundations(), card);
  if (!destination) return false;
  // Called once a foundation is found, so the hook does not disturb the piles for a card that
  // stays, and before the move, while the card still lies on its old pile.
  BeforeFlightHome(card);
  klondike::PlayToFoundation(*this, card, destination);
  return true;
}

// The last candidate is asked anew each pass: the waste in play can change between passes.
void KlondikeGameClass::AutoPlay() {
  play::RunAutoPlayPasses(*this, [this] { return klondike::AutoPlayCandidates(Tableaux(), WasteInPlay()->mTopCard); });
  Start();
  CheckForWin();
}

// The foundations need no look: with one deck, every other pile empty means all 52 are
// home. The waste in play covers a pile laid over the waste pile, where a game has one.
void KlondikeGameClass::CheckForWin() {
  // Where WasteInPlay is not overridden it is the waste pile itself, and the third test repeats
  // the second.
  if (!stock->IsEmpty() || !wastepile->IsEmpty() || !WasteInPlay()->IsEmpty() || !rules::AreEmpty(Tableaux())) return;
  mWon = true;
  gTable->ShowWin();
}

// The restored stock may hold another number of cards than the count on show.
void KlondikeGameClass::SetDataAfterRestore() { play::ShowStockCount(stock); }
