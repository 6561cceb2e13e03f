#include "games/freecell/EightOffClass.h"

#include "cards/Layout.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/Rules.h"

DECKLANE_REGISTER_GAME(EightOffClass, "Eight Off")

EightOffClass::EightOffClass()
    : CellGameClass(QStringLiteral("Eight Off"), {.builds = rules::DownInSuit,
                                                  .kingsOnlyOnEmptyColumns = true,
                                                  .columnDeal = {6, 6, 6, 6, 6, 6, 6, 6},
                                                  .cellsDealt = 4}) {}

void EightOffClass::Initialize() {
  CreatePiles({&foundation1, &foundation2, &foundation3, &foundation4},
              {&tableau1, &tableau2, &tableau3, &tableau4, &tableau5, &tableau6, &tableau7, &tableau8}, PlaceholderKind::King,
              QStringLiteral("Tableau: Builds downward in suit."),
              {&reserve1, &reserve2, &reserve3, &reserve4, &reserve5, &reserve6, &reserve7, &reserve8});
}

void EightOffClass::SetStackPositions() {
  // Eight touching columns: the foundations over the middle four, a row of cells, then
  // the tableau.
  const int cw = gTable->GetCardWidth();
  const int ch = gTable->GetCardHeight();
  const int left = freecells::LeftMargin(8, 5);
  const auto foundations = Foundations();
  for (int k = 0; k < 4; ++k) {
    foundations[k]->mPosX = left + (k + 2) * cw;
    foundations[k]->mPosY = 5;
  }
  const auto reserves = Reserves();
  const auto tableaus = Tableaus();
  for (int k = 0; k < 8; ++k) {
    reserves[k]->mPosX = left + k * cw;
    reserves[k]->mPosY = Px(5 + 1.1 * ch);
  }
  for (int k = 0; k < 8; ++k) {
    tableaus[k]->mPosX = left + k * cw;
    tableaus[k]->mPosY = Px(5 + 2.2 * ch);
  }
}
