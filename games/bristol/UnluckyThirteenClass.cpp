/*
 * Sets BristolGame up with reserves, lifted runs and a base card, and places the piles. Of 104
 * cards, 13 go to the reserves, 32 to the tableau and 1 to the first foundation, which leaves 58
 * for the stock.
 */
#include "games/bristol/UnluckyThirteenClass.h"

#include <span>

#include "engine/GameFactory.h"
#include "games/common/CardGrid.h"

DECKLANE_REGISTER_GAME(UnluckyThirteenClass, "Unlucky Thirteen")

UnluckyThirteenClass::UnluckyThirteenClass()
    : BristolGame(QStringLiteral("Unlucky Thirteen"), {.foundations = 8,
                                                       .foundationBuild = rules::kUpInSuitCircular,
                                                       .baseCard = true,
                                                       .build = rules::kDownAnySuitCircular,
                                                       .dealt = 4,
                                                       .liftsRuns = true,
                                                       .spaces = Spaces::Anyone,
                                                       .reserves = 13,
                                                       .openStock = true,
                                                       .wastes = 8}) {}

// Thirteen card widths, kept 5 pixels from the left edge of a narrow table.
void UnluckyThirteenClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(13);
  grid.PlaceRow(Reserves(), 0, 0);
  grid.PlaceRow(Foundations(), 0.5, 1.25);
  grid.PlaceRow(Tableau(), 0.5, 2.5);
  grid.Place(Stock(), 11.5, 1.25);
  const std::span<StackClass* const> wastes = PilesOf(PileRole::Waste);
  // The two halves cover each waste pile once only while wastes is 8: with 6, the third and fourth
  // piles would be placed twice, and with fewer than 4 the spans would be out of range.
  grid.PlaceColumn(wastes.first(4), 9, 1.25);
  grid.PlaceColumn(wastes.last(4), 10, 1.25);
}
