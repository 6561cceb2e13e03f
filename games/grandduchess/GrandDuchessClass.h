#pragma once
#include "games/grandduchess/GrandDuchessGame.h"

// Grand Duchess: the foundations start empty; the first Ace of a suit founds its pile on
// the left, the first King its pile on the right.
class GrandDuchessClass : public GrandDuchessGame {
 public:
  GrandDuchessClass();
};
