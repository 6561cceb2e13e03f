#pragma once
#include "games/canfield/CanfieldFamily.h"

class StackClass;

// Canfield: a thirteen-card reserve feeds four tableau piles built down in alternating
// colour; foundations build up in suit from the rank dealt to the first one; the stock
// deals three at a time to the waste, with unlimited redeals.
class CanfieldClass : public ReserveGameClass {
 public:
  CanfieldClass() : ReserveGameClass(QStringLiteral("Canfield")) {}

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
  // The latest deal of up to three cards, spread over the waste pile.
  StackClass* fan = nullptr;
  StackClass* reserve = nullptr;

 protected:
  PileList Foundations() const override { return {foundation1, foundation2, foundation3, foundation4}; }
  PileList Tableau() const override { return {tableau1, tableau2, tableau3, tableau4}; }
  PileList PlayPiles() const override { return {tableau1, tableau2, tableau3, tableau4, reserve, WasteTop()}; }
  StackClass* FeedingReserve() const override { return reserve; }
  void MouseDownStock(int x, int y, StackClass* pile);
  bool MouseUpTableau(int x, int y, StackClass* pile) override;
  bool MouseUpFoundation(int x, int y, StackClass* pile) override;

 private:
  // The pile whose top card is the playable waste card: the fan while it holds cards.
  StackClass* WasteTop() const;
  void GatherFanOntoWaste();
};
