#pragma once
#include "games/busyaces/BusyAcesGame.h"

// Courtyard: eight foundations up in suit from the Aces, walled in by twelve tableau
// piles built down in suit; a tableau pile that empties is filled at once from the waste
// pile, or the stock while the waste pile is empty.
class CourtyardClass : public BusyAcesGame {
 public:
  CourtyardClass();
};
