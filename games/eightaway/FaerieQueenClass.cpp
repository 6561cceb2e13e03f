/*
 * Registers Faerie Queen and describes it through its Setup alone. Once the stock is used up, a
 * King alone in its pile takes any card, where the build would ask for a Queen; longer piles
 * follow the build.
 */
#include "games/eightaway/FaerieQueenClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(FaerieQueenClass, "Faerie Queen")

FaerieQueenClass::FaerieQueenClass()
    : EightAwayGame(QStringLiteral("Faerie Queen"),
                    {.starter = 13,
                     .rowHelp = QStringLiteral("King Row: Cards from stock are dealt here. Builds downward after stock is empty."),
                     .build = rules::kDownAnySuit,
                     .loneStarter = LoneStarter::TakesAny,
                     .foundations = {{.build = rules::kUpAnySuit}},
                     .stock = true,
                     .stockHelp = QStringLiteral("Stock: Deals 1 card to the King row. No redeals."),
                     .layout = Layout::StockBeside}) {}
