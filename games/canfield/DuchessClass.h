#pragma once
#include "games/canfield/CanfieldGame.h"

// Duchess: four reserve fans of three cards; the first card played to a foundation comes
// from a fan, lands on the first foundation and fixes the base rank of all four; the
// tableau builds down in alternating colour; the stock deals one card at a time and may
// be redealt once (mExtraData counts the redeals made).
class DuchessClass : public CanfieldGame {
 public:
  DuchessClass();

  void SetStackPositions() override;

 protected:
  StackClass* FoundationFor(const CardClass* card) const override;
  std::vector<StackClass*> AutoPlayPiles() const override;
  void NoWayHome(CardClass* card) override;
  void PressStock(StackClass* stock) override;
  bool Drop(StackClass* pile) override;
  void AfterMove(StackClass* from, StackClass* to) override;

 private:
  // No foundation holds a card yet: only a fan's top card may start one.
  bool IsOpening() const;
  void ShowFirstMoveWarning();
};
