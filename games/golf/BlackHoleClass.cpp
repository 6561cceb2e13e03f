#include "games/golf/BlackHoleClass.h"

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"

using namespace golf;

DECKLANE_REGISTER_GAME(BlackHoleClass, "Black Hole")

void BlackHoleClass::Initialize() {
  gTable->InitializeStacks();
  mFairway.clear();
  for (StackClass*& fan : tableau) {
    fan = CreatePile(PlaceholderKind::None, QStringLiteral("Tableau: End cards available for play into black hole."));
    fan->mFaceUpDisplaceX = 0.19;
    mFairway.push_back(fan);
  }
  hole = CreatePile(PlaceholderKind::Blank, QStringLiteral("Black Hole: Builds upward or downward regardless of suit or color."));
  mHoles = {hole};
  SetStackPositions();
}

void BlackHoleClass::SetStackPositions() {
  // Two rows of six fans, then five set half a step in under the gaps, and the hole.
  static constexpr double kSpots[17][2] = {{0, 0},     {1.5, 0},    {3, 0},      {4.5, 0},    {6, 0},   {7.5, 0},
                                           {0, 1.1},   {1.5, 1.1},  {3, 1.1},    {4.5, 1.1},  {6, 1.1}, {7.5, 1.1},
                                           {0.75, 2.2}, {2.25, 2.2}, {3.75, 2.2}, {5.25, 2.2}, {6.75, 2.2}};
  const int left = LeftMargin(9);
  for (size_t k = 0; k < tableau.size(); ++k) Place(tableau[k], left, kSpots[k][0], kSpots[k][1]);
  Place(hole, left, 3.95, 3.4);
}

void BlackHoleClass::InitialDeal() {
  ClearPiles(tableau);
  ClearPiles(mHoles);
  DealNamedCard(hole, 1, 4);
  for (StackClass* fan : tableau) DealFaceUp(fan, 3);
}

bool BlackHoleClass::IsCleared() const { return hole->GetNumCards(kAllFaces) == 52; }

CardClass* BlackHoleClass::PressedCard(const StackClass* pile, int, int) const { return pile->mTopCard; }
