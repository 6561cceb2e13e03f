#pragma once
#include "games/yukon/YukonFamily.h"

// Yukon: seven columns built down in alternating colour, dealt 1 to 7 cards deep with
// four more face up on every column but the first.
class YukonClass : public YukonFamilyGame {
 public:
  YukonClass();

  void InitialDeal() override;
  void SetStackPositions() override;

 protected:
  YukonClass(QString name, QString tableauHelp);
  bool ColumnTakes(const CardClass* top, const CardClass* moving) const override;
};
