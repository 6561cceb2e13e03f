/*
 * Starts one of eight foundations with an Ace and leaves the other seven empty; startRank = 1 lets
 * those take an Ace of any suit as it turns up.
 */
#include "games/windmill/KingdomClass.h"

#include "engine/GameFactory.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"

DECKLANE_REGISTER_GAME(KingdomClass, "Kingdom")

KingdomClass::KingdomClass()
    : WindmillGame(QStringLiteral("Kingdom"), {.startRank = 1,
                                               .foundationBuild = rules::kUpAnySuit,
                                               .wasteHelp = texts::kWasteTopCardHelp}) {
  // WindmillGame::Takes checks the build given in the setup above, so this one must stay the same.
  Declare(FoundationRow(8, rules::kUpAnySuit));
  Declare(OneCardTableau(8));
  DeclareStockAndWaste();
}

void KingdomClass::DealStartCards() { play::DealNamedCard(Foundations().front(), 1, 4); }

void KingdomClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(8);
  grid.PlaceRow(Foundations(), 0, 0);
  grid.PlaceRow(Tableau(), 0, 1.25);
  grid.Place(Stock(), 3, 2.5);
  grid.Place(Waste(), 4, 2.5);
}
