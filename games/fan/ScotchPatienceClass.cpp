#include "games/fan/ScotchPatienceClass.h"

#include "cards/CardClass.h"
#include "engine/GameFactory.h"
#include "games/common/Rules.h"

DECKLANE_REGISTER_GAME(ScotchPatienceClass, "Scotch Patience")

ScotchPatienceClass::ScotchPatienceClass()
    : FanFamilyGame(QStringLiteral("Scotch Patience"),
                    {4, QStringLiteral("Foundation: Builds upward in alternating color."),
                     QStringLiteral("Tableau: Builds downward regardless of suit or color."), PlaceholderKind::King, {4, 5, 6, 7}}) {}

bool ScotchPatienceClass::FanTakes(const CardClass* top, const CardClass* moving) const {
  return top ? rules::DownAnySuit(top, moving) : moving && moving->mRank == 13;
}

// The suit may change within a colour: A of diamonds, 2 of clubs, 3 of hearts ...
bool ScotchPatienceClass::FoundationTakes(const CardClass* top, const CardClass* card) const {
  return top && card && card->IsKingHigherThan(top) && !card->IsSameColorAs(top);
}
