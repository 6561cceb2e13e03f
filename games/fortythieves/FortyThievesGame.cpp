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
  Declare(FoundationRow(8));
  Declare({.role = PileRole::Tableau,
           .count = setup.columns,
           .placeholder = PlaceholderKind::Blank,
           .help = tableauHelp,
           .fan = {.upY = 0.26, .downY = setup.tableauFaceDownY},
           .autoFlip = setup.tableauAutoFlip});
  Declare({.role = PileRole::Stock, .help = setup.stockHelp});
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
  for (StackClass* column : Tableau()) {
    play::DealFaceDown(column, mSetup.dealtFaceDown);
    play::DealFaceUp(column, mSetup.dealt - mSetup.dealtFaceDown);
  }
  play::DealRest(Stock());
  ShowStatus();
}

bool FortyThievesGame::Builds(const CardClass* top, const CardClass* moving) const { return mSetup.build(top, moving); }
