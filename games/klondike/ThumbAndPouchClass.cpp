#include "games/klondike/ThumbAndPouchClass.h"

#include "cards/CardClass.h"
#include "engine/GameFactory.h"
#include "games/common/Rules.h"

DECKLANE_REGISTER_GAME(ThumbAndPouchClass, "Thumb and Pouch")

ThumbAndPouchClass::ThumbAndPouchClass()
    : KlondikeGameClass(
          QStringLiteral("Thumb and Pouch"),
          {.tableauPlaceholder = PlaceholderKind::Blank,
           .tableauHelp = QStringLiteral("Tableau: Builds downward. A card may be built on any suit but its own."),
           .pressTableau = klondike::PressTableauAnyFaceUp,
           // Anything on an empty pile, otherwise one rank lower in any other suit.
           .fits = [](const CardClass* top,
                      const CardClass* moving) { return !top || rules::DownOtherSuit(top, moving); },
           .stockHelp = QStringLiteral("Stock: Deals 1 card to the waste pile. No redeals.")}) {}
