#include "games/generalspatience/StepUpClass.h"

#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"

DECKLANE_REGISTER_GAME(StepUpClass, "Step Up")

StepUpClass::StepUpClass()
    : GeneralsPatienceGame(QStringLiteral("Step Up"),
                           {.foundationBuild = rules::kUpInSuitCircular,
                            .reserves = 13,
                            .reserveDealt = 1,
                            .reservePlaceholder = PlaceholderKind::Blank,
                            .reserveFan = kSquared,
                            .reserveHelp = QStringLiteral("Reserve: Plays to foundations only. Plays from tableaus only."),
                            .wasteHelp = QStringLiteral("Waste: Plays to tableaus only.")}) {}

// A block thirteen cards wide with no left margin on a narrow table: the foundations on
// top, the reserve row edge to edge under them, the tableau, the waste pile and the stock
// at the bottom.
void StepUpClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(13, 0);
  grid.PlaceRow(Foundations(), 1.5, 0);
  grid.PlaceRow(Reserves(), 0, 1.1);
  grid.PlaceRow(Tableau(), 0.5, 2.2);
  grid.Place(Waste(), 10.5, 2.2);
  grid.Place(Stock(), 11.5, 2.2);
}

bool StepUpClass::FitsFoundation(const StackClass* pile, const CardClass* card) const {
  return Is(play::SourceOf(card), PileRole::Reserve) && GeneralsPatienceGame::FitsFoundation(pile, card);
}

// An empty reserve pile takes one card from the tableau or another reserve pile.
bool StepUpClass::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (!Is(pile, PileRole::Reserve)) return GeneralsPatienceGame::Takes(pile, moving, count);
  return moving && count == 1 && pile->IsEmpty() && !Is(play::SourceOf(moving), PileRole::Waste);
}

// A reserve card let go over its own pile is laid there again as a move.
bool StepUpClass::TakesBack(const StackClass* pile) const {
  return Is(pile, PileRole::Reserve) || GeneralsPatienceGame::TakesBack(pile);
}

bool StepUpClass::CountsPutBack(const StackClass* pile) const { return Is(pile, PileRole::Reserve); }

// On the line two reserve piles share, the right-hand card is lifted when there is one.
StackClass* StepUpClass::PileAt(int x, int y) const {
  const auto& reserves = Reserves();
  for (auto it = reserves.rbegin(); it != reserves.rend(); ++it)
    if ((*it)->mTopCard && (*it)->IsPointInside(x, y)) return *it;
  return GeneralsPatienceGame::PileAt(x, y);
}

// Every reserve pile under the point, left to right.
std::vector<StackClass*> StepUpClass::DoubleClickPiles(int x, int y) const {
  std::vector<StackClass*> piles;
  for (StackClass* pile : Reserves())
    if (pile->IsPointInside(x, y)) piles.push_back(pile);
  return piles;
}

std::vector<StackClass*> StepUpClass::AutoPlayPiles() const { return Reserves(); }
