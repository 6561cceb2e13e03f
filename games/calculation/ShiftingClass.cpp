/*
 * Sets up four foundations that build regardless of suit, and replaces two CalculationGame rules:
 * what builds on a card, and what may enter a space.
 */
#include "games/calculation/ShiftingClass.h"

#include "cards/CardClass.h"
#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(ShiftingClass, "Shifting")

ShiftingClass::ShiftingClass()
    : CalculationGame(QStringLiteral("Shifting"), {.foundations = {{.count = 4, .build = calc::kUpRegardlessOfSuit}}}) {
}

bool ShiftingClass::Builds(const CardClass* top, const CardClass* moving) const {
  return rules::DownAnySuit(top, moving);
}

// A null card is refused before its rank is read.
bool ShiftingClass::FillsSpace(const StackClass* /*pile*/, const CardClass* moving, int /*count*/) const {
  return moving && moving->mRank == 13;
}
