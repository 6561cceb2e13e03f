/*
 * Registers Double Line as the shared two-card game with no redeals, its rules left to
 * ColoradoGame.
 */
#include "games/colorado/DoubleLineClass.h"

#include "engine/GameFactory.h"
#include "games/common/Texts.h"

DECKLANE_REGISTER_GAME(DoubleLineClass, "Double Line")

DoubleLineClass::DoubleLineClass() : ColoradoGame(QStringLiteral("Double Line"), TwoCardLines(0)) {
  DeclareStockAndWaste(texts::kStockNoRedeals, texts::kWasteHelp);
}
