/*
 * Plays cards from the tableau onto a builder pile and clears the builder once it holds a finished
 * run of three. A press passes through Press and Takes to the builder, then to DiscardRun, which
 * empties the builder and tests for the win. The setup passed to the constructor gives the deal,
 * the second row's height and the winning count.
 */
#include "games/pyramid/RunsOfThreeGame.h"

#include <span>

#include "cards/StackClass.h"
#include "engine/GameMovesClass.h"
#include "engine/GameScoreClass.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"

namespace {
constexpr int kRunLength = 3;
constexpr size_t kFirstRowPiles = 11;
}  // namespace

RunsOfThreeGame::RunsOfThreeGame(QString name, const Setup& setup) : PatienceGame(std::move(name)), mSetup(setup) {
  // Created in this order, which fixes the stack IDs saved games record.
  Declare({.role = PileRole::Tableau,
           .count = 18,
           .help = QStringLiteral("Tableau: End cards available for play into builder space."),
           .fan = {.upY = 0.26}});
  Declare({.role = PileRole::Foundation,
           .placeholder = PlaceholderKind::Cross,
           .help = QStringLiteral("Discard: Holds discarded cards.")});
  mBuilderRow = Declare({.role = PileRole::Other,
                         .placeholder = PlaceholderKind::Blank,
                         .help = kDownConsecutive.Help("Builder"),
                         .fan = {.upY = 0.26}});
}

void RunsOfThreeGame::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(kFirstRowPiles);
  const std::span<StackClass* const> tableau(Tableau());
  grid.PlaceRow(tableau.first(kFirstRowPiles), 0, 0);
  grid.PlaceRow(tableau.subspan(kFirstRowPiles), 0, mSetup.secondRow);
  grid.Place(Builder(), 8, mSetup.secondRow);
  grid.Place(Discard(), 10, mSetup.secondRow);
}

void RunsOfThreeGame::InitialDeal() {
  ClearPiles();
  // The piles at indices 0 to 15 get one count and the last two another: with 6 and 4 that is 16 *
  // 6 + 2 * 4 = 104 cards.
  for (size_t i = 0; i < Tableau().size(); ++i)
    play::DealFaceUp(Tableau()[i], i < 16 ? mSetup.dealtToFirstSixteen : mSetup.dealtToLastTwo);
}

bool RunsOfThreeGame::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (pile != Builder() || !moving || count != 1 || pile->GetNumCards(kAllFaces) >= kRunLength) return false;
  return pile->IsEmpty() || kDownConsecutive(pile->mTopCard, moving);
}

void RunsOfThreeGame::Press(StackClass* pile, int x, int y) {
  CardClass* card = Is(pile, PileRole::Tableau) ? pile->GetCardFromPoint(x, y) : nullptr;
  // A refused press returns before UndoSave, so it leaves no snapshot behind.
  if (!card || card != pile->mTopCard || !Takes(Builder(), card, 1)) return;
  UndoSave();
  gTable->MoveCardToStackAnimated(card, Builder(), kFaceUp);
  mMoves->AddMove();
  DiscardRun();
}

// Part of the move that placed the third card: no snapshot or move of its own.
void RunsOfThreeGame::DiscardRun() {
  StackClass* builder = Builder();
  if (builder->GetNumCards(kAllFaces) != kRunLength || !rules::IsRun(builder->mBottomCard, kDownConsecutive)) return;
  // The top card is read afresh each time, since each move uncovers the next one.
  for (int k = 0; k < kRunLength; ++k) {
    gTable->MoveCardToStackAnimated(builder->mTopCard, Discard(), kFaceUp);
    mScore->AddCard();
  }
  CheckForWin();
}

// The discard pile grows by threes, so the equality can be reached only if winningDiscards is a
// multiple of three, as 102 = 34 * 3 is.
bool RunsOfThreeGame::IsWon() const { return Discard()->GetNumCards(kAllFaces) == mSetup.winningDiscards; }
