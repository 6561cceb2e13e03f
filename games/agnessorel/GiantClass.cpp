#include "games/agnessorel/GiantClass.h"

#include "cards/CardClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "games/common/Play.h"

DECKLANE_REGISTER_GAME(GiantClass, "Giant")

GiantClass::GiantClass() : AgnesSorelGame(QStringLiteral("Giant"), {.dealt = {1, 1, 1, 1, 1, 1, 1, 1}}) {}

bool GiantClass::CanLift(const StackClass* pile, const CardClass* card) const {
  if (Is(pile, PileRole::Foundation)) return Stock()->IsEmpty() && card && card == pile->mTopCard;
  return AgnesSorelGame::CanLift(pile, card);
}

// A card taken off a foundation goes only to a column: back on its own foundation, or
// on another, it is refused and returns.
bool GiantClass::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  const DragStackClass* drag = play::DraggedCards();
  if (Is(pile, PileRole::Foundation) && drag && Is(drag->mStackFrom, PileRole::Foundation)) return false;
  return AgnesSorelGame::Takes(pile, moving, count);
}
