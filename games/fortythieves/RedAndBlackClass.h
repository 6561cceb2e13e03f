#pragma once
#include "games/fortythieves/FortyThievesGame.h"

// Red and Black: the eight Aces start on the foundations, which build up in alternating
// colour whatever the suit; eight columns of one card build down in alternating colour.
// A column that empties is filled at once from the waste pile, or the stock when the
// waste pile is empty, and takes no card from the player. The waste pile can be turned
// over once; mExtraData counts that turn.
class RedAndBlackClass : public FortyThievesGame {
 public:
  RedAndBlackClass();
};
