#pragma once
#include "games/yukon/YukonFamily.h"

// Russian Revolver: Russian Solitaire on six columns, with a stock that gathers the
// columns, shuffles them and deals them out again, six times a game.
class RussianRevolverClass : public YukonFamilyGame {
 public:
  RussianRevolverClass();

  void InitialDeal() override;
  void MouseDown(int x, int y) override;
  void SetStackPositions() override;
  void SetDataAfterRestore() override;
  int32_t GetNumRedealsLeft() override;

  StackClass* stock = nullptr;

  static constexpr int kRedeals = 6;

 protected:
  virtual void MouseDownStock(int x, int y, StackClass* pile);
  bool ColumnTakes(const CardClass* top, const CardClass* moving) const override;
  bool PressTurnsTopCard() const override { return false; }
  void CreateOtherPiles() override;
  StackClass* OtherPileToEmpty() const override { return stock; }

 private:
  void DealAgain();
};
