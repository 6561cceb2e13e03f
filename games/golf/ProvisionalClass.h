#pragma once
#include "games/golf/GolfFamily.h"

// Provisional: Mini Golf's rules with a reserve that parks one end card that does not
// fit the hole; the reserve's card later plays onto the hole by the same rule.
class ProvisionalClass : public GolfCourseGame {
 public:
  ProvisionalClass();

  StackClass* reserve = nullptr;

 protected:
  bool IsCleared() const override;
  void CreateMorePiles() override;
  void PlaceMorePiles(int left, double row) override;
  void MouseDownTableau(int x, int y, StackClass* pile) override;
  void MouseDownDealer(int x, int y, StackClass* pile) override;
  void MouseDownReserve(int x, int y, StackClass* pile);
};
