#pragma once
#include <QtGlobal>

// One game's statistics record; all counters 0 in a new record. The game engine keeps the
// rules of counting; the preferences database stores and reads the record by game name.
class StatClass {
 public:
  StatClass() { Initialize(); }
  // Zeroes every counter.
  void Initialize();

  bool operator==(const StatClass&) const = default;

  qint32 mTotal;
  qint32 mWins;
  qint32 mShortestWinTime;
  qint32 mLongestWinTime;
  qint32 mLongestWinStreak;
  qint32 mLongestLossStreak;
  qint32 mCurrentStreak;
  qint32 mScore;
  qint32 mHighestScore;
  qint32 mLowestScore;
  qint32 mCurrentStreakDirection;  // 2 wins, 1 losses, 0 no game yet
  qint32 mTotalWithoutUndo;
  qint32 mTotalGameTime;
  qint32 mTotalWinTime;
  qint32 mWinnableGamesWins;
  qint32 mFewestWinMoves;
  qint32 mMostWinMoves;
};
