/*
 * Has BusyAcesGame refill emptied piles itself and use the courtyard layout, where twelve piles
 * make four along the top and two walls of four.
 */
#include "games/busyaces/CourtyardClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(CourtyardClass, "Courtyard")

CourtyardClass::CourtyardClass()
    : BusyAcesGame(QStringLiteral("Courtyard"), {.tableauEmpty = PlaceholderKind::None,
                                                 .spaces = Spaces::Refilled,
                                                 .wasteHelp = texts::kWasteTopCardHelp,
                                                 .layout = Layout::Courtyard}) {}
