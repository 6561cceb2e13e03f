#include "games/pyramid/ThirteensGame.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "cards/DeckClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/GameMovesClass.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"
#include "games/common/Texts.h"
#include "games/pyramid/Discard.h"

namespace {
constexpr int kKing = 13;
}  // namespace

ThirteensGame::ThirteensGame(QString name, Setup setup) : PatienceGame(std::move(name)), mSetup(std::move(setup)) {
  for (size_t r = 0; r < mSetup.rows.size(); ++r)
    for (double x : mSetup.rows[r].x) mSpots.push_back({static_cast<int>(r), x, mSetup.rows[r].y, {}});
  // A pile of the next row lies over this one when their left edges are at most half a
  // card apart: straight below, or half a card to either side.
  for (Spot& spot : mSpots)
    for (size_t j = 0; j < mSpots.size(); ++j)
      if (mSpots[j].row == spot.row + 1 && std::abs(mSpots[j].x - spot.x) <= 0.5) spot.covering.push_back(j);
  for (size_t i = 0; i < mSpots.size(); ++i) mPressOrder.push_back(i);
  // The front row is drawn over the rows behind it, so it is asked first.
  std::stable_sort(mPressOrder.begin(), mPressOrder.end(),
                   [this](size_t a, size_t b) { return mSpots[a].row > mSpots[b].row; });

  // Created in this order, which fixes the stack IDs saved games record.
  Declare({.role = PileRole::Tableau, .count = static_cast<int>(mSpots.size()), .help = mSetup.tableauHelp});
  Declare({.role = PileRole::Stock, .placeholder = mSetup.stockPlaceholder, .help = mSetup.stockHelp});
  Declare({.role = PileRole::Waste, .count = 2, .placeholder = PlaceholderKind::Cross, .help = texts::kWasteHelp});
  Declare({.role = PileRole::Foundation,
           .placeholder = PlaceholderKind::Cross,
           .help = QStringLiteral("Discard: Holds discarded cards.")});
}

void ThirteensGame::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(9);
  for (size_t i = 0; i < mSpots.size(); ++i) grid.Place(Tableau()[i], mSpots[i].x, mSpots[i].y);
  grid.Place(Discard(), 0, 0);
  grid.Place(Wastes()[1], 6, 0);
  grid.Place(Wastes()[0], 7, 0);
  grid.Place(Stock(), 8, 0);
}

void ThirteensGame::InitialDeal() {
  ClearPiles();
  if (mSetup.suitUnderStock)
    for (int rank = 1; rank <= 13; ++rank) Stock()->AddCard(gTable->mDeck->DrawCard(rank, mSetup.suitUnderStock));
  for (StackClass* pile : Tableau()) play::DealFaceUp(pile, 1);
  play::DealRest(Stock());
  ShowStatus();
}

std::vector<StackClass*> ThirteensGame::PilesOver(const StackClass* pile) const {
  std::vector<StackClass*> over;
  const auto it = std::find(Tableau().begin(), Tableau().end(), pile);
  if (it != Tableau().end())
    for (size_t j : mSpots[static_cast<size_t>(it - Tableau().begin())].covering) over.push_back(Tableau()[j]);
  return over;
}

bool ThirteensGame::IsUncovered(const StackClass* pile) const {
  return Is(pile, PileRole::Tableau) && !pile->IsEmpty() && rules::AreEmpty(PilesOver(pile));
}

// A covered card lets the press through to the piles behind it; the discard pile takes none.
StackClass* ThirteensGame::PileAt(int x, int y) const {
  for (size_t i : mPressOrder) {
    StackClass* pile = Tableau()[i];
    if (pile->IsPointInside(x, y) && IsUncovered(pile)) return pile;
  }
  return rules::PileAt(std::array{Stock(), Wastes()[0], Wastes()[1]}, x, y);
}

void ThirteensGame::PressStock(StackClass* stock) {
  if (stock->IsEmpty()) return;
  UndoSave();
  gTable->MoveCardToStackAnimated(Wastes()[0]->mTopCard, Wastes()[1], kFaceUp);
  gTable->MoveCardToStackAnimated(stock->mTopCard, Wastes()[0], kFaceUp);
  mMoves->AddMove();
  gTable->FlipBuffer();
  ShowStatus();
}

// A King leaves at the press; any other card is picked up to be dropped on its partner.
void ThirteensGame::Press(StackClass* pile, int x, int y) {
  CardClass* card = pile->mTopCard;
  if (Is(pile, PileRole::Stock) || !card || card->mRank != kKing) return PatienceGame::Press(pile, x, y);
  discard::Alone(*this, pile, Discard());
}

// Only a waste pile or an uncovered tableau card is a partner, and never the card the
// dragged one lay over. A pair is one move: the dragged card flies to the discard pile,
// then its partner, each scored as it lands.
bool ThirteensGame::Drop(StackClass* pile) {
  DragStackClass* drag = play::DraggedCards();
  if (!drag || pile->IsEmpty() || !(Is(pile, PileRole::Waste) || IsUncovered(pile))) return false;
  if (!kPairs(pile->mTopCard, drag->mBottomCard) || rules::IsOneOf(drag->mStackFrom, PilesOver(pile)))
    return mSetup.firstCandidateDecides;
  discard::Pair(*this, pile, Discard());
  return true;
}
