#include "games/freecell/FreeCellClass.h"

#include "engine/GameFactory.h"
#include "games/common/Rules.h"

DECKLANE_REGISTER_GAME(FreeCellClass, "Free Cell")

FreeCellClass::FreeCellClass()
    : CellGameClass(QStringLiteral("Free Cell"), {.builds = rules::DownAlternate,
                                                  .cellRefusesOrigin = true,
                                                  .columnDeal = {7, 7, 7, 7, 6, 6, 6, 6}}) {}

void FreeCellClass::Initialize() {
  CreatePiles({&foundation1, &foundation2, &foundation3, &foundation4},
              {&tableau1, &tableau2, &tableau3, &tableau4, &tableau5, &tableau6, &tableau7, &tableau8}, PlaceholderKind::Blank,
              QStringLiteral("Tableau: Builds downward in alternating color."),
              {&reserve1, &reserve2, &reserve3, &reserve4});
}
