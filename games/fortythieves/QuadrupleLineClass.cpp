#include "games/fortythieves/QuadrupleLineClass.h"

#include "cards/CardClass.h"
#include "engine/GameFactory.h"
#include "games/common/Play.h"

DECKLANE_REGISTER_GAME(QuadrupleLineClass, "Quadruple Line")

// Two Aces of each suit side by side: spades, hearts, clubs, diamonds; the waste pile and
// stock stand above the last two columns.
QuadrupleLineClass::QuadrupleLineClass()
    : FortyThievesGame(QStringLiteral("Quadruple Line"), {.columns = 12,
                                                          .build = rules::kDownInSuit,
                                                          .aces = {4, 4, 3, 3, 1, 1, 2, 2},
                                                          .topRow = TopRow{.foundations = 0}}) {}

bool QuadrupleLineClass::FillsSpace(const StackClass* /*pile*/, const CardClass* moving, int /*count*/) const {
  const DragStackClass* drag = play::DraggedCards();
  return moving->mRank == 13 || (drag && Is(drag->mStackFrom, PileRole::Waste));
}
