/*
 * Sets up a row game without a stock: each of the 52 places is dealt one card, and a drop changes
 * nothing unless MayCover accepts it.
 */
#include "games/accordian/AccordianClass.h"

#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "games/common/Play.h"

DECKLANE_REGISTER_GAME(AccordianClass, "Accordian")

AccordianClass::AccordianClass()
    : AccordianGame(
          QStringLiteral("Accordian"),
          {.places = 52,
           .placeHelp = QStringLiteral("Tableau: Move backward 1 or 3 cards if cards have same suit or rank."),
           .stock = false}) {}

// The whole deck face up along the row.
void AccordianClass::InitialDeal() {
  ClearPiles();
  for (StackClass* place : Places()) play::DealFaceUp(place, 1);
}

bool AccordianClass::Drop(StackClass* pile) {
  if (!MayCover(pile, {-1, -3})) return false;
  Cover(pile);
  return true;
}

// Each cover puts one card out of play, so 51 out of 52 leaves one.
bool AccordianClass::IsWon() const { return OutOfPlay()->GetNumCards(kAllFaces) >= 51; }
