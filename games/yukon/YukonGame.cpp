#include "games/yukon/YukonGame.h"

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"

YukonGame::YukonGame(QString name, const Setup& setup) : PatienceGame(std::move(name)), mSetup(setup) {
  // Created in this order, which fixes the stack IDs saved games record; a game's own
  // piles follow.
  Declare(FoundationRow(4));
  Declare({.role = PileRole::Tableau,
           .count = setup.columns,
           .placeholder = PlaceholderKind::King,
           .help = setup.build.Help("Tableau"),
           .fan = kFanDown,
           .autoFlip = true});
}

void YukonGame::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(mSetup.columns);
  grid.PlaceRow(Foundations(), mSetup.foundationColumn, 0);
  grid.PlaceRow(Tableau(), 0, 1.1);
}

// Column k (from 0) gets k face-down cards under one face up, then every column but the
// first four more face up.
void YukonGame::InitialDeal() {
  ClearPiles();
  const auto& columns = Tableau();
  play::DealFaceUp(columns[0], 1);
  for (size_t k = 1; k < columns.size(); ++k) {
    play::DealFaceDown(columns[k], static_cast<int>(k) + 1);
    columns[k]->mTopCard->mFace = kFaceUp;
  }
  for (size_t k = 1; k < columns.size(); ++k) play::DealFaceUp(columns[k], 4);
}

// A face-down card left on top of a column turns over: no move, and the redraw after the
// release shows it.
void YukonGame::Press(StackClass* pile, int x, int y) {
  CardClass* card = Is(pile, PileRole::Tableau) ? pile->GetCardFromPoint(x, y) : nullptr;
  if (!mSetup.pressTurnsTopCard || !card || card != pile->mTopCard || card->mFace != kFaceDown)
    return PatienceGame::Press(pile, x, y);
  card->mFace = kFaceUp;
}

bool YukonGame::CanLift(const StackClass* pile, const CardClass* card) const {
  if (!Is(pile, PileRole::Tableau)) return PatienceGame::CanLift(pile, card);
  return card->mFace == kFaceUp;
}

bool YukonGame::Builds(const CardClass* top, const CardClass* moving) const { return mSetup.build(top, moving); }

bool YukonGame::FillsSpace(const StackClass* /*pile*/, const CardClass* moving, int /*count*/) const {
  return moving->mRank == 13;
}
