#include "games/spider/WillOTheWispClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(WillOTheWispClass, "Will o\u2019 the Wisp")

WillOTheWispClass::WillOTheWispClass()
    : SpiderFamilyGame(QStringLiteral("Will o\u2019 the Wisp"), {7, kTableauHelp, kWasteHelp, false}) {}

void WillOTheWispClass::Initialize() {
  SpiderFamilyGame::Initialize();
  BindTableau({&tableau1, &tableau2, &tableau3, &tableau4, &tableau5, &tableau6, &tableau7});
}

void WillOTheWispClass::SetStackPositions() { PlaceRow(8, 7, 1.1); }

int WillOTheWispClass::DealCount(int /*index*/) const { return 3; }
