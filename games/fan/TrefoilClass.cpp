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
  // Spades, hearts, clubs, diamonds: the same foundation for a suit in every deal.
  constexpr int kSuits[] = {4, 3, 1, 2};
  for (size_t k = 0; k < Foundations().size(); ++k) play::DealNamedCard(Foundations()[k], 1, kSuits[k]);
  DealFans();
}
