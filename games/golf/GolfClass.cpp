#include "games/golf/GolfClass.h"

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(GolfClass, "Golf")

GolfClass::GolfClass()
    : GolfCourseGame(QStringLiteral("Golf"), QStringLiteral("Tableau: End cards available for play into golf hole.")) {}

bool GolfClass::FitsHole(const CardClass* card, const StackClass* hole) const {
  return hole->mTopCard && hole->mTopCard->mRank != 13 && golf::IsNeighbourNoWrap(hole->mTopCard, card);
}
