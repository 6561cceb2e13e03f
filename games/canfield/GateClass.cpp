/*
 * Describes the game to CanfieldGame as a set of options and adds just the table layout; dealing,
 * moves and the win test are left to the base class. The build rule is the non-circular one, so a
 * King does not go on an Ace.
 */
#include "games/canfield/GateClass.h"

#include "engine/GameFactory.h"
#include "games/common/CardGrid.h"

DECKLANE_REGISTER_GAME(GateClass, "Gate")

GateClass::GateClass()
    : CanfieldGame(QStringLiteral("Gate"),
                   {.baseRank = 1,
                    .dealsBaseCard = false,
                    .tableau = 8,
                    .build = rules::kDownAlternate,
                    .reserves = 2,
                    .reserveDealt = 5,
                    .reserveFaceDown = 0,
                    .reservePlaceholder = PlaceholderKind::None,
                    .reserveHelp = QStringLiteral("Reserve: Uncovered end cards are available for play."),
                    .reserveFan = {.upY = 0.8},
                    .feeds = false,
                    .spaceRefusal = QStringLiteral("Empty tableau spaces can be filled only from the reserves, or "
                                                   "waste pile if the reserves are empty.")}) {}

void GateClass::SetStackPositions() {
  // The second reserve at column 9.5 plus one card's width gives 10.5. Indexes 0 and 1 below rely
  // on .reserves = 2.
  const CardGrid grid = CardGrid::Centred(10.5);
  grid.Place(Reserves()[0], 0, 0);
  grid.PlaceRow(Foundations(), 1.75, 0.25);
  grid.Place(Waste(), 6.75, 0.25);
  grid.Place(Stock(), 7.75, 0.25);
  grid.PlaceRow(Tableau(), 1.25, 1.5);
  grid.Place(Reserves()[1], 9.5, 0);
}
