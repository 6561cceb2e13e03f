#include "games/yukon/RussianSolitaireClass.h"

#include "engine/GameFactory.h"
#include "games/common/Rules.h"

DECKLANE_REGISTER_GAME(RussianSolitaireClass, "Russian Solitaire")

RussianSolitaireClass::RussianSolitaireClass()
    : YukonClass(QStringLiteral("Russian Solitaire"), kTableauHelpInSuit) {}

bool RussianSolitaireClass::ColumnTakes(const CardClass* top, const CardClass* moving) const {
  return rules::DownInSuit(top, moving);
}
