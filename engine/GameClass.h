#pragma once
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "cards/UndoDeckClass.h"
#include "engine/GameMovesClass.h"
#include "engine/GameScoreClass.h"
#include "platform/System.h"
#include "storage/Stat.h"

class CardClass;
class GameDetailsClass;
class GameTimerClass;

// A number no undo snapshot had before.
uint64_t NewUndoSnapshotId();

// One entry of the undo list: every card's place, with score, extra data and moves.
struct UndoSnapshot {
  UndoDeckClass deck;
  int32_t score = 0;
  int32_t extraData = 0;
  int32_t moves = 0;
  // Tells snapshots apart without comparing their cards: every new one has its own, a
  // copy keeps it. Snapshots are never changed once on the list.
  uint64_t id = NewUndoSnapshotId();
};

// The base of every game: the twenty operations the table calls, the undo list and the
// statistics. Games do not derive from it directly but from PatienceGame
// (games/common/PatienceGame.h), which creates the piles a game declares and carries the
// move protocol; see docs/adding-a-game.md. The factory (engine/GameFactory.h) builds a
// game in two steps: the C++ constructor (which sets the display name and declares the
// piles), then the base construction sequence, which calls the game's Initialize first:
//
//   class FortyThievesClass : public FortyThievesGame {
//    public:
//     FortyThievesClass();  // FortyThievesGame(name, {.build = rules::kDownInSuit, ...})
//   };
//   DECKLANE_REGISTER_GAME(FortyThievesClass, "Forty Thieves")
//
// Initialize runs again at every undo, restart and load (the table rebuilds the piles),
// so it must create the same piles in the same order each time: stack IDs are what
// saved games and undo snapshots record.
//
// A move goes: test the rule, UndoSave(), move through gTable, mMoves->AddMove(), the
// score (mScore->AddCard() / SubtractCard()), CheckForWin(). AutoPlay and
// MouseDoubleClick save one snapshot first and withdraw it with UndoCancel() when
// nothing moved. CheckForWin sets mWon and calls gTable->ShowWin().
class GameClass {
 public:
  explicit GameClass(QString name = {});
  virtual ~GameClass();
  GameClass(const GameClass&) = delete;
  GameClass& operator=(const GameClass&) = delete;

  virtual void InitialDeal() {}
  virtual void MouseDown(int /*x*/, int /*y*/) {}
  virtual void AutoPlay() {}
  virtual bool CheckCardForAutoPlay(CardClass* /*card*/) { return false; }
  virtual void CheckForWin() {}
  virtual void Initialize() {}
  virtual void MouseUp(int /*x*/, int /*y*/) {}
  virtual void MouseDoubleClick(int /*x*/, int /*y*/) {}
  virtual void UndoSave();
  // Puts the newest snapshot back. A snapshot that does not fit the table (wrong card
  // count, a pile this game does not have) is dropped and the game stays as it was.
  virtual void UndoLoad();
  virtual void UndoCancel();
  virtual void Restart();
  virtual void UndoClear();
  // Counts this game (won or lost) in its statistics record and stores it.
  virtual void SaveStats();
  // Counts as lost a game a run left in play (its end never came), from what its copy
  // holds: its score, time and moves.
  static void CountLossOfGameLeftInPlay(const QString& name, int32_t score, int32_t time, int32_t moves);
  virtual void ClearStats();
  virtual void SetStackPositions() {}
  virtual void SetDataAfterRestore() {}
  virtual void Start();
  virtual int32_t GetNumRedealsLeft() { return 0; }

  std::vector<UndoSnapshot> mUndo;  // oldest first
  QString mName;
  StatClass mStats;
  std::unique_ptr<GameTimerClass> mTimer;
  std::unique_ptr<GameScoreClass> mScore;
  bool mUsedUndo = false;
  bool mStarted = false;
  bool mWon = false;
  int32_t mExtraData = 0;
  std::unique_ptr<GameDetailsClass> mGameDetails;
  int32_t mGameNumber = 0;
  bool mWinnable = false;
  std::unique_ptr<GameMovesClass> mMoves;

 private:
  friend std::unique_ptr<GameClass> CreateGameObjectFromName(const QString& name);
  friend class TableClass;
  // The base construction sequence; the factory calls it once the object exists.
  void Construct();
  // Puts a snapshot back after checking it fits; false leaves everything as it was.
  bool LoadSnapshot(const UndoSnapshot& snapshot);

  bool mWinRecorded = false;  // ShowWin has counted this game
};

// Long loops in the games hand control to the framework here: paints, window events
// and the game clock go on, while the player's input waits for the move to end (the
// table refuses or defers anything that would start another move meanwhile).
inline void YieldToFramework() { sys::YieldToEvents(); }
