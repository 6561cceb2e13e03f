/*
 * Keeps the eight waste piles and the started foundations shut until the stock runs out, by
 * testing the stock before handing the question on to CalculationGame. CanLift covers picking a
 * card up and Takes covers putting one down, while Drop tells the player why a foundation refuses.
 */
#include "games/calculation/StrategyClass.h"

#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/Play.h"

DECKLANE_REGISTER_GAME(StrategyClass, "Strategy")

const QString StrategyClass::kPlayStockFirst = QStringLiteral("All cards must be played from the stock first.");

namespace {
constexpr rules::Build kUpInSuitAfterStock{rules::UpInSuitCircular, "Builds upward in suit after stock is empty."};
}  // namespace

StrategyClass::StrategyClass()
    : CalculationGame(QStringLiteral("Strategy"),
                      {.foundations = {{.count = 4, .build = kUpInSuitAfterStock}},
                       .holding = 8,
                       .holdingRole = PileRole::Waste,
                       .holdingEmpty = PlaceholderKind::Cross,
                       .holdingHelp = QStringLiteral(
                           "Waste: Play stock cards here. Top card available for play after stock is empty."),
                       .stockFirst = true,
                       .stockHelp = kStockToWasteHelp,
                       .layout = {.width = 8, .foundations = 2, .stock = {7, 0}}}) {}

bool StrategyClass::CanLift(const StackClass* pile, const CardClass* card) const {
  if (Is(pile, PileRole::Waste) && !Stock()->IsEmpty()) return false;
  return CalculationGame::CanLift(pile, card);
}

// An empty foundation skips the stock test, so it can still be started while the stock holds
// cards; whether the card fits is left to the base class.
bool StrategyClass::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (Is(pile, PileRole::Foundation) && !pile->IsEmpty() && !Stock()->IsEmpty()) return false;
  return CalculationGame::Takes(pile, moving, count);
}

// The stock's last card, lifted, leaves the stock empty: it may go straight up.
bool StrategyClass::Drop(StackClass* pile) {
  const DragStackClass* drag = play::DraggedCards();
  // With two stock cards left, lifting one leaves one behind, so a drop on a started foundation
  // ends in the message and nothing moves.
  if (drag && drag->GetNumCards(kAllFaces) == 1 && Is(pile, PileRole::Foundation) && !pile->IsEmpty() &&
      !Stock()->IsEmpty()) {
    gTable->ShowMessage(kPlayStockFirst, QString());
    return true;
  }
  return CalculationGame::Drop(pile);
}
