/*
 * Deals, lays out and judges moves for the Beleaguered Castle games from one Setup, which the
 * constructor stores before declaring any pile. The number of entries in columnDeal sets how many
 * piles exist, and so the number of rows and where the foundations stand. Takes and Builds pass
 * the setup's rules on to PatienceGame.
 */
#include "games/beleagueredcastle/BeleagueredCastleGame.h"

#include <utility>

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/StackClass.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"

BeleagueredCastleGame::BeleagueredCastleGame(QString name, Setup setup)
    : PatienceGame(std::move(name)), mSetup(std::move(setup)) {
  // Created in this order, which fixes the stack IDs saved games record; a game's own
  // piles follow.
  Declare(FoundationRow(mSetup.foundations, mSetup.foundationBuild, mSetup.foundationPlaceholder));
  Declare({.role = PileRole::Tableau,
           .count = static_cast<int>(mSetup.columnDeal.size()),
           .placeholder = PlaceholderKind::Blank,
           .help = mSetup.build.Help("Tableau"),
           .fan = {.upX = 0.19}});
}

void BeleagueredCastleGame::SetStackPositions() {
  // Each row its own constant: 3 x 1.1 is not 3.3 in doubles.
  constexpr double kRows[] = {0, 1.1, 2.2, 3.3, 4.4};
  // With eight piles the last row starts at 3.3 and ends at 4.3 card heights, so the stock row
  // clears it by 0.3.
  constexpr double kStockRow = 4.6;
  const CardGrid grid = CardGrid::Centred(mSetup.width);
  const auto& tableau = Tableau();
  // Rounded up, so an odd pile still gets a row of its own.
  const size_t rows = (tableau.size() + 1) / 2;
  for (size_t k = 0; k < tableau.size(); ++k) {
    const bool right = mSetup.columnsInTurn ? k >= rows : k % 2 == 1;
    const size_t row = mSetup.columnsInTurn ? k % rows : k / 2;
    grid.Place(tableau[k], right ? mSetup.rightColumn : 0, kRows[row]);
  }
  const auto& foundations = Foundations();
  // Eight piles give 4 rows and start the foundations at row 0; ten give 5 and start them at row
  // 1. The layout needs seven to ten piles: fewer would wrap this unsigned subtraction, more would
  // run past kRows.
  const size_t firstRow = rows - 4;
  for (size_t k = 0; k < foundations.size(); ++k)
    grid.Place(foundations[k], mSetup.foundationColumn + static_cast<double>(k / 4), kRows[firstRow + k % 4]);
  grid.Place(Stock(), mSetup.foundationColumn, kStockRow);
  grid.Place(Waste(), mSetup.foundationColumn + 1, kStockRow);
}

void BeleagueredCastleGame::InitialDeal() {
  ClearPiles();
  // The Aces must leave the deck before the piles are dealt, or they would be dealt into them.
  if (mSetup.acesStart) play::DealRankInSuitOrder(Foundations(), 1);
  size_t column = 0;
  for (StackClass* pile : Tableau())
    for (int k = mSetup.columnDeal.at(column++); k > 0; --k) {
      CardClass* card = gTable->mDeck->DrawCard();
      if (!card) return;
      card->mFace = kFaceUp;
      // A card sent home still uses up one of its pile's turns: of six draws with two sent home,
      // the pile keeps four.
      StackClass* home = mSetup.dealPlaysHome ? FoundationFor(card) : nullptr;
      (home ? home : pile)->AddCard(card);
    }
}

bool BeleagueredCastleGame::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  // An empty foundation has no top card for the build rule to compare with, so the base class
  // decides there, as it does for the other piles.
  if (!Is(pile, PileRole::Foundation) || !pile->mTopCard) return PatienceGame::Takes(pile, moving, count);
  return count == 1 && mSetup.foundationBuild(pile->mTopCard, moving);
}

bool BeleagueredCastleGame::Builds(const CardClass* top, const CardClass* moving) const {
  return mSetup.build(top, moving);
}

StackClass* BeleagueredCastleGame::PileAt(int x, int y) const {
  for (StackClass* pile : AllPiles())
    if (!Is(pile, PileRole::Foundation) && pile->IsPointInside(x, y)) return pile;
  return nullptr;
}
