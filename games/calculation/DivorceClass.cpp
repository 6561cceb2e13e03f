/*
 * Gives CalculationGame a build by twos in alternating colour and two kinds of foundation with
 * different full counts. No card is given, so all eight start empty.
 */
#include "games/calculation/DivorceClass.h"

#include "cards/CardClass.h"
#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(DivorceClass, "Divorce")

namespace {
// Counting by twos wraps from the Queen to the Ace, so it is the limit of six cards that ends a
// run from the Two at the Queen.
bool ByTwosAlternate(const CardClass* top, const CardClass* moving) {
  return moving && moving->IsByTwosHigherThan(top) && !moving->IsSameColorAs(top);
}
constexpr rules::Build kByTwosAlternate{ByTwosAlternate, "Builds upward by twos in alternating color."};
}  // namespace

// A-3-5-7-9-J-K and 2-4-6-8-10-Q: seven and six cards.
DivorceClass::DivorceClass()
    : CalculationGame(
          QStringLiteral("Divorce"),
          {.foundations = {{.count = 4, .build = kByTwosAlternate, .fullCount = 7},
                           {.count = 4, .build = kByTwosAlternate, .empty = PlaceholderKind::Two, .fullCount = 6}},
           .layout = {.width = 8, .holding = 1, .stock = {6, kSecondRow}}}) {}
