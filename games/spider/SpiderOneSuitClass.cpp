#include "games/spider/SpiderOneSuitClass.h"

#include "engine/GameFactory.h"
#include "engine/GameScoreClass.h"

DECKLANE_REGISTER_GAME(SpiderOneSuitClass, "Spider One Suit")

SpiderOneSuitClass::SpiderOneSuitClass()
    : SpiderFamilyGame(QStringLiteral("Spider One Suit"), {10, kTableauHelpOneSuit, kWasteHelpAnySuit, true}) {}

void SpiderOneSuitClass::Initialize() {
  SpiderFamilyGame::Initialize();
  BindTableau(
      {&tableau1, &tableau2, &tableau3, &tableau4, &tableau5, &tableau6, &tableau7, &tableau8, &tableau9, &tableau10});
  invisibleHolder = mHolder;
}

void SpiderOneSuitClass::SetStackPositions() { PlaceRow(11.5, 10.5, 1.5); }

int SpiderOneSuitClass::DealCount(int index) const { return index < 4 ? 6 : 5; }

void SpiderOneSuitClass::InitialDeal() {
  ClearPiles();
  SetAside({1, 2, 3}, 8);
  DealTableauAndStock();
  // The score was charged for every pack of the deck; only two packs are in play.
  mScore->AddToScore(416);
  mScore->SubtractFromScore(104);
}
