/*
 * Makes, places, empties and deals piles for the free-cell games, and builds the play of
 * CellGameClass on those steps. A game hands CreatePiles its pile fields; after that this code
 * reaches them through Foundations(), Tableaus() and Reserves(), asked anew for each action.
 * mRules settles where the games differ. CreatePiles has to run before a deal or a mouse call,
 * because those lists name the piles it makes.
 */
#include "games/freecell/FreeCellFamily.h"

#include <utility>

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/Layout.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/TableClass.h"
#include "games/common/FreeCells.h"
#include "games/common/Rules.h"

namespace freecells {

StackClass* CreatePile(PlaceholderKind placeholderKind, const QString& helpText, int fullCount) {
  StackClass* pile = gTable->CreateStack(placeholderKind);
  pile->mHelpText = helpText;
  pile->mFullNumCards = fullCount;
  return pile;
}

StackClass* CreateColumn(PlaceholderKind placeholderKind, const QString& helpText) {
  StackClass* pile = gTable->CreateStack(placeholderKind);
  pile->mFaceUpDisplaceY = 0.26;
  pile->mFaceDownDisplaceY = 0.07;
  pile->mHelpText = helpText;
  pile->mAutoFlip = true;
  return pile;
}

// With a table 1000 wide and cards 100 wide, nine columns leave 100, so the margin is 50. At a
// width of 900 nothing is left and the floor is returned; a table narrower than the row gives a
// negative half, which the floor replaces too.
int LeftMargin(int columns, int floor) {
  const int left = Px((gTable->Width() - columns * gTable->GetCardWidth()) / 2.0);
  return left < floor ? floor : left;
}

void PlaceCellsOverColumns(std::span<StackClass* const> foundations, std::span<StackClass* const> reserves,
                           std::span<StackClass* const> tableaus) {
  const int cw = gTable->GetCardWidth();
  const int ch = gTable->GetCardHeight();
  const int left = LeftMargin(9, 5);
  const int top = 5;
  for (size_t k = 0; k < foundations.size(); ++k) {
    foundations[k]->mPosX = left + static_cast<int>(k) * cw;
    foundations[k]->mPosY = top;
  }
  for (size_t k = 0; k < reserves.size(); ++k) {
    // Four foundations fill places 0 to 3 and place 4 stays empty, so the first cell stands at
    // place 5.
    reserves[k]->mPosX = left + static_cast<int>(k + 5) * cw;
    reserves[k]->mPosY = top;
  }
  for (size_t k = 0; k < tableaus.size(); ++k) {
    // Eight columns in a row nine cards wide leave half a card at either end. The sum is rounded
    // once at the end, so rounding errors do not add up from column to column.
    tableaus[k]->mPosX = Px(left + (static_cast<double>(k) + 0.5) * cw);
    tableaus[k]->mPosY = Px(top + 1.1 * ch);
  }
}

// Resets just the two ends of each pile and leaves the cards' own links alone, so it is fit for
// the start of a deal, not for taking cards out of a pile during play.
void EmptyPiles(std::span<StackClass* const> piles) {
  for (StackClass* p : piles) {
    p->mBottomCard = nullptr;
    p->mTopCard = nullptr;
  }
}

void DealFaceUp(StackClass* pile, int count) {
  for (int i = 0; i < count; ++i) {
    CardClass* card = gTable->mDeck->DrawCard();
    pile->AddCard(card);
    if (card) card->mFace = kFaceUp;
  }
}

}  // namespace freecells

CellGameClass::CellGameClass(const QString& name, Rules rules) : GameClass(name), mRules(std::move(rules)) {}

// Writes each new pile through the pointer into the game's own field. Placing comes last because
// SetStackPositions reads those fields back through the three lists, which have to be filled by
// then.
void CellGameClass::CreatePiles(std::initializer_list<StackClass**> foundations,
                                std::initializer_list<StackClass**> tableaus, PlaceholderKind columnPlaceholder,
                                const QString& columnHelp, std::initializer_list<StackClass**> reserves) {
  gTable->InitializeStacks();
  // Thirteen cards, Ace to King of one suit, make a foundation full.
  for (StackClass** f : foundations) *f = freecells::CreatePile(PlaceholderKind::Ace, freecells::kFoundationUpHelp, 13);
  for (StackClass** t : tableaus) *t = freecells::CreateColumn(columnPlaceholder, columnHelp);
  for (StackClass** r : reserves) *r = freecells::CreatePile(PlaceholderKind::LetterR, freecells::kReserveHelp);
  SetStackPositions();
}

void CellGameClass::SetStackPositions() {
  freecells::PlaceCellsOverColumns(Foundations(), Reserves(), Tableaus());
}

// Every pile is emptied before the first card is drawn. The rules must fit the piles: at() throws
// if columnDeal has fewer entries than there are columns, or if cellsDealt exceeds the number of
// cells.
void CellGameClass::InitialDeal() {
  freecells::EmptyPiles(Foundations());
  freecells::EmptyPiles(Tableaus());
  const PileList reserves = Reserves();
  freecells::EmptyPiles(reserves);
  size_t column = 0;
  for (StackClass* t : Tableaus()) freecells::DealFaceUp(t, mRules.columnDeal.at(column++));
  for (int k = 0; k < mRules.cellsDealt; ++k) freecells::DealFaceUp(reserves.at(static_cast<size_t>(k)), 1);
}

CellGameClass::PileList CellGameClass::PlayPiles() const {
  PileList piles = Tableaus();
  const PileList reserves = Reserves();
  piles.insert(piles.end(), reserves.begin(), reserves.end());
  return piles;
}

// Cells and columns are simply added, with no doubling for an empty column. Two empty cells and
// one empty column give 3, so a run of four may lift: the card pressed and three above it. With
// Kings only on empty columns the same table gives 2.
int CellGameClass::RoomForRun() const {
  const int cells = rules::CountEmpty(Reserves());
  return mRules.kingsOnlyOnEmptyColumns ? cells : cells + rules::CountEmpty(Tableaus());
}

// The first pile under the point ends the search. A press on a column whose card may not lift
// therefore does nothing, and does not fall through to a foundation or cell.
void CellGameClass::MouseDown(int x, int y) {
  for (StackClass* p : Tableaus())
    if (p->IsPointInside(x, y)) {
      CardClass* card = p->GetCardFromPoint(x, y);
      if (card && freecells::CanLift(card, mRules.builds, RoomForRun())) gTable->SelectCard(card);
      return;
    }
  if (mRules.foundationTopsPlay)
    for (StackClass* p : Foundations())
      if (p->IsPointInside(x, y)) return play::PressTopCard(p);
  for (StackClass* p : Reserves())
    if (p->IsPointInside(x, y)) return play::PressTopCard(p);
}

void CellGameClass::MouseUp(int /*x*/, int /*y*/) {
  const PileList tableaus = Tableaus();
  const PileList foundations = Foundations();
  const PileList reserves = Reserves();
  // The press limited the run; an empty column limits it again, counting itself.
  auto emptyColumnTakes = [this](DragStackClass& d) {
    // With two empty cells and the target as the one empty column the room is 3, so a run of four
    // that the press let through is refused here. Where only Kings fill a column, the length is
    // not asked again, as empty columns never added to the room at the press.
    return mRules.kingsOnlyOnEmptyColumns ? d.mBottomCard->mRank == 13 : d.GetNumCards(kAllFaces) <= RoomForRun();
  };
  // The pile's role is found by looking it up in the three lists, and each role has its own drop
  // rule. A pile in none of them is refused.
  play::DropOnOverlappedPiles([&](StackClass* pile) {
    if (rules::IsOneOf(pile, tableaus))
      return freecells::DropOnTableau(*this, pile, foundations, emptyColumnTakes, mRules.builds);
    if (rules::IsOneOf(pile, foundations)) return freecells::DropOnFoundation(*this, pile, foundations);
    if (rules::IsOneOf(pile, reserves))
      return freecells::DropOnCell(*this, pile, foundations, mRules.cellRefusesOrigin);
    return false;
  });
}

void CellGameClass::MouseDoubleClick(int x, int y) {
  freecells::DoubleClickFirstHit(*this, PlayPiles(), x, y, [this](CardClass* c) { return CheckCardForAutoPlay(c); });
}

// Double clicks and automatic play both come through here, so they agree on which cards go up. The
// card has to be a playable top card before a foundation is looked for.
bool CellGameClass::CheckCardForAutoPlay(CardClass* card) {
  if (!rules::IsPlayableTopCard(card)) return false;
  return freecells::PlayUp(*this, card, rules::FoundationForCard(Foundations(), card));
}

void CellGameClass::AutoPlay() {
  freecells::AutoPlayInPasses(*this, PlayPiles(), [this](CardClass* c) { return CheckCardForAutoPlay(c); });
}

// CreatePiles makes no other kind of pile than foundations, columns and cells, so once columns and
// cells are empty the cards are all on the foundations. A single card left in a cell is enough to
// hold back the win.
void CellGameClass::CheckForWin() {
  for (StackClass* p : PlayPiles())
    if (!p->IsEmpty()) return;
  mWon = true;
  gTable->ShowWin();
}
