#pragma once
#include "games/canfield/CanfieldFamily.h"

class StackClass;

// Duchess: four reserve fans of three cards; the first card played to a foundation comes
// from a fan, lands on the first foundation and fixes the base rank of all four; the
// tableau builds down in alternating colour; the stock deals one card at a time and may
// be redealt once (mExtraData counts the redeals made).
class DuchessClass : public ReserveGameClass {
 public:
  DuchessClass() : ReserveGameClass(QStringLiteral("Duchess")) {}

  void InitialDeal() override;
  void MouseDown(int x, int y) override;
  void AutoPlay() override;
  bool CheckCardForAutoPlay(CardClass* card) override;
  void CheckForWin() override;
  void Initialize() override;
  void SetStackPositions() override;
  void SetDataAfterRestore() override;
  int32_t GetNumRedealsLeft() override { return 1 - mExtraData; }

  StackClass* foundation1 = nullptr;
  StackClass* foundation2 = nullptr;
  StackClass* foundation3 = nullptr;
  StackClass* foundation4 = nullptr;
  StackClass* tableau1 = nullptr;
  StackClass* tableau2 = nullptr;
  StackClass* tableau3 = nullptr;
  StackClass* tableau4 = nullptr;
  StackClass* stock = nullptr;
  StackClass* wastepile = nullptr;
  StackClass* reserve1 = nullptr;
  StackClass* reserve2 = nullptr;
  StackClass* reserve3 = nullptr;
  StackClass* reserve4 = nullptr;

 protected:
  PileList Foundations() const override { return {foundation1, foundation2, foundation3, foundation4}; }
  PileList Tableau() const override { return {tableau1, tableau2, tableau3, tableau4}; }
  PileList PlayPiles() const override {
    return {tableau1, tableau2, tableau3, tableau4, reserve1, reserve2, reserve3, reserve4, wastepile};
  }
  bool MouseUpTableau(int x, int y, StackClass* pile) override;
  bool MouseUpFoundation(int x, int y, StackClass* pile) override;

 private:
  void ShowFirstMoveWarning();
  // No foundation holds a card yet: only a fan's top card may start one.
  bool IsOpeningState() const;
  PileList Reserves() const { return {reserve1, reserve2, reserve3, reserve4}; }
};
