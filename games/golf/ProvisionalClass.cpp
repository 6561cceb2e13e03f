#include "games/golf/ProvisionalClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(ProvisionalClass, "Provisional")

ProvisionalClass::ProvisionalClass() : GolfCourseGame(QStringLiteral("Provisional"), {}) {
  // Made after the course's piles; the course lays it at the end of the stock's row.
  Declare({.role = PileRole::Cell,
           .placeholder = PlaceholderKind::LetterR,
           .help = QStringLiteral("Reserve: Holds any one card.")});
}
