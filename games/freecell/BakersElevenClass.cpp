#include "games/freecell/BakersElevenClass.h"

#include "cards/Layout.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/Rules.h"

DECKLANE_REGISTER_GAME(BakersElevenClass, "Baker’s Eleven")

BakersElevenClass::BakersElevenClass()
    : CellGameClass(QStringLiteral("Baker’s Eleven"),
                    {.builds = rules::DownInSuit,
                     .foundationTopsPlay = true,
                     // Four cards to the three columns under the empty middle of the top row.
                     .columnDeal = {5, 5, 5, 5, 4, 4, 4, 5, 5, 5, 5}}) {}

void BakersElevenClass::Initialize() {
  CreatePiles({&foundation1, &foundation2, &foundation3, &foundation4},
              {&tableau1, &tableau2, &tableau3, &tableau4, &tableau5, &tableau6, &tableau7, &tableau8, &tableau9,
               &tableau10, &tableau11},
              PlaceholderKind::Blank, QStringLiteral("Tableau: Builds downward in suit."), {&reserve1, &reserve2, &reserve3, &reserve4});
}

void BakersElevenClass::SetStackPositions() {
  // Eleven touching columns: foundations over the first four, cells over the last four.
  const int cw = gTable->GetCardWidth();
  const int ch = gTable->GetCardHeight();
  const int left = freecells::LeftMargin(11, 5);
  const auto foundations = Foundations();
  const auto reserves = Reserves();
  for (int k = 0; k < 4; ++k) {
    foundations[k]->mPosX = left + k * cw;
    foundations[k]->mPosY = 5;
    reserves[k]->mPosX = left + (k + 7) * cw;
    reserves[k]->mPosY = 5;
  }
  const auto tableaus = Tableaus();
  for (int k = 0; k < 11; ++k) {
    tableaus[k]->mPosX = left + k * cw;
    tableaus[k]->mPosY = Px(5 + 1.1 * ch);
  }
}
