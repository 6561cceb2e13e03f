/*
 * Keeps the running score and sends it to the play window after each change. A card's worth is
 * looked up at every call from the game on the table, so a difficulty change there affects later
 * cards only.
 */
#include "engine/GameScoreClass.h"

#include <QString>

#include "cards/DeckClass.h"
#include "catalogue/GameDetailsClass.h"
#include "engine/GameClass.h"
#include "engine/PlayWindowInterface.h"
#include "engine/TableClass.h"
#include "storage/GlobalPrefs.h"

int32_t GameScoreClass::CardValue(int32_t difficulty) {
  switch (difficulty) {
    case 1: return 3;
    case 2: return 4;
    case 3: return 5;
    default: return 0;
  }
}

void GameScoreClass::SubtractDecks() {
  const int32_t decks = (gTable && gTable->mDeck) ? gTable->mDeck->mNumCardDecks : 0;
  // Two decks cost 104 points, and the score may go below zero. Without a table or deck the cost
  // is 0.
  mScore -= 52 * decks;
  UpdateDisplay();
}

void GameScoreClass::UpdateDisplay() {
  if (!gPlayWindow) return;
  const bool cumulative = !gPrefs || gPrefs->GetShowScoreCumulative();
  // With a start of 200 and a score of 163, the window shows 163 cumulatively or -37 for this game
  // alone.
  const int32_t shown = cumulative ? mScore : mScore - mStartingScore;
  gPlayWindow->SetScoreText(QString::number(shown));
}

// The card's worth follows the game on the table, whose catalogue record gives it.
static int32_t CurrentCardValue(bool& haveGame) {
  // Tells a missing game, where callers do nothing, from a worth of 0, where they still refresh
  // the display.
  haveGame = gTable && gTable->mCurrentGame;
  if (!haveGame || !gTable->mCurrentGame->mGameDetails) return 0;
  return GameScoreClass::CardValue(gTable->mCurrentGame->mGameDetails->mDifficulty);
}

void GameScoreClass::AddCard() {
  bool haveGame = false;
  const int32_t value = CurrentCardValue(haveGame);
  if (!haveGame) return;
  mScore += value;
  UpdateDisplay();
}

void GameScoreClass::SubtractCard() {
  bool haveGame = false;
  const int32_t value = CurrentCardValue(haveGame);
  if (!haveGame) return;
  mScore -= value;
  UpdateDisplay();
}

void GameScoreClass::SetScore(int32_t score) {
  mScore = score;
  UpdateDisplay();
}

void GameScoreClass::AddToScore(int32_t points) {
  mScore += points;
  UpdateDisplay();
}

void GameScoreClass::SubtractFromScore(int32_t points) {
  mScore -= points;
  UpdateDisplay();
}
