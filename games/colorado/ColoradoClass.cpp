/*
 * Configures the shared Colorado rules with the stock as the tableau's feeder, then declares the
 * stock pile after the base constructor has run.
 */
#include "games/colorado/ColoradoClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(ColoradoClass, "Colorado")

ColoradoClass::ColoradoClass()
    : ColoradoGame(QStringLiteral("Colorado"),
                   {.tableauHelp = QStringLiteral("Tableau: Builds from stock regardless of rank, suit, or color."),
                    .feeders = {PileRole::Stock},
                    .refill = Refill::EveryFromStock,
                    .stock = StockUse::TopPlays}) {
  // Its next card turns up as the top card leaves.
  Declare({.role = PileRole::Stock,
           .placeholder = PlaceholderKind::None,
           .help = QStringLiteral("Stock: Top card available for play."),
           .autoFlip = true});
}

// The stock is placed through what PlaceInRows returns, so it follows the other piles' layout.
void ColoradoClass::SetStackPositions() { PlaceInRows(10, 2.25).Place(Stock(), 4.5, 3.5); }
