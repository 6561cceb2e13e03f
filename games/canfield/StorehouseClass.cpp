/*
 * Configures CanfieldGame with a base rank fixed at 2, so no card is dealt to choose it. The
 * baseSuits list gives one suit number per foundation, in pile order, and must keep the same
 * length as the foundation row. Layout is handed to a helper shared with the base class.
 */
#include "games/canfield/StorehouseClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(StorehouseClass, "Storehouse")

StorehouseClass::StorehouseClass()
    : CanfieldGame(QStringLiteral("Storehouse"), {.foundationPlaceholder = PlaceholderKind::Two,
                                                  .baseRank = 2,
                                                  .dealsBaseCard = false,
                                                  .baseSuits = {4, 3, 1, 2},
                                                  .build = rules::kDownInSuitCircular,
                                                  .saysEndCardOnly = true,
                                                  .reservePlaceholder = PlaceholderKind::None,
                                                  .reserveHelp = kReserveNoBuildingHelp,
                                                  .redeals = 2,
                                                  .redealRefusal = kRedealTwice}) {}

void StorehouseClass::SetStackPositions() { PlaceBesideTheStock(0); }
