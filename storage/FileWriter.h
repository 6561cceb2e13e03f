#pragma once
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "storage/SqlDatabase.h"

// Carries every change of the preferences file to it, on a thread and a connection of
// its own, so that the player never waits for a sync or for another program's lock. What
// waits is written in the order it was put, in one transaction; a batch (changes that
// belong together) is never split. A file that cannot take the changes now (another
// program holds it, the disk is full, it cannot be written, an I/O error) is tried again,
// every change kept, until it takes them. A file replaced at its path is written from
// then on; a file deleted is made again from what the program holds (Remake).
class FileWriter {
 public:
  using Change = std::function<void(SqlConnection&)>;
  struct Pending {
    Change change;
    bool keepTheRest = false;  // a change that fails part-way keeps the statements that worked
    // Builds on rows this writer wrote before: left out on a file another program changed,
    // whose copy then brings what the program holds of them whole.
    bool buildsOnOurRows = false;
  };
  using Batch = std::vector<Pending>;

  // What the writer tells, from its own thread.
  struct Events {
    // Changes have waited longer than a setting waits for the file: said once a run.
    std::function<void(SqlConnection::Blocker)> waitedLong;
    // A change that will never fit the file (its statement or its data is wrong).
    std::function<void(int code, const QString& message)> wrong;
    // Another program changed the file, or it refused a change: a copy of it as it is
    // now, with every batch up to upTo in it.
    std::function<void(std::unique_ptr<SqlConnection> copy, uint64_t upTo)> changedOutside;
    // No file is at the path any more: the writer waits for a Remake.
    std::function<void()> gone;
  };

  // Opens the file's header for its change counter, which counts as the program's copy's.
  FileWriter(QString path, Events events);
  // Ends the thread; what still waits is left unwritten (Drain first).
  ~FileWriter();
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  // Queues batch after the ones before; returns its number (they count from 1).
  uint64_t Put(Batch batch);
  // Queues a copy of everything the program holds, every batch put before included: a
  // file deleted under the program is made again from it.
  uint64_t Remake(std::unique_ptr<SqlConnection> everything);
  // The number of the last batch the file holds.
  uint64_t Written() const { return mWritten; }
  // The file's change counter as it is now, read without a lock.
  quint32 ChangeCounter() const;
  // Counts the files this writer has written to: another one means another file at the path.
  uint64_t FileGeneration() const { return mGeneration; }
  // The file's change counter after this writer's last commit; none when the file may
  // hold another program's changes that no copy brought.
  std::optional<quint32> CounterAfterLastWrite() const {
    const qint64 counter = mCounter;
    return counter < 0 ? std::nullopt : std::optional<quint32>(static_cast<quint32>(counter));
  }
  bool AllWritten();
  // Returns once what waits has been written, or tried once and failed.
  void Finish();
  // Returns true once everything is written. While the file cannot take it, it is tried
  // at once and again, and given up (false) after blockedMs without a write; a write that
  // is making its way is always waited for, however slow the disk.
  bool Drain(int blockedMs);
  // Ends the thread once the try under way is over; what still waits stays unwritten.
  void Stop();

  // Runs on the writer's thread before each write begins (tests make a write slow).
  static void SetBeforeWriteForTesting(std::function<void()> hook);

 private:
  struct Queued {
    uint64_t number;
    std::chrono::steady_clock::time_point since;
    Batch batch;
    std::shared_ptr<SqlConnection> remake;
  };
  enum class Outcome { Written, Blocked };
  // Where a file is: its device and inode.
  struct FileId {
    quint64 device = 0, inode = 0;
    bool operator==(const FileId&) const = default;
  };
  // The file now at path; none when there is none.
  static std::optional<FileId> IdOf(const QString& path);
  void Run();
  Outcome Write(const std::deque<Queued>& queued, SqlConnection::Blocker& blocker, bool& gone);
  // Makes the file again at the path from everything; false when it cannot be made now.
  // A file another program put there meanwhile stays, and replaced says so.
  bool MakeAgain(SqlConnection& everything, bool& replaced);
  // The header of the file now at the path, for its counter.
  void OpenHeader();

  const QString mPath;
  const Events mEvents;
  std::mutex mMutex;
  std::condition_variable mWake;  // a batch, a hurry or the end
  std::condition_variable mIdle;  // a write ended
  std::deque<Queued> mWaiting;    // oldest first
  uint64_t mLastNumber = 0;
  std::atomic<uint64_t> mWritten{0};
  std::atomic<qint64> mCounter{-1};
  std::atomic<int> mHeaderFd{-1};
  std::vector<int> mOldHeaderFds;  // closed only at the end: a reader may still use one
  std::atomic<uint64_t> mGeneration{0};
  bool mWriting = false;
  bool mRetrying = false;  // the last try failed: the next comes after a pause
  bool mHurry = false;     // try again at once
  uint64_t mTries = 0;     // writes ended, written or not
  bool mEnding = false;
  bool mToldWaiting = false;
  std::optional<std::chrono::steady_clock::time_point> mBlockedSince;  // the first failed try of these
  // The writer's own, on its thread.
  std::unique_ptr<SqlConnection> mDB;
  std::optional<FileId> mFileId;  // of the file mDB writes
  uint64_t mRemadeUpTo = 0;       // the batches the file made again holds
  bool mAskedToRemake = false;
  std::thread mThread;
};
