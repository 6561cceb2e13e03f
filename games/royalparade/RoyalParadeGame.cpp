/*
 * Deals one card to each of 24 foundations and eight reserves, and builds the foundations in suit
 * by threes from bases 2, 3 and 4. Takes judges single cards both for drops and for FoundationFor;
 * a drop it refuses may still be an exchange of two misplaced foundation cards. Drop decides the
 * score beforehand and leaves it in mDropScores, where ScoreMove reads it. Foundation stack IDs
 * carry the row, so the foundations must be created before the other piles.
 */
#include "games/royalparade/RoyalParadeGame.h"

#include "cards/CardClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/GameScoreClass.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"
#include "games/common/Rules.h"

namespace {

constexpr int kColumns = 8;
constexpr int kRows = 3;  // bases 2, 3 and 4
constexpr int kFirstBase = 2;
constexpr int kStep = 3;
constexpr int kAce = 1;

QString FoundationHelp(const char* ranks) {
  return QStringLiteral("Foundation: Builds upward in suit by threes: %1. Top card available for play.")
      .arg(QLatin1String(ranks));
}

}  // namespace

const QString RoyalParadeGame::kFillSpacesFirst =
    QStringLiteral("All foundation spaces must be filled before dealing from stock.");
const QString RoyalParadeGame::kFillSpacesFirstWhy =
    QStringLiteral("You may have to undo some moves if no reserve cards can be played into foundation spaces.");

// The foundations are created column by column, the three rows of a column together:
// stack IDs 3 * column + row.
RoyalParadeGame::RoyalParadeGame(QString name, Setup setup) : PatienceGame(std::move(name)), mSetup(std::move(setup)) {
  // Each row's chain has four cards, such as 2-5-8-11 for the first, hence the full count of 4.
  const QString help[kRows] = {FoundationHelp("2-5-8-J"), FoundationHelp("3-6-9-Q"), FoundationHelp("4-7-10-K")};
  for (int column = 0; column < kColumns; ++column)
    for (int row = 0; row < kRows; ++row)
      Declare({.role = PileRole::Foundation,
               .placeholder = PlaceholderForRank(kFirstBase + row),
               .help = help[row],
               .fan = {.upY = 0.025},
               .fullCount = 4});
  Declare({.role = PileRole::Reserve,
           .count = kColumns,
           .help = QStringLiteral("Reserve: Top card available for play."),
           .fan = {.upY = 0.26}});
  Declare({.role = PileRole::Stock, .help = mSetup.stockHelp});
  mDiscardGroup = Declare(
      {.role = PileRole::Other, .placeholder = PlaceholderKind::Ace, .help = QStringLiteral("Discard: Holds discarded Aces.")});
}

std::array<StackClass*, 8> RoyalParadeGame::Row(int base) const {
  std::array<StackClass*, kColumns> row{};
  // Base 3 in column 2, for example, is foundation 2 * 3 + 3 - 2 = 7.
  for (int column = 0; column < kColumns; ++column)
    row[static_cast<size_t>(column)] = Foundations()[static_cast<size_t>(column * kRows + base - kFirstBase)];
  return row;
}

int RoyalParadeGame::RowOf(const StackClass* pile) const {
  // Relies on the foundations having IDs 0 to 23: ID 7 gives 2 + 7 % 3 = 3. The 0 for other piles
  // doubles as false in the callers' tests.
  return Is(pile, PileRole::Foundation) ? kFirstBase + pile->mStackID % kRows : 0;
}

void RoyalParadeGame::InitialDeal() {
  ClearPiles();
  size_t dealt = 0;
  // The named cards are dealt before the random ones, and dealt = 3 then skips the first column,
  // which they fill.
  if (mSetup.givenBases) {
    play::DealNamedCard(Foundations()[0], 2, 4);
    play::DealNamedCard(Foundations()[1], 3, 2);
    play::DealNamedCard(Foundations()[2], 4, 1);
    dealt = kRows;
  }
  // The rank isn't checked, so a foundation may start with a card that isn't its base.
  for (; dealt < Foundations().size(); ++dealt) play::DealFaceUp(Foundations()[dealt], 1);
  for (StackClass* reserve : Reserves()) play::DealFaceUp(reserve, 1);
  play::DealRest(Stock());
  ShowStatus();
}

void RoyalParadeGame::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(9.5);
  const double rowY[kRows] = {0, 1.1, 2.2};
  for (int row = 0; row < kRows; ++row) grid.PlaceRow(Row(kFirstBase + row), 0, rowY[row]);
  grid.PlaceRow(Reserves(), 0, 3.5);
  grid.Place(Stock(), 8.5, 3.5);
  grid.Place(Discard(), 8.5, 2.2);
}

// --- Rules

bool RoyalParadeGame::CanLift(const StackClass* pile, const CardClass* card) const {
  return (Is(pile, PileRole::Foundation) || Is(pile, PileRole::Reserve)) && card && card == pile->mTopCard &&
         card->mFace == kFaceUp;
}

bool RoyalParadeGame::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (!pile || !moving || count != 1) return false;
  if (pile == Discard()) return moving->mRank == kAce;
  const int base = RowOf(pile);
  // A pile that isn't a foundation has base 0, so reserves and the stock take nothing.
  if (!base || pile->GetNumCards(kAllFaces) >= pile->mFullNumCards) return false;
  // An empty space takes its base in any suit; that card then sets the suit for the pile.
  if (pile->IsEmpty()) return moving->mRank == base;
  // A card the deal left out of its row blocks the pile.
  if (pile->mBottomCard->mRank != base) return false;
  return moving->IsSameSuitAs(pile->mTopCard) && moving->mRank == pile->mTopCard->mRank + kStep;
}

bool RoyalParadeGame::IsFoundationExchange(const CardClass* card, const StackClass* from,
                                           const StackClass* target) const {
  // Neither base belongs to the other row's chain, so both cards are lone ones the deal left
  // there: for example a 3 in the row of 2s and a 2 in the row of 3s.
  const int fromRow = RowOf(from), targetRow = RowOf(target);
  if (!card || !fromRow || !targetRow || fromRow == targetRow || !target->mTopCard) return false;
  return card->mRank == targetRow && target->mTopCard->mRank == fromRow;
}

StackClass* RoyalParadeGame::FoundationFor(const CardClass* card) const {
  if (card && card->mRank == kAce) return Discard();
  StackClass* to = nullptr;
  // A rank fits one row only; where several columns take the card, the last one wins, as the loop
  // runs on.
  for (int base = kFirstBase; base < kFirstBase + kRows; ++base)
    for (StackClass* pile : Row(base))
      if (Takes(pile, card, 1)) to = pile;
  return to;
}

bool RoyalParadeGame::IsWon() const { return Stock()->IsEmpty() && rules::AreEmpty(Reserves()); }

// --- Presses

StackClass* RoyalParadeGame::PileAt(int x, int y) const {
  StackClass* hit = nullptr;
  // A later pile replaces an earlier hit only if it holds a card, so an empty space can't hide a
  // card under the pointer.
  for (StackClass* pile : AllPiles())
    if (pile->IsPointInside(x, y) && (!hit || pile->mTopCard)) hit = pile;
  return hit;
}

// One card face up onto every reserve, as one move; Virginia Reel first wants every
// foundation space filled.
void RoyalParadeGame::PressStock(StackClass* stock) {
  if (stock->IsEmpty()) return;
  if (mSetup.dealsOnFullRows && rules::FirstEmpty(Foundations()))
    return gTable->ShowMessage(kFillSpacesFirst, kFillSpacesFirstWhy);
  play::DealOneToEach(*this, stock, Reserves());
}

std::vector<StackClass*> RoyalParadeGame::DoubleClickPiles(int x, int y) const {
  std::vector<StackClass*> piles;
  for (StackClass* pile : AllPiles())
    if ((Is(pile, PileRole::Foundation) || Is(pile, PileRole::Reserve)) && pile->IsPointInside(x, y))
      piles.push_back(pile);
  return piles;
}

// --- Drops

bool RoyalParadeGame::Drop(StackClass* pile) {
  const DragStackClass* drag = play::DraggedCards();
  if (!pile || !drag || drag->GetNumCards(kAllFaces) != 1) return false;
  const CardClass* card = drag->mBottomCard;
  const StackClass* from = drag->mStackFrom;
  // A 5 dealt alone in the row of 3s scores when dropped on its suit's 2; a 2 dealt alone there
  // doesn't when it fills a space in its own row.
  if (Takes(pile, card, 1)) {
    // A foundation scores a card from a reserve, and a card the deal left alone on a
    // foundation unless it becomes its new row's base; the discard pile scores nothing.
    mDropScores = RowOf(pile) && (Is(from, PileRole::Reserve) || (from && from->IsEmpty() && card->mRank != RowOf(pile)));
    CommitDrop(pile);
    // Cleared so that a later move made without a drop falls back to ScoreMove's own rule.
    mDropScores.reset();
    return true;
  }
  if (!IsFoundationExchange(card, from, pile)) return false;
  Exchange(pile);
  return true;
}

// The target's card goes to the pile the dragged one came from, the dragged one takes
// its place: one move, no score.
void RoyalParadeGame::Exchange(StackClass* target) {
  StackClass* from = play::DraggedCards()->mStackFrom;
  UndoSave();
  // The target's card must leave first; otherwise mTopCard would be the card just dropped.
  gTable->MoveCardToStackAnimated(target->mTopCard, from, kFaceUp);
  gTable->MoveSelectedCardTo(target);
  target->Draw();
  mMoves->AddMove();
}

// A drop scores as decided before it; a card sent home scores when it left a reserve.
void RoyalParadeGame::ScoreMove(const StackClass* from, const StackClass* /*to*/) {
  if (mDropScores.value_or(Is(from, PileRole::Reserve))) mScore->AddCard();
}
