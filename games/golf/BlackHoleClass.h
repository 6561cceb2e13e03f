#pragma once
#include <array>

#include "games/golf/GolfFamily.h"

// Black Hole: seventeen fans of three face-up cards around the black hole, which starts
// with the Ace of spades and takes every card one rank above or below its top card.
class BlackHoleClass : public FairwayGame {
 public:
  BlackHoleClass() : FairwayGame(QStringLiteral("Black Hole")) {}

  void InitialDeal() override;
  void Initialize() override;
  void SetStackPositions() override;

  std::array<StackClass*, 17> tableau{};
  StackClass* hole = nullptr;

 protected:
  bool IsCleared() const override;
  // A press anywhere on a fan plays its top card.
  CardClass* PressedCard(const StackClass* pile, int x, int y) const override;
};
