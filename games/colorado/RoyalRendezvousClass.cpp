/*
 * Sets up a game with four foundation rows of its own in place of the two-sided ones. The
 * constructor hands ColoradoGame the rows, start cards and refill rule, and Takes replaces the
 * foundation rules, since each row has its own build and length. Tableau questions still go to
 * ColoradoGame, which refuses every card there because no feeders are set.
 */
#include "games/colorado/RoyalRendezvousClass.h"

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "games/common/Texts.h"

DECKLANE_REGISTER_GAME(RoyalRendezvousClass, "Royal Rendezvous")

namespace {

// Used as indices for Group, so the order must match the order of the foundation rows in the
// constructor.
enum Row { kByOnes, kOddByTwos, kEvenByTwos, kKings };

PileRow RowOfFour(PlaceholderKind empty, const QString& help, int full) {
  return {.role = PileRole::Foundation, .count = 4, .placeholder = empty, .help = help, .fullCount = full};
}

}  // namespace

// The full counts follow the builds: Ace to Queen is 12 cards, Ace to King by twos is 7, Two to
// Queen by twos is 6, and a King pile holds 1. Four piles of each make 48 + 28 + 24 + 4 = 104,
// both decks exactly. The twelve start cards begin the first three rows and leave the King piles
// empty.
RoyalRendezvousClass::RoyalRendezvousClass()
    : ColoradoGame(
          QStringLiteral("Royal Rendezvous"),
          {.foundations = {RowOfFour(PlaceholderKind::Ace, rules::kUpInSuit.Help("Foundation"), 12),
                           RowOfFour(PlaceholderKind::Ace, rules::kUpByTwosInSuitCircular.Help("Foundation"), 7),
                           RowOfFour(PlaceholderKind::Two, rules::kUpByTwosInSuitCircular.Help("Foundation"), 6),
                           RowOfFour(PlaceholderKind::King,
                                       QStringLiteral("Foundation: Holds 1 King after a King of the same suit has "
                                                      "been built."),
                                       1)},
           .startCards = {{1, 4}, {1, 3}, {1, 1}, {1, 2}, {1, 4}, {1, 3}, {1, 1}, {1, 2},
                          {2, 4}, {2, 3}, {2, 1}, {2, 2}},
           .tableau = 16,
           .tableauHelp = QStringLiteral("Tableau: Top card available for play onto foundations."),
           .tableauEmpty = PlaceholderKind::None,
           .refill = Refill::LastFromWasteOrStock}) {
  DeclareStockAndWaste(texts::kStockNoRedeals, texts::kWasteTopCardHelp);
}

void RoyalRendezvousClass::SetStackPositions() {
  // Eight columns of piles, a gap of half a card and one more column at 8.5 make up the 9.5.
  const CardGrid grid = CardGrid::Centred(9.5);
  const rules::Piles kings = Group(kKings), ones = Group(kByOnes), odd = Group(kOddByTwos), even = Group(kEvenByTwos);
  grid.PlaceRow(kings.first(2), 0, 0);
  grid.PlaceRow(ones, 2, 0);
  grid.PlaceRow(kings.subspan(2), 6, 0);
  grid.PlaceRow(even.first(2), 0, 1);
  grid.PlaceRow(odd, 2, 1);
  grid.PlaceRow(even.subspan(2), 6, 1);
  const rules::Piles tableau = Tableau();
  grid.PlaceRow(tableau.first(8), 0, 2.25);
  grid.PlaceRow(tableau.subspan(8), 0, 3.25);
  grid.Place(Waste(), 8.5, 2.25);
  grid.Place(Stock(), 8.5, 3.25);
}

// Each row of foundations ends at its full count, even where its build would go on; a
// King pile takes one King once its suit's by-twos row has reached its King.
bool RoyalRendezvousClass::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (!Is(pile, PileRole::Foundation)) return ColoradoGame::Takes(pile, moving, count);
  if (count != 1 || !moving) return false;
  if (rules::IsOneOf(pile, Group(kKings))) {
    if (moving->mRank != 13 || !pile->IsEmpty()) return false;
    // Since the moving card is a King, matching rank and suit means that suit's first King already
    // tops its by-twos pile. The King of hearts, for example, is refused while that pile shows the
    // Jack.
    for (const StackClass* f : Group(kOddByTwos))
      if (moving->IsSameSuitAs(f->mTopCard) && moving->IsSameRankAs(f->mTopCard)) return true;
    return false;
  }
  const rules::Build& build = rules::IsOneOf(pile, Group(kByOnes)) ? rules::kUpInSuit : rules::kUpByTwosInSuitCircular;
  return !pile->IsFull() && build(pile->mTopCard, moving);
}
