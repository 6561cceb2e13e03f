#pragma once
#include <cstdint>

// The running score of a game type: starts from the stored total, pays 52 per deck, and
// earns 3, 4 or 5 per card onto a foundation by the current game's difficulty.
class GameScoreClass {
 public:
  GameScoreClass() = default;

  // Pays 52 points per deck of the table's deck.
  void SubtractDecks();
  // Shows the score: the running total, or what this game added, by the preference.
  void UpdateDisplay();
  // Adds (subtracts) one card's worth; nothing at all without a current game.
  void AddCard();
  void SubtractCard();
  void SetScore(int32_t score);
  int32_t GetScore() const { return mScore; }
  void AddToScore(int32_t points);
  void SubtractFromScore(int32_t points);

  // Points per card for a catalogue difficulty: 3, 4, 5, or 0 outside 1..3.
  static int32_t CardValue(int32_t difficulty);

  int32_t mScore = 0;
  int32_t mStartingScore = 0;
};
