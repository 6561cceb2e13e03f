#pragma once
#include "games/fan/FanFamily.h"

// Intelligence: two packs, eight foundations, fans built up or down in suit; Aces met in
// a deal go straight to the foundations, an emptied fan is refilled with three cards from
// the stock, and the redeal pile gathers, shuffles and redeals the fans twice a game.
class IntelligenceClass : public FanFamilyGame {
 public:
  IntelligenceClass();

  void InitialDeal() override;
  void Initialize() override;
  void SetDataAfterRestore() override;

  StackClass* stock = nullptr;
  StackClass* redealSpace = nullptr;
  StackClass* foundation5 = nullptr;
  StackClass* foundation6 = nullptr;
  StackClass* foundation7 = nullptr;
  StackClass* foundation8 = nullptr;

 protected:
  void CreateOtherPiles() override;
  bool FanTakes(const CardClass* top, const CardClass* moving) const override;
  bool FoundationTakes(const CardClass* top, const CardClass* card) const override;
  void AfterFanMove() override { CheckForTableauSpaces(); }
  void DealRedeal() override;
  // Refills the emptied fan with the stock's top three cards, face up.
  void CheckForTableauSpaces();

 private:
  void InitialDealIntoFan(StackClass* fan);
  void RedealIntoFan(StackClass* fan);
};
