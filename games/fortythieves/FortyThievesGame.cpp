#include "games/fortythieves/FortyThievesGame.h"

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/StackClass.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"

const QString FortyThievesGame::kStockHelp = QStringLiteral("Stock: Deals 1 card to the waste pile. No redeals.");

FortyThievesGame::FortyThievesGame(QString name, const Setup& setup) : PatienceGame(std::move(name)), mSetup(setup) {
  QString tableauHelp = setup.build.Help("Tableau");
  if (setup.buildNote) tableauHelp += QLatin1Char(' ') + QString::fromUtf8(setup.buildNote);
  // Created in this order, which fixes the stack IDs saved games record.
  Declare(FoundationRow(8, setup.foundationBuild));
  Declare({.role = PileRole::Tableau,
           .count = setup.columns,
           .placeholder = setup.tableauEmpty,
           .help = tableauHelp,
           .fan = {.upY = 0.26, .downY = setup.tableauFaceDownY},
           .autoFlip = setup.tableauAutoFlip});
  Declare({.role = PileRole::Stock, .placeholder = setup.stockEmpty, .help = setup.stockHelp});
  Declare({.role = PileRole::Waste,
           .placeholder = PlaceholderKind::Cross,
           .help = QStringLiteral("Waste: Holds cards dealt from stock."),
           .fan = setup.fanWaste ? Fan{.upY = 0.26} : kSquared});
}

void FortyThievesGame::SetStackPositions() {
  const int columns = mSetup.columns;
  const CardGrid grid = CardGrid::Centred(columns + 1.5);
  grid.PlaceRow(Foundations(), (columns - 8) / 2, 0);
  grid.PlaceRow(Tableau(), 0, 1.1);
  grid.Place(Stock(), columns + 0.5, 0);
  grid.Place(Waste(), columns + 0.5, 1.1);
}

void FortyThievesGame::InitialDeal() {
  ClearPiles();
  if (mSetup.acesDealt) {
    // Of the two Aces of a suit, the one nearer the top of the deck goes to the left.
    const int suits[] = {4, 3, 1, 2};
    for (size_t k = 0; k < Foundations().size(); ++k) play::DealNamedCard(Foundations()[k], 1, suits[k % 4]);
  }
  for (StackClass* column : Tableau()) {
    play::DealFaceDown(column, mSetup.dealtFaceDown);
    play::DealFaceUp(column, mSetup.dealt - mSetup.dealtFaceDown);
  }
  play::DealRest(Stock());
  ShowStatus();
}

// An empty foundation takes an Ace; one with cards the next card by its build.
bool FortyThievesGame::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (!Is(pile, PileRole::Foundation)) return PatienceGame::Takes(pile, moving, count);
  if (count != 1 || !moving) return false;
  return pile->mTopCard ? mSetup.foundationBuild(pile->mTopCard, moving) : moving->mRank == 1;
}

bool FortyThievesGame::Builds(const CardClass* top, const CardClass* moving) const { return mSetup.build(top, moving); }
