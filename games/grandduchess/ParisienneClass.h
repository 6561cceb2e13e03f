#pragma once
#include "games/grandduchess/GrandDuchessGame.h"

// Parisienne: Grand Duchess with every foundation started by the deal, an Ace of each
// suit on the left and a King of each suit on the right.
class ParisienneClass : public GrandDuchessGame {
 public:
  ParisienneClass();
};
