#include "games/freecell/BakersGameClass.h"

#include "engine/GameFactory.h"
#include "games/common/Rules.h"

DECKLANE_REGISTER_GAME(BakersGameClass, "Baker’s Game")

BakersGameClass::BakersGameClass()
    : CellGameClass(QStringLiteral("Baker’s Game"), {.builds = rules::DownInSuit,
                                                     .foundationTopsPlay = true,
                                                     .columnDeal = {7, 7, 7, 7, 6, 6, 6, 6}}) {}

void BakersGameClass::Initialize() {
  CreatePiles({&foundation1, &foundation2, &foundation3, &foundation4},
              {&tableau1, &tableau2, &tableau3, &tableau4, &tableau5, &tableau6, &tableau7, &tableau8}, PlaceholderKind::Blank,
              QStringLiteral("Tableau: Builds downward in suit."), {&reserve1, &reserve2, &reserve3, &reserve4});
}
