/*
 * Sets the game up purely through the options handed to EightAwayGame. The foundations start from
 * Aces and stop at 11, and Ace to Jack is eleven cards, so last and full have to change together.
 */
#include "games/eightaway/PictureGalleryClass.h"

#include "engine/GameFactory.h"

// The King Row's help text and its build rule come from the same rule object; swap both or the
// help misstates the play.
DECKLANE_REGISTER_GAME(PictureGalleryClass, "Picture Gallery")

PictureGalleryClass::PictureGalleryClass()
    : EightAwayGame(QStringLiteral("Picture Gallery"),
                    {.starter = 13,
                     .rowHelp = rules::kUpOrDownAlternate.Help("King Row"),
                     .build = rules::kUpOrDownAlternate,
                     .loneStarter = LoneStarter::TakesNothing,
                     .foundations = {{.build = rules::kUpAlternate, .last = 11, .full = 11}},
                     .queens = QueenRow::Builds,
                     .queenHelp = QStringLiteral("Queen Row: Builds downward in alternating color from Queens."),
                     .acesStart = true,
                     .layout = Layout::ThreeRows}) {}
