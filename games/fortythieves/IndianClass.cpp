#include "games/fortythieves/IndianClass.h"

#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "games/common/Rules.h"

DECKLANE_REGISTER_GAME(IndianClass, "Indian")

IndianClass::IndianClass()
    : FortyThievesFamilyGame(
          QStringLiteral("Indian"),
          {.columns = 10,
           .tableauHelp = QStringLiteral("Tableau: Builds downward. A card may be built on any suit but its own."),
           .tableauFaceDownY = 0.12,
           .fanWaste = false,
           .dealt = 3,
           .dealtFaceDown = 1}) {}

bool IndianClass::ColumnTakes(const StackClass* pile, const CardClass* moving) const {
  return pile->IsEmpty() || rules::DownOtherSuit(pile->mTopCard, moving);
}
