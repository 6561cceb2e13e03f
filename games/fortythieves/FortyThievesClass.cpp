#include "games/fortythieves/FortyThievesClass.h"

#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "games/common/Rules.h"

DECKLANE_REGISTER_GAME(FortyThievesClass, "Forty Thieves")

FortyThievesClass::FortyThievesClass()
    : FortyThievesFamilyGame(QStringLiteral("Forty Thieves"),
                             {.columns = 10,
                              .tableauHelp = QStringLiteral("Tableau: Builds downward in suit."),
                              .fanWaste = true,
                              .dealt = 4,
                              .dealtFaceDown = 0}) {}

// Any card on an empty column, so a King too; otherwise one lower in suit.
bool FortyThievesClass::ColumnTakes(const StackClass* pile, const CardClass* moving) const {
  return pile->IsEmpty() || rules::DownInSuit(pile->mTopCard, moving);
}
