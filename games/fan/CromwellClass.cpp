/*
 * Configures FanGame for two packs and widens what may be picked up from a fan. The deal comes out
 * even, 26 fans of 4 being 104 cards, so no short fans are set. Six to a row, the fans fill four
 * rows and leave two for a fifth, which starts at the left.
 */
#include "games/fan/CromwellClass.h"

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(CromwellClass, "Cromwell")

// An empty fan has no area, so the King it would take never reaches it.
CromwellClass::CromwellClass()
    : FanGame(QStringLiteral("Cromwell"), {.foundations = 8,
                                           .foundationColumn = 2.5,
                                           .build = rules::kDownInSuit,
                                           .kingFillsSpace = true,
                                           .fans = 26,
                                           .fan = {.upX = 0.16},
                                           .grid = kSixAcross,
                                           .dealt = 4,
                                           .pressTopmost = true}) {}

// Only fans give up cards; the null and face tests come before the run test, which reads the card.
bool CromwellClass::CanLift(const StackClass* pile, const CardClass* card) const {
  return Is(pile, PileRole::Tableau) && card && card->mFace == kFaceUp && rules::IsRunDownInSuit(card);
}
