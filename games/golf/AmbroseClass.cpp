#include "games/golf/AmbroseClass.h"

#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"

using namespace golf;

DECKLANE_REGISTER_GAME(AmbroseClass, "Ambrose")

void AmbroseClass::Initialize() {
  gTable->InitializeStacks();
  mFairway.clear();
  for (StackClass** pile :
       {&tableau1, &tableau2, &tableau3, &tableau4, &tableau5, &tableau6, &tableau7, &tableau8}) {
    *pile = CreateColumn(QStringLiteral("Fairway: End cards available for play into golf holes."), 0.07, true);
    mFairway.push_back(*pile);
  }
  for (StackClass** pile : {&mulligan1, &mulligan2}) {
    *pile = CreatePile(PlaceholderKind::None, QStringLiteral("Mulligan: Deals a card into golf hole at any time."));
    (*pile)->mFaceDownDisplaceX = 0.1;
  }
  for (StackClass** pile : {&hole1, &hole2})
    *pile = CreatePile(PlaceholderKind::Cross, QStringLiteral("Golf Hole: Builds upward or downward regardless of suit or color."));
  mDealers = {mulligan1, mulligan2};
  mHoles = {hole1, hole2};
  SetStackPositions();
}

void AmbroseClass::SetStackPositions() {
  const int left = LeftMargin(8);
  for (size_t k = 0; k < mFairway.size(); ++k) Place(mFairway[k], left, static_cast<double>(k), 0);
  Place(mulligan1, left, 1.5, 2.5);
  Place(hole1, left, 3, 2.5);
  Place(hole2, left, 4, 2.5);
  Place(mulligan2, left, 5.5, 2.5);
}

void AmbroseClass::InitialDeal() {
  ClearPiles(mFairway);
  ClearPiles(mDealers);
  ClearPiles(mHoles);
  for (StackClass* pile : mFairway) DealFaceUp(pile, pile == tableau1 || pile == tableau8 ? 5 : 6);
  DealFaceUp(hole1, 1);
  DealFaceUp(hole2, 1);
  DealFaceDown(mulligan1, 2);
  DealFaceDown(mulligan2, 2);
}
