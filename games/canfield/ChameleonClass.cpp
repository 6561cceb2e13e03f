#include "games/canfield/ChameleonClass.h"

#include "cards/CardClass.h"
#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(ChameleonClass, "Chameleon")

ChameleonClass::ChameleonClass()
    : CanfieldGame(QStringLiteral("Chameleon"), {.tableau = 3,
                                                 .build = rules::kDownAnySuitCircular,
                                                 .reserveDealt = 12,
                                                 .reserveFaceDown = 11,
                                                 .reserveHelp = kReserveNoBuildingHelp}) {}

void ChameleonClass::SetStackPositions() { PlaceBesideTheStock(1); }

// Every tableau pile is a descending run, so any card lifts with those on it.
bool ChameleonClass::CanLift(const StackClass* pile, const CardClass* card) const {
  if (!Is(pile, PileRole::Tableau)) return CanfieldGame::CanLift(pile, card);
  return card && card->mFace == kFaceUp;
}
