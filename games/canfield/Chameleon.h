#pragma once
#include <array>

#include "engine/GameClass.h"

class StackClass;

// Chameleon: a twelve-card reserve feeds three tableau piles built down in any suit,
// King on Ace; foundations build up in suit from the rank dealt to the first one; the
// stock deals one card at a time and is not redealt.
class ChameleonClass : public GameClass {
 public:
  ChameleonClass() : GameClass(QStringLiteral("Chameleon")) {}

  void InitialDeal() override;
  void MouseDown(int x, int y) override;
  void AutoPlay() override;
  bool CheckCardForAutoPlay(CardClass* card) override;
  void CheckForWin() override;
  void Initialize() override;
  void MouseUp(int x, int y) override;
  void MouseDoubleClick(int x, int y) override;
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
  void MouseDownTableau(int x, int y, StackClass* pile);
  void MouseDownStock(int x, int y, StackClass* pile);
  void MouseDownWastepile(int x, int y, StackClass* pile);
  bool MouseUpTableau(int x, int y, StackClass* pile);
  bool MouseUpFoundation(int x, int y, StackClass* pile);
  void SetFoundationPlaceholders();
  void MouseDownReserve(int x, int y, StackClass* pile);
  void CheckForTableauSpaces();

 private:
  std::array<StackClass*, 4> Foundations() const { return {foundation1, foundation2, foundation3, foundation4}; }
  std::array<StackClass*, 3> Tableau() const { return {tableau1, tableau2, tableau3}; }
};
