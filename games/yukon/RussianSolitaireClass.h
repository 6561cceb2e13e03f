#pragma once
#include "games/yukon/YukonClass.h"

// Russian Solitaire: Yukon with the columns built down in suit.
class RussianSolitaireClass : public YukonClass {
 public:
  RussianSolitaireClass();

 protected:
  bool ColumnTakes(const CardClass* top, const CardClass* moving) const override;
};
