#include "games/accordian/DoubleJumpClass.h"

#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "games/common/Play.h"

DECKLANE_REGISTER_GAME(DoubleJumpClass, "Double Jump")

DoubleJumpClass::DoubleJumpClass()
    : AccordianGame(QStringLiteral("Double Jump"),
                    {.places = 52,
                     .placeHelp = QStringLiteral(
                         "Tableau: Jump forward over 2 cards if the landing card has the same suit or rank."),
                     .firstCell = 1}) {}

// The row starts empty: the whole deck is the stock.
void DoubleJumpClass::InitialDeal() {
  ClearPiles();
  play::DealRest(Stock());
  ShowStatus();
}

bool DoubleJumpClass::Drop(StackClass* pile) {
  if (!MayCover(pile, {3})) return false;
  Cover(pile);
  return true;
}

// With the row closed up, an empty fourth place means three cards or fewer; as only jumps
// shorten the row and a jump needs four cards, exactly three.
bool DoubleJumpClass::IsWon() const { return Stock()->IsEmpty() && PlaceAt(3)->IsEmpty(); }
