#include "games/spider/SpiderTwoSuitsClass.h"

#include "engine/GameFactory.h"
#include "engine/GameScoreClass.h"

DECKLANE_REGISTER_GAME(SpiderTwoSuitsClass, "Spider Two Suits")

SpiderTwoSuitsClass::SpiderTwoSuitsClass()
    : SpiderFamilyGame(QStringLiteral("Spider Two Suits"), {10, kTableauHelp, kWasteHelpAnySuit, true}) {}

void SpiderTwoSuitsClass::Initialize() {
  SpiderFamilyGame::Initialize();
  BindTableau(
      {&tableau1, &tableau2, &tableau3, &tableau4, &tableau5, &tableau6, &tableau7, &tableau8, &tableau9, &tableau10});
  invisibleHolder = mHolder;
}

void SpiderTwoSuitsClass::SetStackPositions() { PlaceRow(11.5, 10.5, 1.5); }

int SpiderTwoSuitsClass::DealCount(int index) const { return index < 4 ? 6 : 5; }

void SpiderTwoSuitsClass::InitialDeal() {
  ClearPiles();
  SetAside({1, 2}, 4);
  DealTableauAndStock();
  // The score was charged for every pack of the deck; only two packs are in play.
  mScore->AddToScore(208);
  mScore->SubtractFromScore(104);
}
