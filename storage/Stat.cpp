/*
 * Puts a statistics record into its starting state, at construction too.
 */
#include "storage/Stat.h"

void StatClass::Initialize() {
  // The fields have no initialisers, so one left out here could start indeterminate.
  mTotal = mWins = mShortestWinTime = mLongestWinTime = mLongestWinStreak = mLongestLossStreak = 0;
  mCurrentStreak = mScore = mHighestScore = mLowestScore = mCurrentStreakDirection = 0;
  mTotalWithoutUndo = mTotalGameTime = mTotalWinTime = mWinnableGamesWins = 0;
  mFewestWinMoves = mMostWinMoves = 0;
}
