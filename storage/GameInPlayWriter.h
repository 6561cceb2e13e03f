#pragma once
#include <QString>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class SqlConnection;

// Writes the game in play to the preferences file on a thread and a connection of its
// own, so that the player never waits for the disk however slow its syncs are. Only the
// latest request matters: it replaces one not yet written, and a write that failed (the
// file held by another program, say) is tried again while nothing newer has come.
class GameInPlayWriter {
 public:
  using Change = std::function<void(SqlConnection&)>;

  explicit GameInPlayWriter(QString path);
  // Writes what still waits, then ends the thread.
  ~GameInPlayWriter();
  GameInPlayWriter(const GameInPlayWriter&) = delete;
  GameInPlayWriter& operator=(const GameInPlayWriter&) = delete;

  // Runs change in a transaction of its own, soon.
  void Put(Change change);
  // Takes back what waits (null when nothing does) and returns once nothing is being
  // written, so that what the caller writes next lands after everything this writer wrote.
  Change Take();
  // Returns once what waits has been written, or tried once and failed.
  void Finish();

 private:
  void Run();

  const QString mPath;
  std::mutex mMutex;
  std::condition_variable mWake;  // a change, Finish or the end
  std::condition_variable mIdle;  // nothing waits and nothing is being written
  Change mWaiting;
  bool mWriting = false;
  bool mRetrying = false;  // what waits failed once: the next try comes after a pause
  bool mCancelled = false;  // taken back: what is being written must not return should it fail
  bool mEnding = false;
  std::unique_ptr<SqlConnection> mDB;  // the thread's own
  std::thread mThread;
};
