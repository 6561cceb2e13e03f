#pragma once
#include "games/canfield/CanfieldFamily.h"

class StackClass;

// American Toad, two decks: a reserve of twenty face-up cards feeds eight tableau piles
// built down in suit; eight foundations build up in suit from the rank dealt to the
// first one; the stock deals one card at a time and may be redealt once
// (mExtraData counts the redeals made).
class AmericanToadClass : public ReserveGameClass {
 public:
  AmericanToadClass() : ReserveGameClass(QStringLiteral("American Toad")) {}

  void InitialDeal() override;
  void MouseDown(int x, int y) override;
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
  StackClass* reserve = nullptr;
  StackClass* foundation5 = nullptr;
  StackClass* foundation6 = nullptr;
  StackClass* foundation7 = nullptr;
  StackClass* foundation8 = nullptr;
  StackClass* tableau6 = nullptr;
  StackClass* tableau5 = nullptr;
  StackClass* tableau7 = nullptr;
  StackClass* tableau8 = nullptr;

 protected:
  PileList Foundations() const override {
    return {foundation1, foundation2, foundation3, foundation4, foundation5, foundation6, foundation7, foundation8};
  }
  PileList Tableau() const override {
    return {tableau1, tableau2, tableau3, tableau4, tableau5, tableau6, tableau7, tableau8};
  }
  PileList PlayPiles() const override {
    return {tableau1, tableau2, tableau3, tableau4, tableau5, tableau6, tableau7, tableau8, reserve, wastepile};
  }
  StackClass* FeedingReserve() const override { return reserve; }
  bool CheckCardForAutoPlay(CardClass* card) override;
  bool MouseUpTableau(int x, int y, StackClass* pile) override;
  bool MouseUpFoundation(int x, int y, StackClass* pile) override;
};
