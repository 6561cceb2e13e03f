#include "games/golf/TripleMulliganClass.h"

#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"

using namespace golf;

DECKLANE_REGISTER_GAME(TripleMulliganClass, "Triple Mulligan")

void TripleMulliganClass::Initialize() {
  gTable->InitializeStacks();
  mFairway.clear();
  for (StackClass** pile : {&tableau1, &tableau2, &tableau3, &tableau4, &tableau5, &tableau6, &tableau7, &tableau8,
                            &tableau9, &tableau10, &tableau11, &tableau12}) {
    *pile = CreateColumn(QStringLiteral("Fairway: End cards available for play into golf hole."), 0.07, true);
    mFairway.push_back(*pile);
  }
  for (StackClass** pile : {&mulligan1, &mulligan2, &mulligan3})
    *pile = CreatePile(PlaceholderKind::None, QStringLiteral("Mulligan: Deals a card into golf hole at any time."));
  hole = CreatePile(PlaceholderKind::Cross, QStringLiteral("Golf Hole: Builds upward or downward regardless of suit or color."));
  mDealers = {mulligan1, mulligan2, mulligan3};
  mHoles = {hole};
  SetStackPositions();
}

void TripleMulliganClass::SetStackPositions() {
  const int left = LeftMargin(12);
  for (size_t k = 0; k < mFairway.size(); ++k) Place(mFairway[k], left, static_cast<double>(k), 0);
  for (size_t k = 0; k < mDealers.size(); ++k) Place(mDealers[k], left, static_cast<double>(k), 2.5);
  Place(hole, left, 5.5, 2.5);
}

void TripleMulliganClass::InitialDeal() {
  ClearPiles(mFairway);
  ClearPiles(mHoles);
  ClearPiles(mDealers);
  DealFaceUp(hole, 1);
  for (StackClass* mulligan : mDealers) DealFaceUp(mulligan, 1);
  for (StackClass* pile : mFairway) DealFaceUp(pile, 4);
}
