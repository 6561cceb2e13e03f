#include "games/montecarlo/MonteCarloClass.h"

#include <algorithm>
#include <cstdlib>

#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/GameMovesClass.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/CloseUp.h"
#include "games/common/Play.h"
#include "games/common/Rules.h"

DECKLANE_REGISTER_GAME(MonteCarloClass, "Monte Carlo")

namespace {
constexpr int kColumns = 5;
}  // namespace

MonteCarloClass::MonteCarloClass()
    : MonteCarloGame(QStringLiteral("Monte Carlo"),
                     {.piles = kColumns * kColumns,
                      .tableauHelp = QStringLiteral("Tableau: Remove adjacent cards in pairs of the same rank.")}) {
  // Created in this order, which fixes the stack IDs saved games record.
  Declare({.role = PileRole::Stock,
           .placeholder = PlaceholderKind::Redeal,
           .help = QStringLiteral("Stock: Consolidates tableau and deals it back to 25 cards.")});
  Declare(DiscardRow());
}

// The discard pile and the stock beside the grid's middle row, half a card away.
void MonteCarloClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(8);
  const auto& places = Tableau();
  for (size_t i = 0; i < places.size(); ++i)
    grid.Place(places[i], 1.5 + static_cast<double>(i % kColumns), static_cast<double>(i / kColumns));
  grid.Place(Discard(), 0, 2);
  grid.Place(Stock(), 7, 2);
}

bool MonteCarloClass::AreNeighbours(const StackClass* a, const StackClass* b) const {
  const auto& places = Tableau();
  const int n = static_cast<int>(places.size());
  const int i = static_cast<int>(std::find(places.begin(), places.end(), a) - places.begin());
  const int j = static_cast<int>(std::find(places.begin(), places.end(), b) - places.begin());
  if (i == j || i >= n || j >= n) return false;
  return std::abs(i / kColumns - j / kColumns) <= 1 && std::abs(i % kColumns - j % kColumns) <= 1;
}

bool MonteCarloClass::Drop(StackClass* pile) {
  const DragStackClass* drag = play::DraggedCards();
  return drag && AreNeighbours(drag->mStackFrom, pile) && MonteCarloGame::Drop(pile);
}

// A press that would move no card (no gap before a card, and no empty place the stock
// could fill) does nothing: no undo step for an unchanged table, no move counted.
void MonteCarloClass::PressStock(StackClass* stock) {
  const auto& places = Tableau();
  const bool refills = !stock->IsEmpty() && rules::FirstEmpty(places);
  if (!play::HasGap(places) && !refills) return;
  UndoSave();
  play::CloseUp(places);
  for (StackClass* place : places)
    if (place->IsEmpty() && !stock->IsEmpty()) gTable->MoveCardToStackAnimated(stock->mTopCard, place, kFaceUp);
  mMoves->AddMove();
  gTable->FlipBuffer();
  ShowStatus();
}
