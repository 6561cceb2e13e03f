/*
 * Translates the Corona options into a Forty Thieves setup. One circular flag switches columns and
 * foundations together, and the placeholder follows the refill rule, so the two cannot disagree.
 */
#include "games/corona/CoronaGame.h"

CoronaGame::CoronaGame(QString name, const Setup& setup)
    : FortyThievesGame(std::move(name),
                       {.columns = 12,
                        .build = setup.circular ? rules::kDownInSuitCircular : rules::kDownInSuit,
                        .redeals = setup.redeals,
                        .dealt = 3,
                        .topRow = TopRow{.foundations = 0},
                        .foundationBuild = setup.circular ? rules::kUpInSuitCircular : rules::kUpInSuit,
                        .refills = setup.refills,
                        .tableauEmpty = setup.refills ? PlaceholderKind::None : PlaceholderKind::Blank}) {}
