#pragma once
#include "games/canfield/CanfieldFamily.h"

class StackClass;

// Gate: two reserves of five cards at the table's edges fill the spaces of eight tableau
// piles built down in alternating colour; foundations build up in suit from the Ace; the
// stock deals one card at a time and is not redealt.
class GateClass : public ReserveGameClass {
 public:
  GateClass() : ReserveGameClass(QStringLiteral("Gate")) {}

  void InitialDeal() override;
  void MouseDown(int x, int y) override;
  bool CheckCardForAutoPlay(CardClass* card) override;
  void CheckForWin() override;
  void Initialize() override;
  void SetStackPositions() override;
  void SetDataAfterRestore() override;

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
  StackClass* tableau5 = nullptr;
  StackClass* tableau6 = nullptr;
  StackClass* tableau7 = nullptr;
  StackClass* tableau8 = nullptr;

 protected:
  PileList Foundations() const override { return {foundation1, foundation2, foundation3, foundation4}; }
  PileList Tableau() const override {
    return {tableau1, tableau2, tableau3, tableau4, tableau5, tableau6, tableau7, tableau8};
  }
  PileList PlayPiles() const override {
    return {tableau1, tableau2, tableau3, tableau4, tableau5, tableau6,
            tableau7, tableau8, reserve1, reserve2, wastepile};
  }
  bool MouseUpTableau(int x, int y, StackClass* pile) override;
  bool MouseUpFoundation(int x, int y, StackClass* pile) override;
};
