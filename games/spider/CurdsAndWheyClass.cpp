/*
 * Sets up the shared spider game without stock or waste pile and replaces its win test, since the
 * inherited one wants an empty tableau and finished suits stay there.
 */
#include "games/spider/CurdsAndWheyClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(CurdsAndWheyClass, "Curds and Whey")

namespace {
// One rule must hold for the whole lift: 9 of spades, 9 of hearts, 8 of hearts lifts only from the
// second 9.
bool IsSuitRunOrRankGroup(const CardClass* card) { return rules::IsRunDownInSuit(card) || rules::IsRunSameRank(card); }
}  // namespace

CurdsAndWheyClass::CurdsAndWheyClass()
    : SpiderGame(QStringLiteral("Curds and Whey"), {.dealt = std::vector<int>(13, 4),
                                                    .dealtFaceDown = std::vector<int>(13, 0),
                                                    .build = rules::kSameRankOrDownInSuit,
                                                    .kingsFillSpaces = true,
                                                    .fan = {.upY = 0.26},
                                                    .autoFlip = false,
                                                    .liftsRun = IsSuitRunOrRankGroup,
                                                    .hasStock = false,
                                                    .hasWaste = false,
                                                    .minLeft = 0}) {}

bool CurdsAndWheyClass::IsWon() const {
  int finished = 0;
  for (const StackClass* pile : Tableau())
    if (rules::IsKingToAceInSuit(pile)) ++finished;
  // Four whole suits are all 52 cards of the pack.
  return finished >= 4;
}
