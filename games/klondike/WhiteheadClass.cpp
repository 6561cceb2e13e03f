#include "games/klondike/WhiteheadClass.h"

#include "cards/CardClass.h"
#include "engine/GameFactory.h"
#include "games/common/Rules.h"

DECKLANE_REGISTER_GAME(WhiteheadClass, "Whitehead")

WhiteheadClass::WhiteheadClass()
    : KlondikeGameClass(QStringLiteral("Whitehead"),
                        {.tableauPlaceholder = PlaceholderKind::Blank,
                         .tableauHelp = QStringLiteral("Tableau: Builds downward in the same color."),
                         .pressTableau = klondike::PressTableauRunInSuit,
                         // Anything on an empty pile, otherwise one rank lower in the same colour.
                         .fits = [](const CardClass* top,
                                    const CardClass* moving) { return !top || rules::DownSameColor(top, moving); },
                         .stockHelp = QStringLiteral("Stock: Deals 1 card to the waste pile. No redeals."),
                         .everyCardFaceUp = true}) {}
