#include "games/fifty/BoxKiteClass.h"

#include "cards/StackClass.h"
#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(BoxKiteClass, "Box Kite")

BoxKiteClass::BoxKiteClass()
    : FiftyGame(QStringLiteral("Box Kite"),
                {.homes = KingsThenAces(),
                 .tableau = 12,
                 .tableauDealt = 8,
                 .build = rules::kUpOrDownAnySuitCircular}) {}

void BoxKiteClass::SetStackPositions() { PlaceRing(7); }

// Any card laid on a base card lifts again; the base card never does.
bool BoxKiteClass::CanLift(const StackClass* pile, const CardClass* card) const {
  if (Is(pile, PileRole::Foundation)) return card == pile->mTopCard && pile->GetNumCards(kAllFaces) > 1;
  return FiftyGame::CanLift(pile, card);
}
