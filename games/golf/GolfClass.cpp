/*
 * Registers Golf as a seven-column course whose hole refuses the columns' cards while a King lies
 * on it.
 */
#include "games/golf/GolfClass.h"

#include "cards/CardClass.h"
#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(GolfClass, "Golf")

namespace {
constexpr int kKing = 13;

bool UpOrDownUnlessOnKing(const CardClass* top, const CardClass* moving) {
  // A null top fails as well, so this test never starts an empty hole.
  return top && top->mRank != kKing && rules::UpOrDownAnySuit(top, moving);
}
constexpr rules::Build kHole{UpOrDownUnlessOnKing, golf::kUpOrDownAnySuitWords};
}  // namespace

GolfClass::GolfClass() : GolfCourseGame(QStringLiteral("Golf"), {.columns = "Tableau", .hole = kHole}) {}
