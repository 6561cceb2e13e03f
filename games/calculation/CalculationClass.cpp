/*
 * Describes a four-foundation game to CalculationGame as data: four build tests, each paired with
 * its help words, the cards given to the foundations and the place of the stock. Dealing, presses
 * and move checks stay in the base, which asks a foundation's build about its top card and the
 * moving card.
 */
#include "games/calculation/CalculationClass.h"

#include "cards/CardClass.h"
#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(CalculationClass, "Calculation")

namespace {
bool ByOnes(const CardClass* top, const CardClass* moving) { return rules::UpAnySuit(top, moving); }
bool ByTwos(const CardClass* top, const CardClass* moving) { return moving && moving->IsByTwosHigherThan(top); }
bool ByThrees(const CardClass* top, const CardClass* moving) { return moving && moving->IsByThreesHigherThan(top); }
bool ByFours(const CardClass* top, const CardClass* moving) { return moving && moving->IsByFoursHigherThan(top); }

constexpr rules::Build kByOnes{ByOnes, "Builds upward by ones regardless of suit: A-2-3-4-5-6-7-8-9-10-J-Q-K"};
// Counting by twos passes the King by taking off 13: Queen (12) and two is 14, the Ace. Each rank
// comes up once, so the run is thirteen cards long.
constexpr rules::Build kByTwos{ByTwos, "Builds upward by twos regardless of suit: 2-4-6-8-10-Q-A-3-5-7-9-J-K"};
constexpr rules::Build kByThrees{ByThrees, "Builds upward by threes regardless of suit: 3-6-9-Q-2-5-8-J-A-4-7-10-K"};
constexpr rules::Build kByFours{ByFours, "Builds upward by fours regardless of suit: 4-8-Q-3-7-J-2-6-10-A-5-9-K"};
}  // namespace

// Foundations and given cards pair up by position, so each given rank has to match the rank its
// foundation's picture shows; the first uses the default Ace.
CalculationClass::CalculationClass()
    : CalculationGame(QStringLiteral("Calculation"),
                      {.foundations = {{.build = kByOnes},
                                       {.build = kByTwos, .empty = PlaceholderKind::Two},
                                       {.build = kByThrees, .empty = PlaceholderKind::Three},
                                       {.build = kByFours, .empty = PlaceholderKind::Four}},
                       .given = {{1, calc::kSpades}, {2, calc::kHearts}, {3, calc::kClubs}, {4, calc::kDiamonds}},
                       .layout = {.stock = {4.5, kSecondRow}}}) {}
