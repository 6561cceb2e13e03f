#pragma once
#include "games/fortythieves/FortyThievesGame.h"

// Blind Patience: ten columns of four face-down cards, built down in alternating colour.
// A face-down end card takes any card until a press turns it up, which is a move of its
// own; the stock deals one card at a time and is not redealt.
class BlindPatienceClass : public FortyThievesGame {
 public:
  BlindPatienceClass();
};
