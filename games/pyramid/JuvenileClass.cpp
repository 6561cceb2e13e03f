#include "games/pyramid/JuvenileClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(JuvenileClass, "Juvenile")

// The block is centred as if it were a card width wider than its rows and discard pile.
JuvenileClass::JuvenileClass()
    : PairingGame(QStringLiteral("Juvenile"), {.dealt = {6, 6, 6, 6, 6, 6, 6, 6, 4, 6, 6, 6, 6, 6, 6, 6, 6, 4},
                                               .pairs = kFourteens,
                                               .width = 11.5,
                                               .firstRow = 9,
                                               .secondRow = 2.5,
                                               .discardColumn = 9.5,
                                               .discardRow = 0}) {
  Declare(DiscardRow());
}
