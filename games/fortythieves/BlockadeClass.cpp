#include "games/fortythieves/BlockadeClass.h"

#include <vector>

#include "cards/StackClass.h"
#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(BlockadeClass, "Blockade")

const QString BlockadeClass::kStockFillsHelp =
    QStringLiteral("Stock: Fills empty spaces or deals 1 card to each tableau column. No redeals.");

BlockadeClass::BlockadeClass()
    : FortyThievesGame(QStringLiteral("Blockade"), {.columns = 12,
                                                    .build = rules::kDownInSuit,
                                                    .liftsRuns = true,
                                                    .waste = false,
                                                    .stockHelp = kStockFillsHelp,
                                                    .dealt = 1,
                                                    .topRow = TopRow{.stock = 10}}) {}

// While any column is empty a press gives each empty one a card, left to right, and
// nothing else; with none empty it deals a card to every column. One move either way.
void BlockadeClass::PressStock(StackClass* stock) {
  std::vector<StackClass*> spaces;
  for (StackClass* column : Tableau())
    if (column->IsEmpty()) spaces.push_back(column);
  DealToEach(stock, spaces.empty() ? Tableau() : spaces);
}
