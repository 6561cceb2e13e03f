/*
 * Surrounds a King that never plays with eight foundations, all begun by the deal. The foundations
 * are numbered row by row round the sultan, and the constructor, the card table in DealStartCards
 * and SetStackPositions all rely on that numbering. Play, redeals and the shuffle after each
 * redeal are left to the base class, steered by the setup values.
 */
#include "games/windmill/SultanOfTurkeyClass.h"

#include "engine/GameFactory.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"

DECKLANE_REGISTER_GAME(SultanOfTurkeyClass, "Sultan of Turkey")

namespace {
const QString kFoundationHelp = QStringLiteral("Foundation: Builds upward in suit to Queen.");

// Rows of foundations that start with a King and go on from Ace to Queen, 1 + 12 = 13 cards each.
PileRow KingFoundations(int count) {
  return {.role = PileRole::Foundation,
          .count = count,
          .placeholder = PlaceholderKind::King,
          .help = kFoundationHelp,
          .fullCount = 13};
}
}  // namespace

SultanOfTurkeyClass::SultanOfTurkeyClass()
    : WindmillGame(QStringLiteral("Sultan of Turkey"), {.foundationBuild = rules::kUpInSuitCircular,
                                                         .redeals = 2,
                                                         .reshuffles = true,
                                                         .wasteHelp = texts::kWasteTopCardHelp}) {
  mSultan = Declare({.placeholder = PlaceholderKind::King,
                     .help = QStringLiteral("Sultan: No building. Not available for play."),
                     .fullCount = 13});
  // Split 6, 1, 1 so that the Ace's shorter pile becomes f[6], between two Kings in the bottom
  // row; moving a row would give the Ace a pile meant for thirteen cards.
  Declare(KingFoundations(6));
  // The Ace of hearts ends at its Queen: twelve cards.
  Declare({.role = PileRole::Foundation, .placeholder = PlaceholderKind::Ace, .help = kFoundationHelp, .fullCount = 12});
  Declare(KingFoundations(1));
  Declare(OneCardTableau(8));
  DeclareStockAndWaste();
}

void SultanOfTurkeyClass::DealStartCards() {
  play::DealNamedCard(Sultan(), 13, 3);
  // Seen on the table: spades, hearts, spades; diamonds, the sultan, diamonds; clubs,
  // the Ace of hearts, clubs.
  constexpr int kCards[][2] = {{13, 4}, {13, 3}, {13, 4}, {13, 2}, {13, 2}, {13, 1}, {1, 3}, {13, 1}};
  const auto& f = Foundations();
  // Each entry is a rank and a suit for the foundation of the same index: k = 6 deals {1, 3}, the
  // Ace of hearts, to f[6].
  for (size_t k = 0; k < f.size() && k < 8; ++k) play::DealNamedCard(f[k], kCards[k][0], kCards[k][1]);
}

void SultanOfTurkeyClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(7.5);
  const rules::Piles t = Tableau();
  const rules::Piles f = Foundations();
  grid.PlaceColumn(t.first(4), 0, 0);
  grid.PlaceRow(f.first(3), 1.5, 0.5);
  grid.Place(f[3], 1.5, 1.5);
  grid.Place(Sultan(), 2.5, 1.5);
  grid.Place(f[4], 3.5, 1.5);
  // The last three foundations, f[5] to f[7], with the Ace's pile in the middle under the sultan.
  grid.PlaceRow(f.subspan(5), 1.5, 2.5);
  grid.PlaceColumn(t.subspan(4), 5, 0);
  grid.Place(Stock(), 6.5, 1);
  grid.Place(Waste(), 6.5, 2);
}
