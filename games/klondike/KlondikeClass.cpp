#include "games/klondike/KlondikeClass.h"

#include "cards/CardClass.h"
#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(KlondikeClass, "Klondike")

KlondikeClass::KlondikeClass()
    : KlondikeGameClass(QStringLiteral("Klondike"),
                        {.tableauHelp = QStringLiteral("Tableau: Builds downward in alternating color."),
                         .pressTableau = klondike::PressTableauEndOrRun,
                         .fits = klondike::DownAlternateKingOnEmpty,
                         .stockHelp = QStringLiteral("Stock: Deals 1 card to the waste pile. No redeals.")}) {}
