#include "games/canfield/SevenDevilsClass.h"

#include "cards/CardClass.h"
#include "cards/DragStackClass.h"
#include "engine/GameFactory.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"

DECKLANE_REGISTER_GAME(SevenDevilsClass, "Seven Devils")

SevenDevilsClass::SevenDevilsClass()
    : CanfieldGame(QStringLiteral("Seven Devils"),
                   {.foundations = 8,
                    .baseRank = 1,
                    .dealsBaseCard = false,
                    .tableau = 7,
                    .tableauDealt = {1, 2, 3, 4, 5, 6, 7},
                    .build = rules::kDownAlternate,
                    .reserveDealt = 7,
                    .reserveFaceDown = 0,
                    .reservePlaceholder = PlaceholderKind::None,
                    .reserveHelp = QStringLiteral("Reserve: Top card available for play onto foundations only."),
                    .reserveFan = {.upY = 0.2},
                    .reserveAutoFlip = false,
                    .feeds = false}) {}

void SevenDevilsClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(9.5);
  grid.PlaceRow(Foundations(), 0, 0);
  grid.PlaceRow(Tableau(), 0.5, 1.1);
  grid.Place(Stock(), 8.5, 0);
  grid.Place(Waste(), 8.5, 1.1);
  grid.Place(Reserves().front(), 8.5, 2.2);
}

// Only the end card of a tableau pile moves.
bool SevenDevilsClass::CanLift(const StackClass* pile, const CardClass* card) const {
  return PatienceGame::CanLift(pile, card);
}

// The reserve's cards go to the foundations only.
bool SevenDevilsClass::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  const DragStackClass* drag = play::DraggedCards();
  if (Is(pile, PileRole::Tableau) && drag && drag->mBottomCard == moving && Is(drag->mStackFrom, PileRole::Reserve))
    return false;
  return CanfieldGame::Takes(pile, moving, count);
}

// Any card from a tableau pile or the waste pile fills a space, silently refused from
// the reserve.
bool SevenDevilsClass::FillsSpace(const StackClass* /*pile*/, const CardClass* /*moving*/, int /*count*/) const {
  return true;
}

// Each pass offers the reserve first, then the waste pile, then the tableau.
std::vector<StackClass*> SevenDevilsClass::AutoPlayPiles() const {
  std::vector<StackClass*> piles = Reserves();
  piles.push_back(Waste());
  piles.insert(piles.end(), Tableau().begin(), Tableau().end());
  return piles;
}
