#include "games/spider/SpiderClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(SpiderClass, "Spider")

SpiderClass::SpiderClass() : SpiderFamilyGame(QStringLiteral("Spider"), {10, kTableauHelp, kWasteHelp, false}) {}

void SpiderClass::Initialize() {
  SpiderFamilyGame::Initialize();
  BindTableau(
      {&tableau1, &tableau2, &tableau3, &tableau4, &tableau5, &tableau6, &tableau7, &tableau8, &tableau9, &tableau10});
}

void SpiderClass::SetStackPositions() { PlaceRow(11.5, 10.5, 1.5); }

int SpiderClass::DealCount(int index) const { return index < 4 ? 6 : 5; }
