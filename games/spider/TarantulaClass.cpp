#include "games/spider/TarantulaClass.h"

#include "engine/GameFactory.h"
#include "games/common/Rules.h"

DECKLANE_REGISTER_GAME(TarantulaClass, "Tarantula")

TarantulaClass::TarantulaClass()
    : SpiderFamilyGame(QStringLiteral("Tarantula"), {10, kTableauHelp, kWasteHelp, false}) {}

void TarantulaClass::Initialize() {
  SpiderFamilyGame::Initialize();
  BindTableau(
      {&tableau1, &tableau2, &tableau3, &tableau4, &tableau5, &tableau6, &tableau7, &tableau8, &tableau9, &tableau10});
}

void TarantulaClass::SetStackPositions() { PlaceRow(11, 10, 1.1); }

int TarantulaClass::DealCount(int index) const { return index < 4 ? 6 : 5; }

bool TarantulaClass::IsLiftableRun(const CardClass* card) const { return rules::IsRunDownSameColor(card); }
