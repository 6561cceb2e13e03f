/*
 * Sets up the shared two-card game with one redeal, so a press on the empty stock can turn the
 * waste pile over once.
 */
#include "games/colorado/GrandfathersPatienceClass.h"

#include "engine/GameFactory.h"
#include "games/common/Texts.h"

DECKLANE_REGISTER_GAME(GrandfathersPatienceClass, "Grandfather’s Patience")

GrandfathersPatienceClass::GrandfathersPatienceClass()
    : ColoradoGame(QStringLiteral("Grandfather’s Patience"), TwoCardLines(1)) {
  DeclareStockAndWaste(QStringLiteral("Stock: Deals 1 card to the waste pile. <REDEAL_TEXT> of 1 redeals left."),
                       texts::kWasteHelp);
}
