#pragma once
#include <vector>

#include "games/agnesbernauer/AgnesBernauerGame.h"

// Batsford Triangle: Batsford's columns and stock, with eight king spaces in place of
// the reserves. The player never fills an empty column: the face-up cards of the last
// column that still has face-down cards under them slide into it by themselves.
class BatsfordTriangleClass : public AgnesBernauerGame {
 public:
  BatsfordTriangleClass();
  void SetStackPositions() override;

  const std::vector<StackClass*>& KingSpaces() const { return Group(mKings); }

 protected:
  bool CanLift(const StackClass* pile, const CardClass* card) const override;
  bool Drop(StackClass* pile) override;
  StackClass* FoundationFor(const CardClass* card) const override;
  void BeforeFlightHome(CardClass* card) override;
  void AfterMove(StackClass* from, StackClass* to) override;
  bool IsWon() const override;

 private:
  int mKings = -1;
};
