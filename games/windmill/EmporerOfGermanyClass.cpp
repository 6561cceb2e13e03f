/*
 * Sets up a cross of four foundations round a King that never plays, with two built-down tableau
 * piles on each side. The base class's deal calls DealStartCards before it fills the tableau and
 * the stock, so the named cards are still there to be drawn. The order of the Declare calls fixes
 * which pile f[0] to f[3] are, so constructor, deal and layout must change together.
 */
#include "games/windmill/EmporerOfGermanyClass.h"

#include "engine/GameFactory.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"

DECKLANE_REGISTER_GAME(EmporerOfGermanyClass, "Emporer of Germany")

namespace {
const QString kFoundationHelp = QStringLiteral("Foundation: Builds upward in suit to Queen.");
}

EmporerOfGermanyClass::EmporerOfGermanyClass()
    : WindmillGame(QStringLiteral("Emporer of Germany"), {.foundationBuild = rules::kUpInSuitCircular,
                                                           .build = rules::kDownAnySuit,
                                                           .redeals = 1,
                                                           .wasteHelp = texts::kWasteTopCardHelp}) {
  // Declared without a role that plays: WindmillGame::CanLift refuses cards of such a pile.
  mEmporer = Declare({.placeholder = PlaceholderKind::King,
                      .help = QStringLiteral("Emporer: No building. Not available for play.")});
  // Hearts end at the Queen under the King laid aside: twelve cards.
  Declare({.role = PileRole::Foundation, .placeholder = PlaceholderKind::King, .help = kFoundationHelp, .fullCount = 12});
  Declare({.role = PileRole::Foundation,
           .count = 3,
           .placeholder = PlaceholderKind::King,
           .help = kFoundationHelp,
           .fullCount = 13});
  Declare({.role = PileRole::Tableau,
           .count = 4,
           .placeholder = PlaceholderKind::Blank,
           .help = rules::kDownAnySuit.Help("Tableau")});
  DeclareStockAndWaste();
}

void EmporerOfGermanyClass::DealStartCards() {
  play::DealNamedCard(Emporer(), 13, 3);
  const auto& f = Foundations();
  // f[0] is the twelve-card row and needs the Ace: Ace to Queen is 12 cards, while King, then Ace
  // to Queen, is 13.
  play::DealNamedCard(f[0], 1, 3);
  play::DealNamedCard(f[1], 13, 4);
  play::DealNamedCard(f[2], 13, 1);
  play::DealNamedCard(f[3], 13, 2);
}

void EmporerOfGermanyClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(7.5);
  const auto& f = Foundations();
  const auto& t = Tableau();
  grid.Place(Emporer(), 2.5, 1);
  grid.Place(f[0], 2.5, 0);
  grid.Place(f[1], 1.5, 1);
  grid.Place(f[2], 3.5, 1);
  grid.Place(f[3], 2.5, 2);
  // Starting half a card down centres two piles beside a cross three cards high.
  grid.Place(t[0], 0, 0.5);
  grid.Place(t[1], 0, 1.5);
  grid.Place(t[2], 5, 0.5);
  grid.Place(t[3], 5, 1.5);
  grid.Place(Stock(), 6.5, 0.5);
  grid.Place(Waste(), 6.5, 1.5);
}
