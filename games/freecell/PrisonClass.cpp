#include "games/freecell/PrisonClass.h"

#include "cards/CardClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"
#include "games/common/Rules.h"
#include "games/freecell/FreeCellGame.h"

DECKLANE_REGISTER_GAME(PrisonClass, "Prison")

namespace {

constexpr int kUp = 1;
constexpr int kDown = -1;

// One rank up (kUp), down (kDown) or either (0) in suit, King and Ace neighbours.
bool InSuitGoing(int way, const CardClass* top, const CardClass* moving) {
  if (way == kUp) return rules::UpInSuitCircular(top, moving);
  if (way == kDown) return rules::DownInSuitCircular(top, moving);
  return rules::UpInSuitCircular(top, moving) || rules::DownInSuitCircular(top, moving);
}

}  // namespace

PrisonClass::PrisonClass() : PatienceGame(QStringLiteral("Prison")) {
  // Created in this order, which fixes the stack IDs saved games record.
  Declare({.role = PileRole::Foundation,
           .count = 4,
           .placeholder = PlaceholderKind::Blank,
           .help = QStringLiteral("Foundation: Builds in suit in direction opposite of tableaus."),
           .fullCount = 13});
  Declare({.role = PileRole::Tableau,
           .count = 10,
           .placeholder = PlaceholderKind::Blank,
           .help = QStringLiteral("Tableau: Builds in suit in direction opposite of foundations."),
           .fan = {.upY = 0.26}});
  Declare(FreeCellGame::CellRow(8));
}

void PrisonClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(10);
  grid.PlaceRow(Foundations(), 3, 0);
  grid.PlaceRow(Cells(), 1, 1.1);
  grid.PlaceRow(Tableau(), 0, 2.2);
}

// The base rank comes from the deal's own generator, so a deal number always deals alike.
void PrisonClass::InitialDeal() {
  ClearPiles();
  play::DealRankInSuitOrder(Foundations(), play::DrawRank());
  for (StackClass* column : Tableau()) play::DealFaceUp(column, 4);
  for (StackClass* cell : Cells()) play::DealFaceUp(cell, 1);
  mExtraData = 0;
}

void PrisonClass::SetDataAfterRestore() {
  PatienceGame::SetDataAfterRestore();
  ShowDirection();
}

void PrisonClass::ShowDirection() {
  if (mExtraData != kUp && mExtraData != kDown) return;
  const bool up = mExtraData == kUp;
  for (StackClass* pile : Foundations()) pile->mHelpText = (up ? rules::kUpInSuit : rules::kDownInSuit).Help("Foundation");
  for (StackClass* pile : Tableau()) pile->mHelpText = (up ? rules::kDownInSuit : rules::kUpInSuit).Help("Tableau");
}

int PrisonClass::Room() const { return rules::CountEmpty(Cells()) + rules::CountEmpty(Tableau()); }

// A column's top card always lifts; a run only in the columns' direction once chosen.
bool PrisonClass::CanLift(const StackClass* pile, const CardClass* card) const {
  if (!Is(pile, PileRole::Tableau) || !card || card == pile->mTopCard) return PatienceGame::CanLift(pile, card);
  if (mExtraData == 0) return false;
  const auto inRun = [this](const CardClass* lower, const CardClass* upper) {
    return InSuitGoing(-mExtraData, lower, upper);
  };
  return rules::IsRun(card, inRun) && rules::CardsAbove(card) <= Room();
}

bool PrisonClass::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (!Is(pile, PileRole::Foundation) || !moving) return PatienceGame::Takes(pile, moving, count);
  return count == 1 && !pile->IsFull() && InSuitGoing(mExtraData, pile->mTopCard, moving);
}

bool PrisonClass::Builds(const CardClass* top, const CardClass* moving) const {
  return InSuitGoing(-mExtraData, top, moving);
}

// Counted at the release: the target column counts, and so does a column the lift emptied.
bool PrisonClass::FillsSpace(const StackClass* /*pile*/, const CardClass* /*moving*/, int count) const {
  return count <= Room();
}

bool PrisonClass::TakesBack(const StackClass* pile) const {
  const DragStackClass* drag = play::DraggedCards();
  return drag && Takes(pile, drag->mBottomCard, drag->GetNumCards(kAllFaces));
}

// Until the direction is chosen only single cards move, so the card just put on a
// foundation or on a column's card is that pile's top card.
void PrisonClass::AfterMove(StackClass* /*from*/, StackClass* to) {
  if (mExtraData != 0 || !to || !(Is(to, PileRole::Foundation) || Is(to, PileRole::Tableau))) return;
  const CardClass* card = to->mTopCard;
  const CardClass* below = to->GetPreviousCard(card);
  if (!below) return;
  const int way = rules::UpInSuitCircular(below, card) ? kUp : kDown;
  mExtraData = Is(to, PileRole::Foundation) ? way : -way;
  ShowDirection();
}

// Automatic play and double clicks wait for the player's first build.
StackClass* PrisonClass::FoundationFor(const CardClass* card) const {
  return mExtraData == 0 ? nullptr : PatienceGame::FoundationFor(card);
}
