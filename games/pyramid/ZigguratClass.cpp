/*
 * Registers Ziggurat and supplies its 32 tableau places, texts and rule choices. With the spades
 * set aside, 52 - 13 - 32 = 7 cards lie over them in the stock.
 */
#include "games/pyramid/ZigguratClass.h"

#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"

DECKLANE_REGISTER_GAME(ZigguratClass, "Ziggurat")

ZigguratClass::ZigguratClass()
    : ThirteensGame(QStringLiteral("Ziggurat"),
                    {.rows = {{.y = 0.0, .x = {3, 4}},
                              {.y = 0.25, .x = {3, 4}},
                              {.y = 0.75, .x = {2.5, 3.5, 4.5}},
                              {.y = 1.25, .x = {2, 3, 4, 5}},
                              {.y = 1.5, .x = {2, 3, 4, 5}},
                              {.y = 2.0, .x = {1.5, 2.5, 3.5, 4.5, 5.5}},
                              {.y = 2.5, .x = {1, 2, 3, 4, 5, 6}},
                              {.y = 2.75, .x = {1, 2, 3, 4, 5, 6}}},
                     .tableauHelp = kPairs.Help("Ziggurat"),
                     .stockPlaceholder = PlaceholderKind::Redeal,
                     .stockHelp = QStringLiteral("Stock: Deals 1 card to the first waste pile. Redeals allowed."),
                     .suitUnderStock = 4,  // spades
                     .firstCandidateDecides = true}) {}

// The next pass deals the cards still in play in the order of the first.
void ZigguratClass::PressStock(StackClass* stock) {
  if (!stock->IsEmpty()) return ThirteensGame::PressStock(stock);
  // With the second waste pile empty, the first holds at most the one card already showing, so a
  // redeal would only show it again.
  if (!Wastes()[1]->IsEmpty()) {
    UndoSave();
    // The latest card goes back first and so lies deepest: after dealing 5, 9, 2 the first pile
    // holds the 2, the second the 5 and 9, and the 5 comes out first again.
    gTable->RedealStackToStack(Wastes()[0], stock, kFaceDown);
    gTable->RedealStackToStack(Wastes()[1], stock, kFaceDown);
  }
  gTable->FlipBuffer();
  ShowStatus();
}
