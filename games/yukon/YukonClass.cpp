#include "games/yukon/YukonClass.h"

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/Rules.h"
#include "games/common/Play.h"

DECKLANE_REGISTER_GAME(YukonClass, "Yukon")

YukonClass::YukonClass()
    : YukonClass(QStringLiteral("Yukon"), QStringLiteral("Tableau: Builds downward in alternating color.")) {}

YukonClass::YukonClass(QString name, QString tableauHelp) : YukonFamilyGame(std::move(name), 7, std::move(tableauHelp)) {}

bool YukonClass::ColumnTakes(const CardClass* top, const CardClass* moving) const {
  return rules::DownAlternate(top, moving);
}

void YukonClass::SetStackPositions() {
  // The foundations centred over the seven columns.
  PlaceRows(LeftMargin(7), {1.5, 2.5, 3.5, 4.5});
}

void YukonClass::InitialDeal() {
  ClearAllPiles();
  play::DealFaceUp(tableau1, 1);
  for (size_t k = 1; k < mTableau.size(); ++k) {
    for (size_t n = 0; n <= k; ++n) mTableau[k]->AddCard(gTable->mDeck->DrawCard());
    mTableau[k]->mTopCard->mFace = kFaceUp;
  }
  for (size_t k = 1; k < mTableau.size(); ++k) play::DealFaceUp(mTableau[k], 4);
}
