#pragma once
#include "games/yukon/YukonGame.h"

// Russian Revolver: Russian Solitaire on six columns, with a button that gathers the
// columns, shuffles them and deals them out again, six times a game.
class RussianRevolverClass : public YukonGame {
 public:
  RussianRevolverClass();

  void InitialDeal() override;
  void SetStackPositions() override;
  void SetDataAfterRestore() override;
  int32_t GetNumRedealsLeft() override;

  StackClass* RedealButton() const { return Group(mRedealButton).front(); }

  static constexpr int kRedeals = 6;

 protected:
  void Press(StackClass* pile, int x, int y) override;

 private:
  void DealAgain();
  int mRedealButton = -1;  // its declaration
};
