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

#include "storage/FilePlace.h"
#include "storage/FileReserve.h"
#include "storage/FileWatch.h"
#include "storage/SqlDatabase.h"

// Carries every change of the preferences file to it, on a thread and a connection of
// its own, so that the player never waits for a sync or for another program's lock. What
// waits is written in the order it was put, in one transaction; a batch (changes that
// belong together) is never split. A file that cannot take the changes now (another
// program holds it, the disk is full, it cannot be written, an I/O error) is tried again,
// every change kept, until it takes them. Which file is at the path is FilePlace's to
// tell: another copy of the preferences there is written from then on, as another
// program's change, what it lacks of the program's tables made again; anything else (a
// damaged file among them) is moved aside, and the file made again from what the program
// holds (Remake), as for a file deleted. While nothing waits, the writer sleeps until the
// system tells of a change at the path, so that another program's change is met even when
// the player makes no move; where nothing can be watched, it looks every second. Beside
// the file it keeps room in reserve (FileReserve) for the end, made on its thread once the
// file is open and again whenever room is back, and removed when the thread ends.
class FileWriter {
 public:
  using Change = std::function<void(SqlConnection&)>;
  struct Pending {
    Change change;
    bool keepTheRest = false;  // a change that fails part-way keeps the statements that worked
    // Builds on rows this writer wrote before: left out on a file another program changed,
    // whose copy then brings what the program holds of them whole.
    bool buildsOnOurRows = false;
    // Has SQLite check the whole file first (the close's look for damage the program's
    // writes never touch): a damaged one is moved aside and made again.
    bool checkWhole = false;
    // A look that sends a copy of the file whatever it meets (changedOutside).
    bool bringACopy = false;
  };
  using Batch = std::vector<Pending>;

  // What the writer tells, from its own thread.
  struct Events {
    // Changes have waited longer than a setting waits for the file: said once for each
    // stretch of refusals, which ends when everything is written.
    std::function<void(SqlConnection::Blocker)> waitedLong;
    // After waitedLong, a try refused for another cause than the one last said.
    std::function<void(SqlConnection::Blocker)> causeChanged;
    // After waitedLong, everything that waited is in the file.
    std::function<void()> allWritten;
    // A change that will never fit the file (its statement or its data is wrong).
    std::function<void(int code, const QString& message)> wrong;
    // Another program changed the file, or it refused a change: a copy of it as it is
    // now, with every batch up to upTo in it.
    std::function<void(std::unique_ptr<SqlConnection> copy, uint64_t upTo)> changedOutside;
    // No file of the program's is at the path any more: the writer waits for a Remake.
    std::function<void()> gone;
    // What was at the path was not the program's file: it is at where now.
    std::function<void(FilePlace::What what, const QString& where)> movedAside;
  };

  // Makes what the program's file lacks (a table another program dropped), inside the
  // writer's transaction; false when it cannot.
  using Complete = std::function<bool(SqlConnection&)>;
  // counter: the file's change counter when the program's copy was made of it.
  FileWriter(QString path, quint32 counter, FilePlace::IsOurs isOurs, Complete complete, Events events);
  // Ends the thread; what still waits is left unwritten (Drain first).
  ~FileWriter();
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  // Queues batch after the ones before; returns its number (they count from 1). madeOn:
  // the last batch the copy it was made on holds (none: the file as the writer knows it);
  // made on a copy older than another program's change the writer met, what it builds on
  // the program's rows is left out.
  uint64_t Put(Batch batch, std::optional<uint64_t> madeOn = std::nullopt);
  // Queues a copy of everything the program holds, every batch put before included: a
  // file deleted under the program is made again from it.
  uint64_t Remake(std::unique_ptr<SqlConnection> everything);
  // The number of the last batch the file holds.
  uint64_t Written() const { return mWritten; }
  // Counts the files this writer has written to: another one means another file at the path.
  uint64_t FileGeneration() const { return mGeneration; }
  // The file's change counter after this writer's last commit; none when the file may
  // hold another program's changes that no copy brought.
  std::optional<quint32> CounterAfterLastWrite() const {
    const qint64 counter = mCounter;
    return counter < 0 ? std::nullopt : std::optional<quint32>(static_cast<quint32>(counter));
  }
  bool AllWritten();
  // Why the last try failed; None once a try wrote.
  SqlConnection::Blocker Cause() const { return mCause; }
  // Returns once what waits has been written, or tried once and failed.
  void Finish();
  // Returns true once everything is written. While the file cannot take it, it is tried
  // at once and again, and given up (false) after blockedMs without a write; a write that
  // is making its way is always waited for, however slow the disk. meanwhile runs on the
  // caller's thread between waits (what the writer told may ask for more to write).
  bool Drain(int blockedMs, const std::function<void()>& meanwhile = {});
  // Has the writer look at the file, unless a look is waiting or under way already: a
  // change of another program's it meets comes as a copy (changedOutside). withACopy: a
  // copy comes whatever it meets.
  void Look(bool withACopy);
  // Closes connection on the writer's thread, and gives the memory it held back to the
  // system: the caller does not wait for a copy as large as the file to go, nor for the
  // last descriptor of a file replaced at the path to close.
  void LetGo(std::unique_ptr<SqlConnection> connection);
  // Waits at most max for a look of the writer's own under way to end; whether one did.
  bool WaitForLook(std::chrono::milliseconds max);
  // Ends the thread once the try under way is over; what still waits stays unwritten.
  void Stop();
  // For the end: from now on a try the disk refuses for want of room gives up the room
  // kept in reserve, and is made again at once in it. Playing on, the changes wait.
  void SpendTheReserveAtNeed() { mSpendTheReserve = true; }
  // From now on a check of the whole file still running at the deadline says nothing, and
  // a file that would replace another there is not finished: the end has no more time.
  void SetDeadline(std::optional<std::chrono::steady_clock::time_point> deadline);

  // Runs on the writer's thread before each write begins (tests make a write slow).
  static void SetBeforeWriteForTesting(std::function<void()> hook);
  // Runs on the writer's thread each time it wakes from a sleep (tests count them).
  static void SetWokenForTesting(std::function<void()> hook);

 private:
  struct Queued {
    uint64_t number;
    std::chrono::steady_clock::time_point since;
    Batch batch;
    std::shared_ptr<SqlConnection> remake;
    uint64_t madeOn = UINT64_MAX;
  };
  enum class Outcome { Written, Blocked, NotOurs };
  // One write of what was queued, as the thread's loop counts it.
  struct Try {
    Outcome outcome = Outcome::Blocked;
    std::chrono::steady_clock::time_point start;
    SqlConnection::Blocker blocker = SqlConnection::Blocker::None;
    bool gone = false;
    bool changedSince = false;  // another program's change met after it was written
  };
  // What a try's end has to tell of the stretch of refusals.
  struct Tells {
    bool waitedLong = false;
    bool causeChanged = false;
    bool allWritten = false;
  };
  void Run();
  // Sleeps till the next try is due or the end; false when it looked at the file instead
  // and the loop starts again. Called and left with mMutex held.
  bool WaitForWork(std::unique_lock<std::mutex>& lock);
  // Queues a write of nothing when the file changed since the last write. Called and left
  // with mMutex held, released while it looks.
  void LookForChange(std::unique_lock<std::mutex>& lock);
  // Takes what waits as the next write's list; with mMutex held.
  std::deque<Queued> TakeWaiting();
  // Writes the list; without mMutex.
  Try TryWrite(const std::deque<Queued>& queued);
  // Makes the reserve, or checks it is still there: at the start, after a write that ended
  // refusals (room may be back), and at most once a minute on a write; without mMutex.
  void KeepTheReserve();
  // Tells what the try moved aside, and whether the file is gone; without mMutex.
  void TellMovedAside(bool gone);
  // Counts the try as ended, putting back what it did not write; with mMutex held.
  Tells CountTry(std::deque<Queued>& queued, const Try& tried);
  // Called and left with mMutex held, released while it tells.
  void TellStretch(std::unique_lock<std::mutex>& lock, const Tells& tells, SqlConnection::Blocker blocker);
  // Ends the writer's sleep; from any thread.
  void WakeWriter();
  // Sleeps until ready holds (true), pause ends or, with watch, the file's watch saw a
  // change (false). Called and left with lock held.
  template <typename Ready>
  bool Sleep(std::unique_lock<std::mutex>& lock, std::optional<std::chrono::milliseconds> pause, bool watch,
             Ready ready);
  // Watches what is at the path now, when the watch may have lost it; true when it was
  // set anew, so that what came before it is looked at.
  bool SetWatch();
  // Whether the path holds another file than the one written last, or that one another
  // program's commit since; on the writer's thread.
  bool ChangedSinceLastWrite() const;
  Outcome Write(const std::deque<Queued>& queued, SqlConnection::Blocker& blocker, bool& gone);
  // Connects mDB to the program's file at the path: another copy of it is taken as such,
  // anything else moved aside, and the file made again from remake when none is there.
  // False when it cannot be written now.
  bool AtTheFile(const Queued* remake, SqlConnection::Blocker& blocker, bool& gone);
  // The steps of AtTheFile: what the path holds (a verdict in what, or the writer's own
  // file ready to connect to, or nothing to do now, or another file to look at again);
  // another copy of the program's taken as another program's change; the program's copy
  // asked to make the file again; the file made again, none when another came there.
  enum class Looked { Verdict, OwnFile, NotNow, Again };
  Looked LookAtThePath(std::optional<FilePlace::Id> at, FilePlace::What& what, SqlConnection::Blocker& blocker);
  bool TakeAnotherCopy(std::optional<FilePlace::Id> at, SqlConnection::Blocker& blocker);
  void AskForARemake(FilePlace::What what, std::optional<FilePlace::Id> at, bool& gone);
  std::optional<bool> Remake(FilePlace::What what, std::optional<FilePlace::Id> at, const Queued& remake,
                             SqlConnection::Blocker& blocker);
  bool Connect(SqlConnection::Blocker& blocker);
  // Syncs the folder of a commit or a remake that is in the file but not yet for good;
  // false while it fails.
  bool SyncFolder();
  // The queued batches in one transaction on mDB.
  Outcome Transaction(const std::deque<Queued>& queued, SqlConnection::Blocker& blocker);
  struct Wrong {
    int code;
    QString message;
  };
  // What one transaction has learnt so far, kept over its rounds.
  struct Transacting {
    std::vector<Wrong> wrong;
    std::vector<const Pending*> dropped;  // wrong in themselves: they will never fit
    quint32 counter = 0;
    bool changedOutside = false;
    bool leftOut = false;  // a change left out that the program's copy still holds
    qint64 pagesBefore = 0;
    // The file as this transaction found it, in memory, with the changes it makes on the
    // file made on it too: what the program gets once the commit is in. None when a change
    // went otherwise on it, or it was not needed.
    std::unique_ptr<SqlConnection> copy;
  };
  // End the transaction unwritten: the file is not the program's (what), or it refused.
  Outcome NotOursAfter(SqlConnection& db, FilePlace::What what);
  Outcome BlockedAfter(SqlConnection& db, SqlConnection::Blocker& blocker);
  // Begins the transaction and, in its first round, judges a change another program made;
  // an outcome when the transaction ends there.
  std::optional<Outcome> BeginAndJudge(SqlConnection& db, const std::deque<Queued>& queued, bool first,
                                       Transacting& t, SqlConnection::Blocker& blocker);
  // Runs the queued changes; again when a wrong one ended the transaction and the round
  // starts anew; an outcome when the transaction ends there.
  std::optional<Outcome> RunQueued(SqlConnection& db, const std::deque<Queued>& queued, Transacting& t,
                                   bool& again, SqlConnection::Blocker& blocker);
  // Commits, then counts what the file holds now and tells what the program's copy lacks.
  Outcome CommitAndCount(SqlConnection& db, const std::deque<Queued>& queued, Transacting& t,
                         SqlConnection::Blocker& blocker);

  const FilePlace mPlace;
  const Complete mComplete;
  const Events mEvents;
  std::mutex mMutex;
  std::condition_variable mWake;  // a batch, a hurry or the end, where mWatch cannot wake
  std::condition_variable mIdle;  // a write ended
  std::deque<Queued> mWaiting;    // oldest first
  std::vector<std::unique_ptr<SqlConnection>> mToLetGo;  // closed on the writer's thread
  uint64_t mLastNumber = 0;
  std::atomic<uint64_t> mWritten{0};
  std::atomic<qint64> mCounter{-1};
  std::atomic<uint64_t> mGeneration{0};
  bool mWriting = false;
  bool mWritingLooks = false;  // what is written holds only looks
  // The write after which a copy of the file with another program's change in it went to
  // the program; on the writer's thread.
  uint64_t mOutsideAt = 0;
  bool mRetrying = false;  // the last try failed: the next comes after a pause
  bool mHurry = false;     // try again at once
  uint64_t mTries = 0;     // writes ended, written or not
  bool mEnding = false;
  bool mToldWaiting = false;
  SqlConnection::Blocker mToldCause = SqlConnection::Blocker::None;
  std::atomic<SqlConnection::Blocker> mCause{SqlConnection::Blocker::None};
  std::optional<std::chrono::steady_clock::time_point> mBlockedSince;  // the first failed try of these
  // The writer's own, on its thread.
  std::unique_ptr<SqlConnection> mDB;
  std::optional<FilePlace::Id> mFileId;  // of the file mDB writes
  // The batches the file holds already: made again with them, or committed while its
  // folder's sync, which makes the commit outlive a power cut, still waits.
  uint64_t mInFileUpTo = 0;
  bool mFolderUnsynced = false;
  std::optional<FilePlace::What> mForeign;  // the file mDB wrote turned out not to be ours
  std::vector<std::pair<FilePlace::What, QString>> mMovedAside;  // not told yet
  bool mAskedToRemake = false;
  bool mJustMade = false;  // the file mDB writes was made by this writer, and not yet written since
  std::optional<std::chrono::steady_clock::time_point> Deadline() const;
  mutable std::mutex mDeadlineMutex;
  std::optional<std::chrono::steady_clock::time_point> mDeadline;
  // The writer's sleep, woken by the callers and by the system (on its thread but Wake).
  const QString mWatchedPath;  // as given: a link there may be replaced, not only its file
  FileWatch mWatch;
  std::optional<FilePlace::Id> mWatchedId;  // the file mDB wrote when the watch was set
  // The room kept for the end, on the writer's thread but mSpendTheReserve.
  FileReserve mReserve;
  std::atomic<bool> mSpendTheReserve{false};
  bool mReserveDue = true;  // a write was refused since it was looked at
  std::chrono::steady_clock::time_point mReserveLookedAt;
  // Another program's change met after a look of the writer's own: looked at again after
  // a pause, not at once, so that a file that always seems changed costs no busy loop.
  bool mLookSoon = false;
  std::thread mThread;
};
