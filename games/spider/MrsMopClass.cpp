#include "games/spider/MrsMopClass.h"

#include "engine/GameFactory.h"
#include "games/common/CardGrid.h"

DECKLANE_REGISTER_GAME(MrsMopClass, "Mrs. Mop")

MrsMopClass::MrsMopClass()
    : SpiderGame(QStringLiteral("Mrs. Mop"), {.dealt = std::vector<int>(13, 8),
                                              .dealtFaceDown = std::vector<int>(13, 0),
                                              .fan = {.upY = 0.26},
                                              .autoFlip = false,
                                              .hasStock = false,
                                              .minLeft = 0}) {}

// The waste pile over the middle pile, the thirteen piles touching from the table's edge
// when it is narrow.
void MrsMopClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(13, 0);
  grid.Place(Waste(), 6, 0);
  grid.PlaceRow(Tableau(), 0, 1.1);
}
