/*
 * Sets up a game whose stock deals straight onto the tableau and also refills its empty piles,
 * with no waste pile or reserves.
 */
#include "games/colorado/TwentyClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(TwentyClass, "Twenty")

TwentyClass::TwentyClass()
    : ColoradoGame(QStringLiteral("Twenty"),
                   {.startCards = kAcesAndKings,
                    .tableauHelp = QStringLiteral("Tableau: Top card available for play onto foundations."),
                    .refill = Refill::EveryFromStock,
                    .stock = StockUse::Own}) {
  Declare({.role = PileRole::Stock,
           .placeholder = PlaceholderKind::None,
           .help = QStringLiteral("Stock: Deals 1 card to the top of each tableau pile. No redeals.")});
}

void TwentyClass::SetStackPositions() { PlaceInColumns(9.5, 1.5, 7).Place(Stock(), 8.5, 1.5); }

// The opening deal leaves 76 stock cards, so without refills the presses would deal 20, 20, 20 and
// 16.
void TwentyClass::PressStock(StackClass* stock) { DealToEach(stock, Tableau()); }
