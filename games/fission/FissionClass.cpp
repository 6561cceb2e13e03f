#include "games/fission/FissionClass.h"

#include "cards/CardClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"
#include "games/common/Rules.h"

DECKLANE_REGISTER_GAME(FissionClass, "Fission")

namespace {
constexpr int kRows = 4;   // foundations of a column, and tableau rows
constexpr int kHalves = 2;
constexpr int kDealt = 7;
constexpr double kRowY[kRows] = {0, 1.1, 2.2, 3.3};
}  // namespace

// Foundations row by row across the columns, the tableau rows, then the reserves, the
// dealt halves before the split-off ones.
FissionClass::FissionClass() : PatienceGame(QStringLiteral("Fission")) {
  for (int row = 0; row < kRows; ++row)
    Declare({.role = PileRole::Foundation, .count = kColumns, .help = rules::kUpInSuit.Help("Foundation")});
  mTableauGroup = Declare({.role = PileRole::Tableau,
                           .count = kRows,
                           .placeholder = PlaceholderKind::Blank,
                           .help = QStringLiteral("Tableau: Builds in suit regardless of rank."),
                           .fan = {.upX = 0.15}});
  for (int half = 0; half < kHalves; ++half) {
    const int group = Declare({.role = PileRole::Reserve,
                               .count = kColumns,
                               .help = QStringLiteral("Reserve: Top card available for play onto tableau rows."),
                               .fan = {.upY = 0.26}});
    if (half == 0) mFirstReserveGroup = group;
  }
}

StackClass* FissionClass::Foundation(int column, int row) const {
  return Group(row)[static_cast<size_t>(column)];
}

StackClass* FissionClass::Reserve(int column, int half) const {
  return Group(mFirstReserveGroup + half)[static_cast<size_t>(column)];
}

// Seven rounds across the reserves, then one card on each of the first three tableau rows.
void FissionClass::InitialDeal() {
  ClearPiles();
  play::DealRoundsFaceUp(Group(mFirstReserveGroup), kDealt);
  for (int row = 0; row < kRows - 1; ++row) play::DealFaceUp(Tableau()[static_cast<size_t>(row)], 1);
}

// A column's reserves lie over its first and third foundations; the tableau rows stand a
// quarter card right of the columns, level with the foundation rows.
void FissionClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(9.5);
  for (int row = 0; row < kRows; ++row) {
    grid.PlaceRow(Group(row), 0, kRowY[row]);
    grid.Place(Tableau()[static_cast<size_t>(row)], 7.25, kRowY[row]);
  }
  grid.PlaceRow(Group(mFirstReserveGroup), 0, kRowY[0]);
  grid.PlaceRow(Group(mFirstReserveGroup + 1), 0, kRowY[2]);
}

// --- Rules

StackClass* FissionClass::PileAt(int x, int y) const {
  std::vector<StackClass*> piles = Tableau();
  for (int half = 0; half < kHalves; ++half)
    for (StackClass* pile : Group(mFirstReserveGroup + half)) piles.push_back(pile);
  return rules::TopmostPileAt(piles, x, y);
}

void FissionClass::Press(StackClass* pile, int x, int y) {
  CardClass* card = pile->GetCardFromPoint(x, y);
  if (card && card == pile->mTopCard && CanLift(pile, card)) gTable->SelectCard(card);
}

// A tableau row: any card when empty, else one of its top card's suit. A foundation: the
// next card of its suit, an Ace on a King; an empty one takes nothing from the player.
bool FissionClass::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (!pile || !moving || count != 1) return false;
  if (Is(pile, PileRole::Tableau)) return pile->IsEmpty() || moving->IsSameSuitAs(pile->mTopCard);
  return Is(pile, PileRole::Foundation) && rules::UpInSuitCircular(pile->mTopCard, moving);
}

bool FissionClass::Drop(StackClass* pile) {
  const DragStackClass* drag = play::DraggedCards();
  if (drag && Is(pile, PileRole::Tableau) && Is(drag->mStackFrom, PileRole::Tableau)) return false;
  return PatienceGame::Drop(pile);
}

// Row by row; a foundation found in a later row wins (with one pack only one can fit).
StackClass* FissionClass::FoundationFor(const CardClass* card) const {
  StackClass* to = nullptr;
  for (int row = 0; row < kRows; ++row)
    for (StackClass* pile : Group(row))
      if (Takes(pile, card, 1)) {
        to = pile;
        break;
      }
  return to;
}

std::vector<StackClass*> FissionClass::DoubleClickPiles(int x, int y) const {
  std::vector<StackClass*> piles = Tableau();
  for (int column = 0; column < kColumns; ++column)
    for (int half = 0; half < kHalves; ++half) piles.push_back(Reserve(column, half));
  StackClass* pile = rules::PileAt(piles, x, y);
  return pile ? std::vector<StackClass*>{pile} : std::vector<StackClass*>{};
}

void FissionClass::AfterMove(StackClass* /*from*/, StackClass* /*to*/) { SplitReserves(); }

// Part of the move that caused it: no undo entry, move or score of its own. A dealt
// reserve down to six cards gives its upper three to the second pile of its column; a
// reserve pile down to two cards starts two foundations under it, its top card the lower
// one, its bottom card the one it lies on.
void FissionClass::SplitReserves() {
  for (int column = 0; column < kColumns; ++column) {
    StackClass* dealt = Reserve(column, 0);
    if (dealt->GetNumCards(kAllFaces) == kDealt - 1)
      Reserve(column, 1)->AddCard(dealt->mBottomCard->mNextCard->mNextCard->mNextCard);
  }
  for (int column = 0; column < kColumns; ++column)
    for (int half = 0; half < kHalves; ++half) {
      StackClass* pile = Reserve(column, half);
      if (pile->GetNumCards(kAllFaces) != 2) continue;
      Foundation(column, 2 * half + 1)->AddCard(pile->mTopCard);
      Foundation(column, 2 * half)->AddCard(pile->mTopCard);
    }
  gTable->Draw(true);
}
