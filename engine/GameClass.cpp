/*
 * Runs the bookkeeping of one game: score, moves, timer, undo history and the statistics written
 * at its end. Construct has to come first, since it creates the score and move counters that
 * LoadSnapshot uses without a check. UndoSave pushes the position on a stack; UndoLoad and Restart
 * take one off and have LoadSnapshot put it back. SaveStats and CountLossOfGameLeftInPlay both
 * count a finished game through CountEnd.
 */
#include "engine/GameClass.h"

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "catalogue/GameDetailsClass.h"
#include "engine/GameDetailsSource.h"
#include "engine/GameTimerClass.h"
#include "engine/PlayWindowInterface.h"
#include "engine/SavedGameBlock.h"
#include "engine/TableClass.h"
#include "storage/PrefsDatabase.h"

// Counts up from 1, so no two calls in a run return the same number. The counter has no lock, so
// calls must not overlap between threads.
uint64_t NewUndoSnapshotId() {
  static uint64_t last = 0;
  return ++last;
}

GameClass::GameClass(QString name) : mName(std::move(name)) {}

GameClass::~GameClass() = default;

void GameClass::Construct() {
  Initialize();
  mGameDetails = std::make_unique<GameDetailsClass>();
  FillGameDetails(*mGameDetails, mName);
  // The record the details just read: read once a deal.
  mStats = mGameDetails->mStats ? *mGameDetails->mStats : StatClass();
  mScore = std::make_unique<GameScoreClass>();
  mScore->mStartingScore = mStats.mScore;
  mScore->SetScore(mStats.mScore);
  mScore->SubtractDecks();
  mUsedUndo = false;
  mWon = false;
  mStarted = false;
  mExtraData = 0;
  mWinnable = false;
  mTimer = std::make_unique<GameTimerClass>();
  mMoves = std::make_unique<GameMovesClass>();
}

void GameClass::Start() {
  if (mTimer) mTimer->Start();
  mStarted = true;
}

void GameClass::UndoSave() {
  UndoSnapshot snapshot;
  if (gTable) snapshot.deck = gTable->GetUndoDeck();
  snapshot.score = mScore ? mScore->GetScore() : 0;
  snapshot.extraData = mExtraData;
  snapshot.moves = mMoves ? mMoves->GetMoves() : 0;
  mUndo.push_back(std::move(snapshot));
  if (gPlayWindow) gPlayWindow->EnableUndoButton();
}

// Returns false with cards, score and moves untouched when the table is missing or the snapshot
// does not fit it. Record k goes to card k of the deck, so both must keep the same order.
bool GameClass::LoadSnapshot(const UndoSnapshot& snapshot) {
  if (!gTable || !gTable->mDeck) return false;
  DeckClass& deck = *gTable->mDeck;
  // Check the whole snapshot against the table before touching a card.
  std::vector<SavedCardRecord> records;
  records.reserve(snapshot.deck.mUndoDeck.size());
  for (const UndoCardClass& r : snapshot.deck.mUndoDeck)
    records.push_back({r.mFace, r.mRank, r.mStackID, r.mStackOrder, r.mSuit});
  const SavedGameLimits limits{deck.mNumCardDecks, static_cast<int32_t>(gTable->mStacks.size())};
  if (static_cast<int>(records.size()) != deck.Count() || !IsValidPosition(records, limits)) return false;

  // The card objects stay; each takes its record's card and place.
  for (int k = 0; k < deck.Count(); ++k) {
    const UndoCardClass& r = snapshot.deck.mUndoDeck[static_cast<size_t>(k)];
    CardClass* card = deck.Card(k);
    card->mFace = r.mFace;
    card->mRank = r.mRank;
    card->mSuit = r.mSuit;
    card->mStackOrder = r.mStackOrder;
    card->mStackID = r.mStackID;
    card->SetPicture(r.mRank, r.mSuit, gTable->mCardSize);
  }
  mScore->SetScore(snapshot.score);
  mExtraData = snapshot.extraData;
  mMoves->SetMoves(snapshot.moves);
  return true;
}

void GameClass::UndoLoad() {
  if (mUndo.empty()) return;
  // Taken off the stack before loading, so a snapshot that does not fit is dropped too and cannot
  // block the older ones.
  const UndoSnapshot snapshot = std::move(mUndo.back());
  mUndo.pop_back();
  const bool fits = LoadSnapshot(snapshot);
  if (mUndo.empty() && gPlayWindow) gPlayWindow->DisableUndoButton();
  if (!fits) return;
  mUsedUndo = true;
  if (gTable) gTable->Restore();
}

// Forgets the newest snapshot without touching cards, score or moves.
void GameClass::UndoCancel() {
  if (!mUndo.empty()) mUndo.pop_back();
  if (mUndo.empty() && gPlayWindow) gPlayWindow->DisableUndoButton();
}

void GameClass::UndoClear() {
  mUndo.clear();
  if (gPlayWindow) gPlayWindow->DisableUndoButton();
}

// Goes back to the oldest snapshot. It is moved out first because UndoClear would destroy it, then
// becomes the only entry for UndoLoad, which also sets mUsedUndo when it fits.
void GameClass::Restart() {
  if (!mUndo.empty()) {
    UndoSnapshot first = std::move(mUndo.front());
    UndoClear();
    mUndo.push_back(std::move(first));
    UndoLoad();
  }
  if (mTimer) mTimer->Restart();
}

namespace {
struct GameEnd {
  bool won = false;
  bool withoutUndo = false;
  bool winnable = false;
  int32_t time = 0;
  int32_t moves = 0;
};

// Adds one game to the record. The total must rise before the streak test, where a total of 1
// means the first game.
void CountEnd(StatClass& s, const GameEnd& e, int32_t scoreChange) {
  const bool won = e.won;
  s.mTotal += 1;
  if (won) s.mWins += 1;
  if (e.withoutUndo) s.mTotalWithoutUndo += 1;
  if (e.winnable) s.mWinnableGamesWins += 1;
  // The streak goes on in the direction of this game (2 won, 1 lost), or a new one starts.
  const int32_t direction = won ? 2 : 1;
  const bool streakKnown = s.mCurrentStreakDirection == 1 || s.mCurrentStreakDirection == 2;
  if (s.mCurrentStreakDirection == direction) {
    s.mCurrentStreak += 1;
  } else if (streakKnown || s.mTotal == 1) {
    // A loss after four wins gives streak 1, direction 1. With an unknown stored direction and
    // earlier games, the streak is left alone.
    s.mCurrentStreak = 1;
    s.mCurrentStreakDirection = direction;
  }
  if (s.mCurrentStreakDirection == direction) {
    int32_t& longest = won ? s.mLongestWinStreak : s.mLongestLossStreak;
    if (longest < s.mCurrentStreak) longest = s.mCurrentStreak;
  }
  s.mScore += scoreChange;
  if (s.mHighestScore < s.mScore) s.mHighestScore = s.mScore;
  if (s.mScore < s.mLowestScore) s.mLowestScore = s.mScore;
  const int32_t time = e.time, moves = e.moves;
  // In these four win records 0 means none yet, so a first win of 90 seconds sets both longest and
  // shortest to 90.
  if (won && (s.mLongestWinTime < time || s.mLongestWinTime == 0)) s.mLongestWinTime = time;
  if (won && (time < s.mShortestWinTime || s.mShortestWinTime == 0)) s.mShortestWinTime = time;
  s.mTotalGameTime += time;
  if (won) s.mTotalWinTime += time;
  if (won && (moves < s.mFewestWinMoves || s.mFewestWinMoves == 0)) s.mFewestWinMoves = moves;
  if (won && (s.mMostWinMoves < moves || s.mMostWinMoves == 0)) s.mMostWinMoves = moves;
}
}  // namespace

// Each call counts one more game, so call it once per game, after mWon is final. If the record was
// read at 100 and the score is now 130, 30 is added to whatever is stored by then.
void GameClass::SaveStats() {
  GameEnd end;
  end.won = mWon;
  end.withoutUndo = mWon && !mUsedUndo;
  end.winnable = mWon && mWinnable;
  end.time = mTimer ? mTimer->mElapsedSeconds : 0;
  end.moves = mMoves ? mMoves->mNumMoves : 0;
  // The score is a running total: this game adds what it made since the record was read,
  // so that games another copy of the program counted meanwhile stay in it.
  const int32_t scoreChange = (mScore ? mScore->GetScore() : 0) - mStats.mScore;
  auto count = [=](StatClass& s) { CountEnd(s, end, scoreChange); };
  // Counted on the stored record in one step, not on the one read when the game began.
  if (gPrefsDatabase)
    mStats = gPrefsDatabase->UpdateStats(mName, count);
  else
    count(mStats);
}

void GameClass::CountLossOfGameLeftInPlay(const QString& name, int32_t score, int32_t time, int32_t moves) {
  if (!gPrefsDatabase) return;
  GameEnd end;
  end.time = time;
  // A default GameEnd is a loss, so only time and moves are filled in. The change is worked out
  // from the stored score, which therefore ends equal to the score passed in.
  end.moves = moves;
  // Nothing was counted since the game began: what it made is its score over the record's.
  gPrefsDatabase->UpdateStats(name, [=](StatClass& s) { CountEnd(s, end, score - s.mScore); });
}

void GameClass::ClearStats() {
  mStats = StatClass();
  if (mScore) mScore->SetScore(0);
  if (mMoves) mMoves->SetMoves(0);
  if (gPrefsDatabase) gPrefsDatabase->ClearStats(mName);
}
