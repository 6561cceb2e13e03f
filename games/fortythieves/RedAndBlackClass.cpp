#include "games/fortythieves/RedAndBlackClass.h"

#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "games/common/Play.h"
#include "engine/TableClass.h"

DECKLANE_REGISTER_GAME(RedAndBlackClass, "Red and Black")

RedAndBlackClass::RedAndBlackClass()
    : FortyThievesGame(QStringLiteral("Red and Black"),
                       {.columns = 8,
                        .build = rules::kDownAlternate,
                        .redeals = 1,
                        .aces = {4, 3, 1, 2, 4, 3, 1, 2},  // spades, hearts, clubs, diamonds, twice
                        .dealt = 1,
                        .foundationBuild = rules::kUpAlternate,
                        .tableauEmpty = PlaceholderKind::None}) {}

// At most one column is empty after a move; should there be more, the rightmost fills.
void RedAndBlackClass::AfterMove(StackClass* /*from*/, StackClass* to) {
  to->Draw();  // over what the dragged card left
  play::FillLastSpace(Tableau(), Waste(), Stock());
  ShowStatus();
  gTable->FlipBuffer();
}
