#include "storage/FileWriter.h"

#include "platform/StopSignals.h"

namespace {
// How long one try waits for another program's lock, and the pause before the next: a
// change lands within a second of the file letting go.
constexpr int kTryWaitMs = 250;
constexpr auto kRetryPause = std::chrono::milliseconds(250);
// What a setting waited for the file before it was told.
constexpr auto kTellAfter = std::chrono::seconds(2);
std::function<void()> gBeforeWrite;

}  // namespace

FileWriter::FileWriter(QString path, Events events, quint32 counterOfTheCopy)
    : mPath(std::move(path)), mEvents(std::move(events)), mCounter(counterOfTheCopy), mThread([this] { Run(); }) {}

FileWriter::~FileWriter() { Stop(); }

void FileWriter::Stop() {
  if (!mThread.joinable()) return;
  {
    std::lock_guard lock(mMutex);
    mEnding = true;
  }
  mWake.notify_all();
  mThread.join();
}

void FileWriter::SetBeforeWriteForTesting(std::function<void()> hook) { gBeforeWrite = std::move(hook); }

uint64_t FileWriter::Put(Batch batch) {
  uint64_t number;
  {
    std::lock_guard lock(mMutex);
    number = ++mLastNumber;
    mWaiting.push_back({number, std::chrono::steady_clock::now(), std::move(batch)});
  }
  mWake.notify_all();
  return number;
}

bool FileWriter::AllWritten() {
  std::lock_guard lock(mMutex);
  return mWaiting.empty() && !mWriting;
}

void FileWriter::Finish() {
  std::unique_lock lock(mMutex);
  if (mWaiting.empty() && !mWriting) return;
  const uint64_t tries = mTries + (mWriting ? 1 : 0);
  mHurry = true;
  mWake.notify_all();
  // The write under way, and one more that takes what waits now.
  mIdle.wait(lock, [&] { return (mWaiting.empty() && !mWriting) || mTries > tries; });
}

bool FileWriter::Drain(int blockedMs) {
  std::unique_lock lock(mMutex);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(blockedMs);
  uint64_t written = mWritten;
  for (;;) {
    if (mWaiting.empty() && !mWriting) return true;
    mHurry = true;
    mWake.notify_all();
    mIdle.wait_for(lock, kRetryPause);
    if (mWritten != written) {
      // It goes on: the time it may be blocked starts again.
      written = mWritten;
      deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(blockedMs);
    }
    // A file that keeps refusing is given up, even while one more try waits for it.
    if (mRetrying && std::chrono::steady_clock::now() >= deadline) return false;
  }
}

void FileWriter::Run() {
  std::unique_lock lock(mMutex);
  for (;;) {
    if (mRetrying && !mHurry)
      mWake.wait_for(lock, kRetryPause, [this] { return mEnding || mHurry; });
    else
      mWake.wait(lock, [this] { return mEnding || !mWaiting.empty(); });
    if (mEnding) break;
    if (mWaiting.empty()) {
      mHurry = false;
      continue;
    }
    mHurry = false;
    mWriting = true;
    // Batches put meanwhile wait for the next transaction: this one's list is fixed.
    std::deque<Queued> queued = std::move(mWaiting);
    mWaiting.clear();
    lock.unlock();

    if (gBeforeWrite) gBeforeWrite();
    SqlConnection::Blocker blocker = SqlConnection::Blocker::None;
    const Outcome outcome = Write(queued, blocker);
    bool tell = false;

    lock.lock();
    mWriting = false;
    ++mTries;
    if (outcome == Outcome::Written) {
      mWritten = queued.back().number;
      mRetrying = false;
    } else {
      const auto since = queued.front().since;
      for (auto it = queued.rbegin(); it != queued.rend(); ++it) mWaiting.push_front(std::move(*it));
      mRetrying = true;
      if (!mToldWaiting && std::chrono::steady_clock::now() - since >= kTellAfter) tell = mToldWaiting = true;
    }
    mIdle.notify_all();
    if (tell && mEvents.waitedLong) {
      lock.unlock();
      mEvents.waitedLong(blocker);
      lock.lock();
    }
  }
  lock.unlock();
  mDB.reset();
}

FileWriter::Outcome FileWriter::Write(const std::deque<Queued>& queued, SqlConnection::Blocker& blocker) {
  // A file the system let this connection only read stays so for it: a new one may write.
  if (mDB && mDB->IsOpen() && mDB->IsReadOnly()) mDB.reset();
  if (!mDB || !mDB->IsOpen()) {
    mDB = std::make_unique<SqlConnection>();
    if (!mDB->Connect(mPath)) {
      mDB.reset();
      blocker = SqlConnection::Blocker::OtherProgram;
      return Outcome::Blocked;
    }
  }
  SqlConnection& db = *mDB;
  db.ClearError();
  db.SetBusyTimeout(kTryWaitMs);
  auto blocked = [&] {
    blocker = db.BlockedBy();
    if (blocker == SqlConnection::Blocker::None) blocker = SqlConnection::Blocker::OtherProgram;
    db.Rollback();
    db.ClearError();
    return Outcome::Blocked;
  };
  if (!db.Begin()) return blocked();
  // Nobody else can commit before this transaction ends: its own commit is the next count,
  // and a count other than the one after this writer's last is another program's.
  const quint32 counter = mEvents.changeCounter ? mEvents.changeCounter() : 0;
  const qint64 rowsBefore = db.TotalChangedRows();
  const bool changedOutside = mCounter != qint64(counter);
  struct Wrong {
    int code;
    QString message;
  };
  std::vector<Wrong> wrong;
  for (const Queued& q : queued)
    for (const Pending& p : q.batch) {
      if (RunChangeWithin(db, p.change, p.keepTheRest)) continue;
      if (db.BlockedBy() != SqlConnection::Blocker::None) return blocked();
      // Wrong in itself, it will never fit the file; the changes after it still do.
      wrong.push_back({db.ErrorCode(), db.ErrorMessage()});
      db.ClearError();
    }
  const bool changesTheFile = db.TotalChangedRows() != rowsBefore;
  if (!db.Commit()) return blocked();
  qint64 ours = changesTheFile ? qint64(quint32(counter + 1)) : qint64(counter);
  StopSignals::NoteProgress();
  if (changedOutside || !wrong.empty()) {
    auto copy = std::make_unique<SqlConnection>();
    if (mEvents.changedOutside && copy->OpenCopyOf(db))
      mEvents.changedOutside(std::move(copy), queued.back().number);
    else
      ours = -1;  // the program's copy lacks what changed: it must take the file anew
  }
  mCounter = ours;
  if (mEvents.wrong)
    for (const Wrong& w : wrong) mEvents.wrong(w.code, w.message);
  return Outcome::Written;
}
