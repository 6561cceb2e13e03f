#pragma once
#include "games/capricieuse/CapricieuseGame.h"

// Capricieuse: the deal goes round the columns, a card played to the foundations leaving
// its column's turn to the next; the redeal pile gathers and deals the columns again
// twice.
class CapricieuseClass : public CapricieuseGame {
 public:
  CapricieuseClass();
};
