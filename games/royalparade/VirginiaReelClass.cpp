/*
 * Hands the shared base class one setup and overrides nothing, so all play runs there; the help
 * text has to agree with the dealsOnFullRows flag.
 */
#include "games/royalparade/VirginiaReelClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(VirginiaReelClass, "Virginia Reel")

VirginiaReelClass::VirginiaReelClass()
    : RoyalParadeGame(QStringLiteral("Virginia Reel"),
                      {.stockHelp = QStringLiteral(
                           "Stock: Deals 1 card to each reserve pile. Empty foundation spaces must be filled first."),
                       .givenBases = true,
                       .dealsOnFullRows = true}) {}
