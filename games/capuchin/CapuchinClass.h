#pragma once
#include <QString>
#include <cstdint>

#include "games/capuchin/CapuchinGame.h"

// Capuchin: each of eight foundations starts on a dealt card of any rank; eight columns of
// twelve cards give their end cards to the foundations. The redeal pile deals the columns
// out again one at a time, the first column first, eight times in all.
class CapuchinClass : public CapuchinGame {
 public:
  CapuchinClass();

  void InitialDeal() override;
  void SetStackPositions() override;
  void SetDataAfterRestore() override;
  int32_t GetNumRedealsLeft() override;

  StackClass* RedealPile() const { return Group(mRedealGroup).front(); }

  static const QString kRedealsUsedUp;

 protected:
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  void Press(StackClass* pile, int x, int y) override;

 private:
  void RedealNextColumn();

  int mRedealGroup = 0;
};
