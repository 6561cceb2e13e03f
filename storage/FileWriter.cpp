#include "storage/FileWriter.h"

#include <QFileInfo>
#include <malloc.h>
#include <sqlite3.h>

#include <algorithm>
#include <utility>

#include "platform/StopSignals.h"

namespace {
// How long one try waits for another program's lock, and the pause before the next: a
// change lands within a second of the file letting go.
constexpr int kTryWaitMs = 250;
constexpr auto kRetryPause = std::chrono::milliseconds(250);
// A file that refuses for longer is asked less often: it still gets everything within
// a second or so of taking changes again.
constexpr auto kLongRetryPause = std::chrono::milliseconds(1000);
// What a setting waited for the file before it was told.
constexpr auto kTellAfter = std::chrono::seconds(2);
// How often the file is looked at while nothing waits and nothing can be watched: a copy
// put back is met within it.
constexpr auto kWatchPause = std::chrono::seconds(1);
// How often a write looks whether the reserve is still there, or can be made now.
constexpr auto kReservePause = std::chrono::minutes(1);

std::mutex gHookMutex;
std::function<void()> gBeforeWrite;
std::function<void()> gWoken;

// What the writer's own look at the file queues: nothing of the player's waits in it, so
// a file that refuses it tells nobody, and an end never waits for it.
template <typename Queued>
bool IsLook(const Queued& q) {
  return !q.remake && std::all_of(q.batch.begin(), q.batch.end(),
                                  [](const FileWriter::Pending& p) { return !p.change && !p.checkWhole; });
}

template <typename Queue>
bool OnlyLooks(const Queue& queue) {
  return std::all_of(queue.begin(), queue.end(), [](const auto& q) { return IsLook(q); });
}

template <typename Queue>
bool AsksForACopy(const Queue& queue) {
  return std::any_of(queue.begin(), queue.end(), [](const auto& q) {
    return std::any_of(q.batch.begin(), q.batch.end(), [](const FileWriter::Pending& p) { return p.bringACopy; });
  });
}

}  // namespace

FileWriter::FileWriter(QString path, quint32 counter, FilePlace::IsOurs isOurs, Complete complete, Events events)
    : mPlace(path, std::move(isOurs)),
      mComplete(std::move(complete)),
      mEvents(std::move(events)),
      mWatchedPath(std::move(path)) {
  mFileId = mPlace.IdNow();
  mCounter = counter;
  // Started last: everything above is the thread's from now on.
  mThread = std::thread([this] { Run(); });
}

FileWriter::~FileWriter() { Stop(); }

void FileWriter::Stop() {
  if (!mThread.joinable()) return;
  {
    std::lock_guard lock(mMutex);
    mEnding = true;
  }
  WakeWriter();
  mThread.join();
}

void FileWriter::WakeWriter() {
  if (mWatch.CanWake())
    mWatch.Wake();
  else
    mWake.notify_all();
}

void FileWriter::SetBeforeWriteForTesting(std::function<void()> hook) {
  std::lock_guard lock(gHookMutex);
  gBeforeWrite = std::move(hook);
}

void FileWriter::SetWokenForTesting(std::function<void()> hook) {
  std::lock_guard lock(gHookMutex);
  gWoken = std::move(hook);
}

uint64_t FileWriter::Put(Batch batch, std::optional<uint64_t> madeOn) {
  uint64_t number;
  {
    std::lock_guard lock(mMutex);
    number = ++mLastNumber;
    mWaiting.push_back(
        {number, std::chrono::steady_clock::now(), std::move(batch), nullptr, madeOn.value_or(UINT64_MAX)});
  }
  WakeWriter();
  return number;
}

uint64_t FileWriter::Remake(std::unique_ptr<SqlConnection> everything) {
  uint64_t number;
  {
    std::lock_guard lock(mMutex);
    number = ++mLastNumber;
    mWaiting.push_back({number, std::chrono::steady_clock::now(), {}, std::move(everything)});
    mHurry = true;
  }
  WakeWriter();
  return number;
}

bool FileWriter::AllWritten() {
  std::lock_guard lock(mMutex);
  // A look under way carries nothing of the player's: a reader may take the file as it is.
  return OnlyLooks(mWaiting) && (!mWriting || mWritingLooks);
}

void FileWriter::Look(bool withACopy) {
  {
    std::lock_guard lock(mMutex);
    for (Queued& q : mWaiting) {
      if (!IsLook(q)) continue;
      if (withACopy) {
        if (q.batch.empty()) q.batch.emplace_back();
        q.batch.front().bringACopy = true;
      }
      return;
    }
    // The look under way sends what it meets, but a copy only when the file changed.
    if (mWriting && mWritingLooks && !withACopy) return;
    Pending look;
    look.bringACopy = withACopy;
    mWaiting.push_back({++mLastNumber, std::chrono::steady_clock::now(), {look}, nullptr});
  }
  WakeWriter();
}

void FileWriter::LetGo(std::unique_ptr<SqlConnection> connection) {
  if (!connection) return;
  {
    std::lock_guard lock(mMutex);
    mToLetGo.push_back(std::move(connection));
  }
  WakeWriter();
}

bool FileWriter::WaitForLook(std::chrono::milliseconds max) {
  std::unique_lock lock(mMutex);
  if (!mWriting || !mWritingLooks) return false;
  return mIdle.wait_for(lock, max, [this] { return !mWriting; });
}

void FileWriter::Finish() {
  std::unique_lock lock(mMutex);
  if (mWaiting.empty() && !mWriting) return;
  const uint64_t tries = mTries + (mWriting ? 1 : 0);
  mHurry = true;
  WakeWriter();
  // The write under way, and one more that takes what waits now.
  mIdle.wait(lock, [&] { return (mWaiting.empty() && !mWriting) || mTries > tries; });
}

bool FileWriter::Drain(int blockedMs, const std::function<void()>& meanwhile) {
  std::unique_lock lock(mMutex);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(blockedMs);
  uint64_t written = mWritten;
  for (;;) {
    if (OnlyLooks(mWaiting) && (!mWriting || mWritingLooks)) return true;
    mHurry = true;
    WakeWriter();
    mIdle.wait_for(lock, kRetryPause);
    if (meanwhile) {
      lock.unlock();
      meanwhile();
      lock.lock();
    }
    if (mWritten != written) {
      // It goes on: the time it may be blocked starts again.
      written = mWritten;
      deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(blockedMs);
    }
    // A file that keeps refusing is given up, even while one more try waits for it.
    if (mRetrying && std::chrono::steady_clock::now() >= deadline) return false;
  }
}

template <typename Ready>
bool FileWriter::Sleep(std::unique_lock<std::mutex>& lock, std::optional<std::chrono::milliseconds> pause,
                       bool watch, Ready ready) {
  auto woken = [] {
    std::function<void()> hook;
    {
      std::lock_guard hookLock(gHookMutex);
      hook = gWoken;
    }
    if (hook) hook();
  };
  const auto until = std::chrono::steady_clock::now() + pause.value_or(std::chrono::milliseconds(0));
  while (!ready()) {
    if (!mWatch.CanWake()) {
      const bool timedOut = pause ? mWake.wait_until(lock, until) == std::cv_status::timeout : (mWake.wait(lock), false);
      woken();
      if (timedOut) return ready();
      continue;
    }
    int ms = -1;
    if (pause) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      ms = int(left.count());
    }
    lock.unlock();
    const FileWatch::Woke woke = mWatch.Sleep(ms, watch);
    woken();
    lock.lock();
    if (woke == FileWatch::Woke::Seen) return ready();
  }
  return true;
}

bool FileWriter::SetWatch() {
  if (mWatch.Watching() && mWatchedId == mFileId) return false;
  mWatchedId = mFileId;
  return mWatch.Set(mWatchedPath, mPlace.Target());
}

void FileWriter::Run() {
  KeepTheReserve();
  std::unique_lock lock(mMutex);
  for (;;) {
    if (!WaitForWork(lock)) continue;
    if (!mToLetGo.empty()) {
      std::vector<std::unique_ptr<SqlConnection>> old = std::move(mToLetGo);
      mToLetGo.clear();
      lock.unlock();
      old.clear();
      // Freed pages stay with the process until they are handed back.
      ::malloc_trim(0);
      lock.lock();
    }
    if (mEnding) break;
    if (mWaiting.empty()) {
      mHurry = false;
      continue;
    }
    std::deque<Queued> queued = TakeWaiting();
    lock.unlock();

    const Try tried = TryWrite(queued);
    // Told before the write counts as ended: whoever waits for it hears of what it moved.
    TellMovedAside(tried.gone);

    lock.lock();
    const Tells tells = CountTry(queued, tried);
    mIdle.notify_all();
    TellStretch(lock, tells, tried.blocker);
  }
  lock.unlock();
  mDB.reset();
  // The end is over: nothing more may need the room.
  mReserve.GiveUp();
}

void FileWriter::KeepTheReserve() {
  mReserveDue = false;
  mReserveLookedAt = std::chrono::steady_clock::now();
  if (!mSpendTheReserve) mReserve.Keep(mPlace.Target());
}

bool FileWriter::WaitForWork(std::unique_lock<std::mutex>& lock) {
  if (mRetrying && !mHurry) {
    const bool refusedLong = mBlockedSince && std::chrono::steady_clock::now() - *mBlockedSince >= kTellAfter;
    // The next try meets whatever the watch would tell.
    Sleep(lock, refusedLong ? kLongRetryPause : kRetryPause, false, [this] { return mEnding || mHurry; });
  } else if (!mEnding && mWaiting.empty()) {
    lock.unlock();
    const bool setAnew = SetWatch();
    lock.lock();
    // Asleep till the system tells of a change; without a watch, looked at every second.
    const std::optional<std::chrono::milliseconds> pause =
        mWatch.Watching() && !mLookSoon ? std::nullopt : std::optional<std::chrono::milliseconds>(kWatchPause);
    if (setAnew || !Sleep(lock, pause, true, [this] { return mEnding || !mWaiting.empty() || !mToLetGo.empty(); })) {
      LookForChange(lock);
      return false;
    }
  }
  return true;
}

void FileWriter::LookForChange(std::unique_lock<std::mutex>& lock) {
  // Nothing waits: a file put back, replaced or changed by another program meanwhile gets
  // a write of nothing, which takes the change as any other.
  mLookSoon = false;
  lock.unlock();
  const bool changed = ChangedSinceLastWrite();
  lock.lock();
  if (changed && mWaiting.empty() && !mEnding)
    mWaiting.push_back({++mLastNumber, std::chrono::steady_clock::now(), {}, nullptr});
}

std::deque<FileWriter::Queued> FileWriter::TakeWaiting() {
  mHurry = false;
  mWriting = true;
  // Batches put meanwhile wait for the next transaction: this one's list is fixed.
  std::deque<Queued> queued = std::move(mWaiting);
  mWaiting.clear();
  mWritingLooks = OnlyLooks(queued);
  return queued;
}

FileWriter::Try FileWriter::TryWrite(const std::deque<Queued>& queued) {
  std::function<void()> hook;
  {
    std::lock_guard hookLock(gHookMutex);
    hook = gBeforeWrite;
  }
  if (hook) hook();
  Try tried;
  tried.start = std::chrono::steady_clock::now();
  auto write = [&] {
    tried.outcome = Write(queued, tried.blocker, tried.gone);
    // A disk without room fails reads and opens of its own beside the writes: the player
    // is told what is wrong with it, not that the file cannot be written.
    if (tried.outcome == Outcome::Blocked &&
        (tried.blocker == SqlConnection::Blocker::CannotWrite || tried.blocker == SqlConnection::Blocker::IoError) &&
        FilePlace::NoRoomFor(mPlace.Target()))
      tried.blocker = SqlConnection::Blocker::DiskFull;
  };
  write();
  // At the end, what waits for room lands in the room kept for it.
  if (tried.outcome == Outcome::Blocked && tried.blocker == SqlConnection::Blocker::DiskFull && mSpendTheReserve &&
      mReserve.GiveUp())
    write();
  // Looked at only on a write, before its news is dropped: the reserve's own entry in the
  // folder wakes nobody. A write that goes through after refusals may find room back.
  if (tried.outcome != Outcome::Written)
    mReserveDue = true;
  else if (mReserveDue || tried.start - mReserveLookedAt >= kReservePause)
    KeepTheReserve();
  // The write's own changes are among what the system told: forgotten without a wake,
  // and one look meets another program's change made meanwhile.
  mWatch.Drop();
  tried.changedSince = tried.outcome == Outcome::Written && ChangedSinceLastWrite();
  return tried;
}

void FileWriter::TellMovedAside(bool gone) {
  std::vector<std::pair<FilePlace::What, QString>> movedAside = std::move(mMovedAside);
  mMovedAside.clear();
  if (mEvents.movedAside)
    for (const auto& [what, where] : movedAside) mEvents.movedAside(what, where);
  if (gone && mEvents.gone) mEvents.gone();
}

FileWriter::Tells FileWriter::CountTry(std::deque<Queued>& queued, const Try& tried) {
  Tells tells;
  mWriting = false;
  ++mTries;
  if (tried.outcome == Outcome::Written) {
    mWritten = queued.back().number;
    mRetrying = false;
    mBlockedSince.reset();
    mCause = SqlConnection::Blocker::None;
    // A stretch told ends once nothing waits: the next refusals are a new one.
    if (mToldWaiting && mWaiting.empty()) {
      mToldWaiting = false;
      tells.allWritten = true;
    }
  } else {
    for (auto it = queued.rbegin(); it != queued.rend(); ++it) mWaiting.push_front(std::move(*it));
    mRetrying = true;
    // Told once the file has refused for a while, from the first try it refused, not
    // from when a change came: one that waited behind a slow write was not refused.
    const auto now = std::chrono::steady_clock::now();
    if (!mBlockedSince) mBlockedSince = tried.start;
    if (!mToldWaiting && now - *mBlockedSince >= kTellAfter && !OnlyLooks(mWaiting))
      tells.waitedLong = mToldWaiting = true;
    else if (mToldWaiting && tried.blocker != mToldCause)
      tells.causeChanged = true;
    if (tells.waitedLong || tells.causeChanged) mToldCause = tried.blocker;
    mCause = tried.blocker;
  }
  if (tried.changedSince && mWaiting.empty()) {
    // After a write of the player's at once; after a look, which may keep seeing a
    // change it cannot take, once a pause is over.
    if (OnlyLooks(queued))
      mLookSoon = true;
    else
      mWaiting.push_back({++mLastNumber, std::chrono::steady_clock::now(), {}, nullptr});
  }
  return tells;
}

void FileWriter::TellStretch(std::unique_lock<std::mutex>& lock, const Tells& tells,
                             SqlConnection::Blocker blocker) {
  if (!tells.waitedLong && !tells.causeChanged && !tells.allWritten) return;
  lock.unlock();
  if (tells.waitedLong && mEvents.waitedLong) mEvents.waitedLong(blocker);
  if (tells.causeChanged && mEvents.causeChanged) mEvents.causeChanged(blocker);
  if (tells.allWritten && mEvents.allWritten) mEvents.allWritten();
  lock.lock();
}

bool FileWriter::ChangedSinceLastWrite() const {
  if (mPlace.IdNow() != mFileId) return true;
  const qint64 counter = mCounter;
  return mDB && mDB->IsOpen() && counter >= 0 && qint64(mDB->ChangeCounter()) != counter;
}

bool FileWriter::Connect(SqlConnection::Blocker& blocker) {
  // A file the system let this connection only read stays so for it: a new one may write.
  if (mDB && mDB->IsOpen() && mDB->IsReadOnly()) mDB.reset();
  if (mDB && mDB->IsOpen()) return true;
  mDB = std::make_unique<SqlConnection>();
  if (!mDB->Connect(mPlace.Target())) {
    const auto cause = mDB->BlockedBy();
    if (cause != SqlConnection::Blocker::None) blocker = cause;
    mDB.reset();
    return false;
  }
  return true;
}

bool FileWriter::AtTheFile(const Queued* remake, SqlConnection::Blocker& blocker, bool& gone) {
  // A file made again may meet another program's at the path: that one is looked at next.
  for (int look = 0; look < 3; ++look) {
    const std::optional<FilePlace::Id> at = mPlace.IdNow();
    FilePlace::What what = FilePlace::What::Unknown;
    switch (LookAtThePath(at, what, blocker)) {
      case Looked::OwnFile: return Connect(blocker);
      case Looked::NotNow: return false;
      case Looked::Again: continue;
      case Looked::Verdict: break;
    }
    if (what == FilePlace::What::Unknown) return false;
    mDB.reset();
    if (what == FilePlace::What::Ours) return TakeAnotherCopy(at, blocker);
    if (!remake) {
      AskForARemake(what, at, gone);
      return false;
    }
    if (const std::optional<bool> made = Remake(what, at, *remake, blocker)) return *made;
  }
  return false;
}

FileWriter::Looked FileWriter::LookAtThePath(std::optional<FilePlace::Id> at, FilePlace::What& what,
                                             SqlConnection::Blocker& blocker) {
  using What = FilePlace::What;
  // A verdict on the file written last holds only while the path still holds it.
  const std::optional<What> foreign = mForeign;
  if (foreign && at && mFileId && *at == *mFileId) {
    what = *foreign;
    if (what == What::Damaged && mJustMade) {
      // The file this writer has just made, judged damaged, speaks of the disk, not of
      // the file: it stays, and is tried again.
      mForeign.reset();
      blocker = SqlConnection::Blocker::IoError;
      return Looked::NotNow;
    }
    return Looked::Verdict;
  }
  mForeign.reset();
  if (!at) {
    what = What::Missing;
    return Looked::Verdict;
  }
  if (mFileId && *at == *mFileId) {
    // What something else left beside the file is met before a connection reads it.
    const FilePlace::Companions met = mPlace.MeetCompanions(&what);
    if (met == FilePlace::Companions::Unjudged) return Looked::NotNow;
    return met == FilePlace::Companions::JournalOfItsOwn ? Looked::Verdict : Looked::OwnFile;
  }
  // Its pages are checked in the copy the transaction that takes it makes of it: the file
  // is read once.
  what = mPlace.Examine(Deadline(), false);
  // Another came while it was looked at: that one is looked at.
  return mPlace.IdNow() != at ? Looked::Again : Looked::Verdict;
}

bool FileWriter::TakeAnotherCopy(std::optional<FilePlace::Id> at, SqlConnection::Blocker& blocker) {
  // Another copy of the preferences: another program's change, taken as such.
  mAskedToRemake = false;
  mFileId = at;
  mCounter = -1;
  ++mGeneration;
  return Connect(blocker);
}

void FileWriter::AskForARemake(FilePlace::What what, std::optional<FilePlace::Id> at, bool& gone) {
  // The program's copy holds everything: the file is made again from it. Till then what
  // is there stays, the verdict on it kept.
  if (what != FilePlace::What::Missing) {
    mFileId = at;
    mForeign = what;
  }
  if (!mAskedToRemake) gone = mAskedToRemake = true;
}

std::optional<bool> FileWriter::Remake(FilePlace::What what, std::optional<FilePlace::Id> at, const Queued& remake,
                                       SqlConnection::Blocker& blocker) {
  FilePlace::Made made;
  if (what == FilePlace::What::Missing) {
    made = mPlace.MakeFrom(*remake.remake);
  } else {
    // Built whole beside it before it goes: a cut leaves either of the two at the path.
    QString aside;
    made = mPlace.Replace(what, at, *remake.remake, Deadline(), aside);
    if (!aside.isEmpty()) {
      mMovedAside.emplace_back(what, aside);
      mForeign.reset();
      mFileId.reset();
      ++mGeneration;
    }
  }
  if (made == FilePlace::Made::Failed) return false;
  if (made == FilePlace::Made::Taken) return std::nullopt;
  // Its entry outlives a power cut only once the folder is synced: till then nothing
  // written to it counts.
  if (made == FilePlace::Made::MadeNotSynced) mFolderUnsynced = true;
  // The program's own file again, with every batch up to the remake in it.
  mAskedToRemake = false;
  mJustMade = true;
  mInFileUpTo = std::max(mInFileUpTo, remake.number);
  mFileId = mPlace.IdNow();
  ++mGeneration;
  if (!Connect(blocker)) {
    mCounter = -1;
    return false;
  }
  mCounter = mDB->ChangeCounter();
  return true;
}

FileWriter::Outcome FileWriter::Write(const std::deque<Queued>& queued, SqlConnection::Blocker& blocker,
                                      bool& gone) {
  blocker = SqlConnection::Blocker::CannotWrite;
  // A commit already in the file outlives a power cut only once its folder is synced.
  if (mFolderUnsynced && !SyncFolder()) return Outcome::Blocked;
  const Queued* remake = nullptr;
  for (const Queued& q : queued)
    if (q.remake && q.number > mInFileUpTo) remake = &q;
  // Nothing goes to a file that is not the program's, or that nobody will read again.
  for (int round = 0; round < 3; ++round) {
    if (!AtTheFile(remake, blocker, gone)) return Outcome::Blocked;
    const Outcome outcome = Transaction(queued, blocker);
    if (outcome == Outcome::NotOurs) continue;
    if (outcome == Outcome::Written && mFolderUnsynced) {
      // In the file, but not yet for good: never written twice, and counted once the
      // folder's sync worked.
      mInFileUpTo = std::max(mInFileUpTo, queued.back().number);
      if (!SyncFolder()) return Outcome::Blocked;
    }
    return outcome;
  }
  return Outcome::Blocked;
}

bool FileWriter::SyncFolder() {
  const QString target = mPlace.Target();
  // A folder gone took the file with it: the file is made again from the program's copy,
  // and nothing is left to make last.
  if (FilePlace::SyncFolderOf(target) || !QFileInfo(QFileInfo(target).absolutePath()).isDir())
    mFolderUnsynced = false;
  return !mFolderUnsynced;
}

FileWriter::Outcome FileWriter::Transaction(const std::deque<Queued>& queued, SqlConnection::Blocker& blocker) {
  SqlConnection& db = *mDB;
  db.ClearError();
  db.SetBusyTimeout(kTryWaitMs);
  Transacting t;
  for (bool again = true, first = true; again; first = false) {
    again = false;
    t.leftOut = false;
    if (const std::optional<Outcome> ended = BeginAndJudge(db, queued, first, t, blocker)) return *ended;
    if (const std::optional<Outcome> ended = RunQueued(db, queued, t, again, blocker)) return *ended;
  }
  return CommitAndCount(db, queued, t, blocker);
}

FileWriter::Outcome FileWriter::NotOursAfter(SqlConnection& db, FilePlace::What what) {
  db.Rollback();
  db.ClearError();
  mForeign = what;
  return Outcome::NotOurs;
}

FileWriter::Outcome FileWriter::BlockedAfter(SqlConnection& db, SqlConnection::Blocker& blocker) {
  const SqlConnection::Failure failure = db.Failed();
  if (failure == SqlConnection::Failure::Damaged || failure == SqlConnection::Failure::NotADatabase) {
    // A statement found the file damaged: SQLite's own check, on a connection of its
    // own, says whether it is, and it is then never written into again.
    db.Rollback();
    db.ClearError();
    const FilePlace::What what = mPlace.Examine(Deadline());
    if (what != FilePlace::What::Ours && what != FilePlace::What::Unknown && what != FilePlace::What::Missing)
      return NotOursAfter(db, what);
    blocker = SqlConnection::Blocker::IoError;
    return Outcome::Blocked;
  }
  const auto cause = db.BlockedBy();
  if (cause != SqlConnection::Blocker::None) blocker = cause;
  db.Rollback();
  db.ClearError();
  return Outcome::Blocked;
}

std::optional<FileWriter::Outcome> FileWriter::BeginAndJudge(SqlConnection& db, const std::deque<Queued>& queued,
                                                             bool first, Transacting& t,
                                                             SqlConnection::Blocker& blocker) {
  auto begin = [&]() -> std::optional<Outcome> {
    if (db.BeginExclusive()) return std::nullopt;
    if (db.Failed() == SqlConnection::Failure::NotADatabase) return NotOursAfter(db, FilePlace::What::NotADatabase);
    return BlockedAfter(db, blocker);
  };
  if (const std::optional<Outcome> ended = begin()) return *ended;
  // Nobody else can commit before this transaction ends: its own commit is the next
  // count, and a count other than the one after this writer's last is another program's.
  t.counter = db.ChangeCounter();
  t.changedOutside = mCounter != qint64(t.counter);
  if (first && (t.changedOutside || AsksForACopy(queued))) {
    // The program gets a copy: made first, since none can be made from inside a
    // transaction, which begins again. It counts when nobody committed in between.
    db.Rollback();
    t.copy = std::make_unique<SqlConnection>();
    const bool copied = t.copy->OpenCopyOf(db);
    db.ClearError();
    if (const std::optional<Outcome> ended = begin()) return *ended;
    const quint32 counter = db.ChangeCounter();
    if (!copied || counter != t.counter) t.copy.reset();
    t.counter = counter;
    t.changedOutside = mCounter != qint64(t.counter);
  }
  if (t.changedOutside && first) {
    // Changed by another program: still the program's file, or something else now. The
    // copy is judged in memory, so that the file is read once; what it does not find the
    // program's is judged on the file itself, whose second read from the disk tells a
    // damaged file from a read that went wrong once.
    if (t.copy && mPlace.ExamineWithin(*t.copy, Deadline()) != FilePlace::What::Ours) t.copy.reset();
    if (!t.copy) {
      const FilePlace::What what = mPlace.ExamineWithin(db, Deadline());
      if (what == FilePlace::What::Unknown) return BlockedAfter(db, blocker);
      if (what != FilePlace::What::Ours) return NotOursAfter(db, what);
    }
    // A table it dropped (or a copy put back without one) is made again, empty: the
    // drop is that program's change, and what the program writes after it lands.
    if (mComplete && !mComplete(db)) return BlockedAfter(db, blocker);
    if (mComplete && t.copy && !RunChange(*t.copy, [this](SqlConnection& copy) { mComplete(copy); }, false))
      t.copy.reset();
  } else if (first) {
    const bool check = std::any_of(queued.begin(), queued.end(), [](const Queued& q) {
      return std::any_of(q.batch.begin(), q.batch.end(), [](const Pending& p) { return p.checkWhole; });
    });
    if (check && db.Check(Deadline()) == SqlConnection::Soundness::Damaged)
      return NotOursAfter(db, FilePlace::What::Damaged);
    db.ClearError();
  }
  return std::nullopt;
}

std::optional<FileWriter::Outcome> FileWriter::RunQueued(SqlConnection& db, const std::deque<Queued>& queued,
                                                         Transacting& t, bool& again,
                                                         SqlConnection::Blocker& blocker) {
  t.pagesBefore = db.PagesWritten();
  for (const Queued& q : queued) {
    if (q.remake || q.number <= mInFileUpTo) continue;
    // Made before the program had another program's change: its rows may not be there.
    const bool madeBefore = q.madeOn < mOutsideAt;
    for (const Pending& p : q.batch) {
      if (p.change && p.buildsOnOurRows && madeBefore && !t.changedOutside) t.leftOut = true;
      if (!p.change || ((t.changedOutside || madeBefore) && p.buildsOnOurRows)) continue;
      if (std::find(t.dropped.begin(), t.dropped.end(), &p) != t.dropped.end()) continue;
      if (!RunChangeWithin(db, p.change, p.keepTheRest)) {
        if (db.BlockedBy() != SqlConnection::Blocker::None) return BlockedAfter(db, blocker);
        t.wrong.push_back({db.ErrorCode(), db.ErrorMessage()});
        t.dropped.push_back(&p);
        db.ClearError();
        // What of it stays in the file is the file's to give: the copy comes from it.
        t.copy.reset();
        // SQLite may have ended the whole transaction with it: everything again, without it.
        if (!db.InTransaction()) {
          again = true;
          return std::nullopt;
        }
      } else if (!db.InTransaction()) {
        return BlockedAfter(db, blocker);
      } else if (t.copy && !RunChange(*t.copy, p.change, p.keepTheRest)) {
        t.copy.reset();
      }
    }
  }
  return std::nullopt;
}

FileWriter::Outcome FileWriter::CommitAndCount(SqlConnection& db, const std::deque<Queued>& queued,
                                               Transacting& t, SqlConnection::Blocker& blocker) {
  bool wrotePages;
  if (db.Commit()) {
    // A commit that wrote no page leaves the counter as it was.
    wrotePages = db.PagesWritten() != t.pagesBefore;
  } else {
    // One that failed once its journal was gone (the folder's sync after it) is in the
    // file all the same: written again, a game would be counted twice. It counts as
    // written once the folder is synced.
    const QFileInfo journal(mPlace.Target() + QStringLiteral("-journal"));
    if (db.ChangeCounter() != quint32(t.counter + 1) || (journal.exists() && journal.size() > 0))
      return BlockedAfter(db, blocker);
    db.ClearError();
    wrotePages = true;
    mInFileUpTo = std::max(mInFileUpTo, queued.back().number);
    if (!FilePlace::SyncFolderOf(mPlace.Target())) {
      mFolderUnsynced = true;
      mCounter = t.changedOutside ? -1 : qint64(quint32(t.counter + 1));
      return BlockedAfter(db, blocker);
    }
  }
  // Read and written as a file should be: a later verdict of damage is the file's own.
  mJustMade = false;
  qint64 ours = wrotePages ? qint64(quint32(t.counter + 1)) : qint64(t.counter);
  StopSignals::NoteProgress();
  if (t.changedOutside || t.leftOut || !t.wrong.empty() || AsksForACopy(queued)) {
    std::unique_ptr<SqlConnection> copy = std::move(t.copy);
    if (copy) copy->ClearError();
    if (!copy) {
      copy = std::make_unique<SqlConnection>();
      if (!copy->OpenCopyOf(db)) copy.reset();
    }
    if (mEvents.changedOutside && copy)
      mEvents.changedOutside(std::move(copy), queued.back().number);
    else
      ours = -1;  // the program's copy lacks what changed: it must take the file anew
    if (t.changedOutside) mOutsideAt = queued.back().number;
  }
  mCounter = ours;
  if (mEvents.wrong)
    for (const Wrong& w : t.wrong) mEvents.wrong(w.code, w.message);
  return Outcome::Written;
}

void FileWriter::SetDeadline(std::optional<std::chrono::steady_clock::time_point> deadline) {
  std::lock_guard lock(mDeadlineMutex);
  mDeadline = deadline;
}

std::optional<std::chrono::steady_clock::time_point> FileWriter::Deadline() const {
  std::lock_guard lock(mDeadlineMutex);
  return mDeadline;
}
