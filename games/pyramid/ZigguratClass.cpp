#include "games/pyramid/ZigguratClass.h"

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"

DECKLANE_REGISTER_GAME(ZigguratClass, "Ziggurat")

ZigguratClass::ZigguratClass()
    : ThirteensGame(QStringLiteral("Ziggurat"),
                    {{{0.0, {3, 4}},
                      {0.25, {3, 4}},
                      {0.75, {2.5, 3.5, 4.5}},
                      {1.25, {2, 3, 4, 5}},
                      {1.5, {2, 3, 4, 5}},
                      {2.0, {1.5, 2.5, 3.5, 4.5, 5.5}},
                      {2.5, {1, 2, 3, 4, 5, 6}},
                      {2.75, {1, 2, 3, 4, 5, 6}}},
                     QStringLiteral("Ziggurat: Remove cards in pairs totaling 13. Remove Kings singly."),
                     PlaceholderKind::Redeal,
                     QStringLiteral("Stock: Deals 1 card to the first waste pile. Redeals allowed."),
                     4,
                     true}) {}

void ZigguratClass::MouseDownStock(int, int, StackClass* stack) {
  if (!stack) return;
  if (!stack->IsEmpty()) {
    DealFromStock(stack);
  } else if (!wastepile2->IsEmpty()) {
    // The next pass deals the cards still in play in the order of the first.
    UndoSave();
    gTable->RedealStackToStack(wastepile1, stack, kFaceDown);
    gTable->RedealStackToStack(wastepile2, stack, kFaceDown);
  }
  gTable->FlipBuffer();
  ShowStockCount();
}
