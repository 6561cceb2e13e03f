#include "games/freecell/StalactitesClass.h"

#include "cards/CardClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"
#include "games/common/Rules.h"
#include "games/freecell/FreeCellGame.h"

DECKLANE_REGISTER_GAME(StalactitesClass, "Stalactites")

namespace {

bool UpByOnesOrTwos(const CardClass* top, const CardClass* moving) {
  return rules::UpAnySuitCircular(top, moving) || rules::UpByTwosAnySuitCircular(top, moving);
}

// The foundations' build by step: not chosen yet, by ones, by twos.
constexpr rules::Build kSteps[] = {
    {UpByOnesOrTwos, "Builds upward regardless of suit by ones or twos."},
    {rules::UpAnySuitCircular, "Builds upward regardless of suit by ones."},
    {rules::UpByTwosAnySuitCircular, "Builds upward regardless of suit by twos."},
};

// The step a card would build on the top card with: 1, 2, or 0 for neither.
int StepOnto(const CardClass* top, const CardClass* moving) {
  if (rules::UpAnySuitCircular(top, moving)) return 1;
  return rules::UpByTwosAnySuitCircular(top, moving) ? 2 : 0;
}

}  // namespace

StalactitesClass::StalactitesClass() : CellGame(QStringLiteral("Stalactites")) {
  // Created in this order, which fixes the stack IDs saved games record.
  Declare({.role = PileRole::Foundation,
           .count = 4,
           .placeholder = PlaceholderKind::None,
           .help = kSteps[0].Help("Foundation"),
           .fullCount = 13});
  // Never built on: an emptied column shows nothing.
  Declare({.role = PileRole::Tableau,
           .count = 8,
           .placeholder = PlaceholderKind::None,
           .help = QStringLiteral("Tableau: End card available for play."),
           .fan = kFanDown,
           .autoFlip = true});
  Declare(FreeCellGame::CellRow(2));
}

void StalactitesClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(8);
  grid.PlaceRow(Foundations(), 0, 0);
  grid.PlaceRow(Cells(), 6, 0);
  grid.PlaceRow(Tableau(), 0, 1.1);
}

void StalactitesClass::InitialDeal() {
  ClearPiles();
  for (StackClass* foundation : Foundations()) play::DealFaceUp(foundation, 1);
  for (StackClass* column : Tableau()) play::DealFaceUp(column, 6);
  mExtraData = 0;
}

void StalactitesClass::SetDataAfterRestore() {
  CellGame::SetDataAfterRestore();
  ShowStep();
}

void StalactitesClass::ShowStep() {
  if (mExtraData < 0 || mExtraData > 2) return;
  for (StackClass* pile : Foundations()) pile->mHelpText = kSteps[mExtraData].Help("Foundation");
}

// A foundation takes one card by its step until it holds thirteen.
bool StalactitesClass::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (!Is(pile, PileRole::Foundation)) return CellGame::Takes(pile, moving, count);
  if (count != 1 || pile->IsFull() || mExtraData < 0 || mExtraData > 2) return false;
  return kSteps[mExtraData](pile->mTopCard, moving);
}

// The message settles the drop: no other pile under the card is tried.
bool StalactitesClass::Drop(StackClass* pile) {
  const DragStackClass* drag = play::DraggedCards();
  if (drag && mExtraData != 0 && Is(pile, PileRole::Foundation) && !pile->IsFull() &&
      drag->GetNumCards(kAllFaces) == 1) {
    const int step = StepOnto(pile->mTopCard, drag->mBottomCard);
    if (step != 0 && step != mExtraData) {
      gTable->ShowMessage(mExtraData == 1 ? QStringLiteral("Foundations are being built by ones.")
                                          : QStringLiteral("Foundations are being built by twos."),
                          QString());
      return true;
    }
  }
  return CellGame::Drop(pile);
}

// Set after the move's undo entry was taken, so undoing the move chooses again.
void StalactitesClass::AfterMove(StackClass* /*from*/, StackClass* to) {
  if (mExtraData != 0 || !Is(to, PileRole::Foundation)) return;
  mExtraData = StepOnto(to->GetPreviousCard(to->mTopCard), to->mTopCard);
  ShowStep();
}

// Automatic play and double clicks wait for the player to choose the step.
StackClass* StalactitesClass::FoundationFor(const CardClass* card) const {
  return mExtraData == 0 ? nullptr : CellGame::FoundationFor(card);
}
