#pragma once
#include "games/canfield/CanfieldFamily.h"

class StackClass;

// Chameleon: a twelve-card reserve feeds three tableau piles built down in any suit,
// King on Ace; foundations build up in suit from the rank dealt to the first one; the
// stock deals one card at a time and is not redealt.
class ChameleonClass : public ReserveGameClass {
 public:
  ChameleonClass() : ReserveGameClass(QStringLiteral("Chameleon")) {}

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
  StackClass* stock = nullptr;
  StackClass* wastepile = nullptr;
  StackClass* reserve = nullptr;

 protected:
  PileList Foundations() const override { return {foundation1, foundation2, foundation3, foundation4}; }
  PileList Tableau() const override { return {tableau1, tableau2, tableau3}; }
  PileList PlayPiles() const override { return {tableau1, tableau2, tableau3, reserve, wastepile}; }
  StackClass* FeedingReserve() const override { return reserve; }
  bool MouseUpTableau(int x, int y, StackClass* pile) override;
  bool MouseUpFoundation(int x, int y, StackClass* pile) override;
};
