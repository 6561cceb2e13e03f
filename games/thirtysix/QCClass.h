#pragma once
#include "games/thirtysix/ThirtySixGame.h"

// Q.C.: six columns of four built down in suit one card at a time under eight foundations; an emptied column is filled at once from the waste pile or the stock.
class QCClass : public ThirtySixGame {
 public:
  QCClass();
};
