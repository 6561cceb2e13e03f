#include "games/spider/SpideretteClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(SpideretteClass, "Spiderette")

SpideretteClass::SpideretteClass()
    : SpiderFamilyGame(QStringLiteral("Spiderette"), {7, kTableauHelp, kWasteHelp, false}) {}

void SpideretteClass::Initialize() {
  SpiderFamilyGame::Initialize();
  BindTableau({&tableau1, &tableau2, &tableau3, &tableau4, &tableau5, &tableau6, &tableau7});
}

void SpideretteClass::SetStackPositions() { PlaceRow(8, 7, 1.1); }

int SpideretteClass::DealCount(int index) const { return index + 1; }
