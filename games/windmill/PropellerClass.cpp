/*
 * Puts all four Aces on one hub pile and leaves the foundations empty for the player to begin with
 * Twos.
 */
#include "games/windmill/PropellerClass.h"

#include "engine/GameFactory.h"
#include "games/common/Play.h"

DECKLANE_REGISTER_GAME(PropellerClass, "Propeller")

PropellerClass::PropellerClass()
    : WindmillGame(QStringLiteral("Propeller"), {.startRank = 2, .foundationBuild = rules::kUpAnySuit}) {
  PileRow foundations = FoundationRow(4, rules::kUpAnySuit, PlaceholderKind::Two);
  foundations.fullCount = 12;  // Two to King
  // Must stay the first row declared, because PlaceWindmill takes Group(0) as the corner
  // foundations.
  Declare(foundations);
  Declare(OneCardTableau(8));
  mHub = Declare({.placeholder = PlaceholderKind::Ace,
                  .help = QStringLiteral("Hub: No building. Holds Aces dealt when game starts.")});
  DeclareStockAndWaste();
}

void PropellerClass::DealStartCards() {
  // The Ace of spades comes last and so lies on top.
  for (int suit : {2, 1, 3, 4}) play::DealNamedCard(Hub(), 1, suit);
}

void PropellerClass::SetStackPositions() { PlaceWindmill(Hub()); }
