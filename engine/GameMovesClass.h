#pragma once
#include <cstdint>

// The number of moves made in the current game.
class GameMovesClass {
 public:
  GameMovesClass();

  void UpdateDisplay();
  void AddMove();
  int32_t GetMoves() const { return mNumMoves; }
  void SetMoves(int32_t moves);

  int32_t mNumMoves = 0;
};
