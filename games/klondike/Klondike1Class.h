#pragma once
#include "engine/GameClass.h"
#include "games/klondike/KlondikeFamily.h"

class CardClass;
class StackClass;

// Klondike Deal 1: Klondike with endless redeals of the waste pile, foundation cards that
// can be taken back, and any face-up tableau card lifted with the cards above it.
class Klondike1Class : public GameClass {
 public:
  Klondike1Class() : GameClass(QStringLiteral("Klondike Deal 1")) {}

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

  // Created in this order, which fixes their stack IDs (0 to 12) in saved games.
  StackClass* foundation1 = nullptr;
  StackClass* foundation2 = nullptr;
  StackClass* foundation3 = nullptr;
  StackClass* foundation4 = nullptr;
  StackClass* tableau1 = nullptr;
  StackClass* tableau2 = nullptr;
  StackClass* tableau3 = nullptr;
  StackClass* tableau4 = nullptr;
  StackClass* tableau5 = nullptr;
  StackClass* tableau6 = nullptr;
  StackClass* tableau7 = nullptr;
  StackClass* stock = nullptr;
  StackClass* wastepile = nullptr;

  klondike::FoundationPiles Foundations() const { return {foundation1, foundation2, foundation3, foundation4}; }
  klondike::TableauPiles Tableaux() const {
    return {tableau1, tableau2, tableau3, tableau4, tableau5, tableau6, tableau7};
  }

 private:
  void MouseDownTableau(int x, int y, StackClass* pile);
  void MouseDownFoundation(int x, int y, StackClass* pile);
  void MouseDownStock(int x, int y, StackClass* pile);
  void MouseDownWastepile(int x, int y, StackClass* pile);
  bool MouseUpTableau(int x, int y, StackClass* pile);
  bool MouseUpFoundation(int x, int y, StackClass* pile);
};
