/*
 * Plays a four-column discard game on top of GolfGame. The deal puts one card face up on each
 * column and the rest in the stock. A press on a column's end card goes through MayDiscard, which
 * compares it with the ends of the other columns; the card then leaves for the waste or, while a
 * column is empty, is selected for a move. A press on the stock lays four more cards, and IsWon
 * looks for four lone Aces.
 */
#include "games/accordian/AcesUpClass.h"

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/GameMovesClass.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"
#include "games/common/Rules.h"

DECKLANE_REGISTER_GAME(AcesUpClass, "Aces Up")

namespace {
constexpr int kAce = 1;
}  // namespace

AcesUpClass::AcesUpClass() : GolfGame(QStringLiteral("Aces Up")) {
  // Created in this order, which fixes the stack IDs saved games record.
  Declare({.role = PileRole::Tableau,
           .count = 4,
           .placeholder = PlaceholderKind::Blank,
           .help = QStringLiteral(
               "Tableau: Click to discard end cards with same suit and lower rank than another end card."),
           .fan = kFanDown,
           .autoFlip = true});
  Declare({.role = PileRole::Stock, .help = QStringLiteral("Stock: Deals 1 card to the end of each tableau column.")});
  Declare({.role = PileRole::Waste,
           .placeholder = PlaceholderKind::Cross,
           .help = QStringLiteral("Waste: Holds discarded cards.")});
}

// The waste pile, half a card apart the four columns edge to edge, half a card, the
// stock.
void AcesUpClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(7);
  grid.Place(Waste(), 0, 0);
  grid.PlaceRow(Tableau(), 1.5, 0);
  grid.Place(Stock(), 6, 0);
}

void AcesUpClass::InitialDeal() {
  ClearPiles();
  for (StackClass* column : Tableau()) play::DealFaceUp(column, 1);
  play::DealRest(Stock());
  ShowStatus();
}

// Only the end card reacts; a card that may be discarded always is, so it never lifts.
void AcesUpClass::Press(StackClass* pile, int x, int y) {
  if (Is(pile, PileRole::Stock)) return PressStock(pile);
  if (!Is(pile, PileRole::Tableau)) return;
  CardClass* card = pile->GetCardFromPoint(x, y);
  if (!card || card != pile->mTopCard) return;
  if (MayDiscard(pile, card)) return PlayCard(card, Waste());
  if (rules::FirstEmpty(Tableau())) gTable->SelectCard(card);
}

bool AcesUpClass::MayDiscard(const StackClass* column, const CardClass* card) const {
  if (card->mRank == kAce) return false;
  for (const StackClass* other : Tableau()) {
    const CardClass* end = other->mTopCard;
    // An Ace has rank 1 but counts highest, so it is tested apart from the rank comparison: a King
    // (13) may go when another column ends in the Ace of its suit, although 1 > 13 is false.
    if (other != column && end && end->IsSameSuitAs(card) && (end->mRank == kAce || end->mRank > card->mRank))
      return true;
  }
  return false;
}

void AcesUpClass::PressStock(StackClass* stock) {
  if (stock->IsEmpty()) return;
  UndoSave();
  // The top card is read afresh for each column, as the move before took the last one. The deal
  // leaves 52 - 4 = 48 cards, a multiple of four, so the stock does not run out partway through a
  // row.
  for (StackClass* column : Tableau()) gTable->MoveCardToStackAnimated(stock->mTopCard, column, kFaceUp);
  mMoves->AddMove();
  gTable->FlipBuffer();
  ShowStatus();
}

bool AcesUpClass::IsWon() const {
  if (!Stock()->IsEmpty()) return false;
  // The count is tested first, so mTopCard is read only on a column that holds a card.
  for (const StackClass* column : Tableau())
    if (column->GetNumCards(kAllFaces) != 1 || column->mTopCard->mRank != kAce) return false;
  return true;
}
