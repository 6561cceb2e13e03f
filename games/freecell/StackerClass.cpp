/*
 * Sets up an eight-column FreeCellGame without cells and adds one Reserve pile, the stacker, whose
 * rules the overrides handle before passing other piles on to FreeCellGame.
 */
#include "games/freecell/StackerClass.h"

#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"

DECKLANE_REGISTER_GAME(StackerClass, "Stacker")

namespace {
constexpr int kStackerHolds = 8;
}

StackerClass::StackerClass()
    : FreeCellGame(QStringLiteral("Stacker"),
                   {.build = rules::kDownAlternate,
                    .columnDeal = {7, 7, 7, 7, 6, 6, 6, 6},
                    .columnFan = {.upY = 0.26},
                    .columnsAutoFlip = false,
                    .cells = 0}) {
  // Runs after the base constructor has declared its piles, so the stacker follows them.
  Declare({.role = PileRole::Reserve,
           .placeholder = PlaceholderKind::LetterR,
           .help = QStringLiteral("Stacker: Builds regardless of rank or suit. Holds up to 8 cards."),
           .fan = {.upY = 0.26}});
}

void StackerClass::SetStackPositions() {
  // Eight columns, half a card of space and the stacker make 9.5 card widths; the stacker starts
  // at 8.5.
  const CardGrid grid = CardGrid::Centred(9.5);
  grid.PlaceRow(Foundations(), 2, 0);
  grid.PlaceRow(Tableau(), 0, 1.1);
  grid.Place(Stacker(), 8.5, 0);
}

bool StackerClass::CanLift(const StackClass* pile, const CardClass* card) const {
  // Goes past FreeCellGame's own rule on purpose, for the columns as well as the stacker.
  return PatienceGame::CanLift(pile, card);
}

bool StackerClass::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (pile != Stacker()) return FreeCellGame::Takes(pile, moving, count);
  // With seven cards the eighth is taken, with eight nothing more.
  return moving && count == 1 && pile->GetNumCards(kAllFaces) < kStackerHolds;
}

void StackerClass::Press(StackClass* pile, int x, int y) {
  if (pile != Stacker()) return FreeCellGame::Press(pile, x, y);
  CardClass* card = pile->GetCardFromPoint(x, y);
  if (card && CanLift(pile, card)) gTable->SelectCard(card);
}
