#pragma once
#include "engine/GameClass.h"
#include "games/klondike/KlondikeFamily.h"

class CardClass;
class StackClass;

// Whitehead: Klondike dealt all face up, whose tableau builds down in the same colour,
// moves only runs in suit and takes any card on an empty pile.
class WhiteheadClass : public GameClass {
 public:
  WhiteheadClass() : GameClass(QStringLiteral("Whitehead")) {}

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
  void MouseDownStock(int x, int y, StackClass* pile);
  void MouseDownWastepile(int x, int y, StackClass* pile);
  bool MouseUpTableau(int x, int y, StackClass* pile);
  bool MouseUpFoundation(int x, int y, StackClass* pile);
};
