/*
 * Sets BusyAcesGame up to take its start rank from a dealt card, with a build worded for this
 * game.
 */
#include "games/busyaces/SimplicityClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(SimplicityClass, "Simplicity")

namespace {
// The game's own words for the build.
constexpr rules::Build kDownAlternateColor{rules::DownAlternateCircular, "Builds downward in alternate color."};
}  // namespace

// A startRank of 0 makes StartRank read the first foundation, so it needs dealsBaseCard to put a
// card there: if that is a 10, each foundation starts at 10 and ends at 9.
SimplicityClass::SimplicityClass()
    : BusyAcesGame(QStringLiteral("Simplicity"), {.foundations = 4,
                                                  .startRank = 0,
                                                  .foundationBuild = rules::kUpInSuitCircular,
                                                  .dealsBaseCard = true,
                                                  .build = kDownAlternateColor,
                                                  .spaces = Spaces::Any,
                                                  .width = 7,
                                                  .waste = {5, 0},
                                                  .stock = {6, 0}}) {}
