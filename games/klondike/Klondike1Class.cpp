#include "games/klondike/Klondike1Class.h"

#include "cards/CardClass.h"
#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(Klondike1Class, "Klondike Deal 1")

Klondike1Class::Klondike1Class()
    : KlondikeGameClass(QStringLiteral("Klondike Deal 1"),
                        {.tableauHelp = QStringLiteral("Tableau: Builds downward in alternating color."),
                         .pressTableau = klondike::PressTableauAnyFaceUp,
                         .fits = klondike::DownAlternateKingOnEmpty,
                         // The redeal picture stays for the whole game: the stock can always be turned over again.
                         .stockPlaceholder = PlaceholderKind::Redeal,
                         .stockHelp = QStringLiteral("Stock: Deals 1 card to the waste pile. Redeals allowed."),
                         .redeals = true,
                         .foundationTopsPlay = true}) {}
