#pragma once
#include <QString>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class SqlConnection;

// Writes the game in play to the preferences file on a thread and a connection of its
// own, so that the player never waits for the disk however slow its syncs are. Each
// change builds on the ones before it (a move adds its own record), so none is ever
// dropped: what waits is written in the order it was asked, together in one
// transaction, and a write that failed (the file held by another program, say) is tried
// again, before whatever came since.
class GameInPlayWriter {
 public:
  using Change = std::function<void(SqlConnection&)>;

  explicit GameInPlayWriter(QString path);
  // Writes what still waits, then ends the thread.
  ~GameInPlayWriter();
  GameInPlayWriter(const GameInPlayWriter&) = delete;
  GameInPlayWriter& operator=(const GameInPlayWriter&) = delete;

  // Runs change after the ones asked before, soon.
  void Put(Change change);
  // Takes back what waits, as one change that runs it all in order (null when nothing
  // does), once nothing is being written: what the caller writes next lands after
  // everything this writer wrote, and a write that failed meanwhile is taken back too.
  Change Take();
  // Returns once what waits has been written, or tried once and failed.
  void Finish();

  // Whether changes were dropped since the last call, because they failed for a reason
  // of their own rather than the file's (they would never fit it): the next change must
  // then hold the whole game again.
  bool TakeDropped() { return mDropped.exchange(false); }

  // Runs on the writer's thread before each write begins (tests make a write slow).
  static void SetBeforeWriteForTesting(std::function<void()> hook);

 private:
  void Run();

  const QString mPath;
  std::mutex mMutex;
  std::condition_variable mWake;  // a change, Finish or the end
  std::condition_variable mIdle;  // nothing is being written
  std::vector<Change> mWaiting;   // oldest first
  bool mWriting = false;
  bool mRetrying = false;  // what waits failed once: the next try comes after a pause
  bool mEnding = false;
  std::atomic<bool> mDropped{false};
  std::unique_ptr<SqlConnection> mDB;  // the thread's own
  std::thread mThread;
};
