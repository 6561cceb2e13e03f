/*
 * Configures FanGame for sixteen fans and replaces its opening deal, so that the Aces leave the
 * deck first.
 */
#include "games/fan/TrefoilClass.h"

#include "engine/GameFactory.h"
#include "games/common/Play.h"

DECKLANE_REGISTER_GAME(TrefoilClass, "Trefoil")

TrefoilClass::TrefoilClass()
    : FanGame(QStringLiteral("Trefoil"), {.foundationColumn = 2.5,
                                          .build = rules::kDownInSuit,
                                          .fans = 16,
                                          .pressTopmost = true,
                                          .redeals = 2,
                                          .redealColumn = 7.5}) {}

void TrefoilClass::InitialDeal() {
  ClearPiles();
  // The same foundation for a suit in every deal.
  play::DealRankInSuitOrder(Foundations(), 1);
  // Must follow the Aces: 52 cards less 4 leaves 48, three for each of 16 fans.
  DealFans();
}
