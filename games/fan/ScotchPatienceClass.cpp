#include "games/fan/ScotchPatienceClass.h"

#include "cards/CardClass.h"
#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(ScotchPatienceClass, "Scotch Patience")

ScotchPatienceClass::ScotchPatienceClass()
    : FanGame(QStringLiteral("Scotch Patience"), {.foundationColumn = 4,
                                                  .foundationBuild = rules::kUpAlternate,
                                                  .build = rules::kDownAnySuit,
                                                  .fanPlaceholder = PlaceholderKind::King}) {}

bool ScotchPatienceClass::FillsSpace(const StackClass* /*pile*/, const CardClass* moving, int /*count*/) const {
  return moving->mRank == 13;
}
