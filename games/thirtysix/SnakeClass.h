#pragma once
#include "games/thirtysix/ThirtySixGame.h"

// Snake: eight columns of eight built down in any suit and lifted as runs, foundation cards back into play; the stock deals onto the first column.
class SnakeClass : public ThirtySixGame {
 public:
  SnakeClass();
};
