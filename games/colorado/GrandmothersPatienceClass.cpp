/*
 * Sets up a game without a waste pile, in which the face-up stock and four reserves feed the
 * tableau directly. ColoradoGame supplies the deal, the two-card limit and the refills; Takes adds
 * the rule for reserves, and Drop settles a stock card let go over an occupied one.
 */
#include "games/colorado/GrandmothersPatienceClass.h"

#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "games/common/Play.h"

DECKLANE_REGISTER_GAME(GrandmothersPatienceClass, "Grandmother’s Patience")

GrandmothersPatienceClass::GrandmothersPatienceClass()
    : ColoradoGame(QStringLiteral("Grandmother’s Patience"),
                   {.startCards = {{1, 4}},
                    .tableau = 22,
                    .tableauHelp = QStringLiteral(
                        "Tableau: Builds from stock or reserve regardless of rank, suit, or color. Holds only 2 cards."),
                    .tableauFan = {.upY = 0.26},
                    .holds = 2,
                    .feeders = {PileRole::Stock, PileRole::Reserve},
                    .refill = Refill::EveryFromStock,
                    .stock = StockUse::FaceUp}) {
  Declare({.role = PileRole::Stock,
           .placeholder = PlaceholderKind::None,
           .help = QStringLiteral("Stock: Top card available for play.")});
  Declare({.role = PileRole::Reserve,
           .count = 4,
           .placeholder = PlaceholderKind::LetterR,
           .help = QStringLiteral("Reserve: Can hold 1 card dealt from stock.")});
}

void GrandmothersPatienceClass::SetStackPositions() {
  // Column 5 is the middle of 11, with the reserves in columns 2, 3, 7 and 8 at equal distances
  // from it.
  const CardGrid grid = PlaceInRows(11, 2.5);
  const rules::Piles reserves = Reserves();
  grid.PlaceRow(reserves.first(2), 2, 3.75);
  grid.Place(Stock(), 5, 3.75);
  grid.PlaceRow(reserves.subspan(2), 7, 3.75);
}

bool GrandmothersPatienceClass::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (!Is(pile, PileRole::Reserve)) return ColoradoGame::Takes(pile, moving, count);
  const DragStackClass* drag = play::DraggedCards();
  // Only the stock fills a reserve, so a card cannot be shifted from one reserve to another.
  return count == 1 && pile->IsEmpty() && drag && Is(drag->mStackFrom, PileRole::Stock);
}

bool GrandmothersPatienceClass::Drop(StackClass* pile) {
  const DragStackClass* drag = play::DraggedCards();
  // Returning true ends the drop before ColoradoGame::Drop can offer the card to a neighbouring
  // pile. A card from another reserve does not match and takes the ordinary path.
  if (drag && Is(pile, PileRole::Reserve) && !pile->IsEmpty() && Is(drag->mStackFrom, PileRole::Stock)) return true;
  return ColoradoGame::Drop(pile);
}
