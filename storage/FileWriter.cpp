#include "storage/FileWriter.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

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

std::mutex gHookMutex;
std::function<void()> gBeforeWrite;

// A folder's entries reach the disk only when the folder itself is synced.
void SyncFolderOf(const QString& path) {
  const int fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

void RemoveWithJournal(const QString& path) {
  QFile::remove(path + QStringLiteral("-journal"));
  QFile::remove(path);
}

}  // namespace

std::optional<FileWriter::FileId> FileWriter::IdOf(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return std::nullopt;
  return FileId{quint64(st.st_dev), quint64(st.st_ino)};
}

FileWriter::FileWriter(QString path, Events events) : mPath(std::move(path)), mEvents(std::move(events)) {
  OpenHeader();
  mFileId = IdOf(mPath);
  mCounter = ChangeCounter();
  // Started last: everything above is the thread's from now on.
  mThread = std::thread([this] { Run(); });
}

FileWriter::~FileWriter() {
  Stop();
  // Closing a descriptor of the file drops every lock this process holds on it: only now.
  if (const int fd = mHeaderFd.exchange(-1); fd >= 0) ::close(fd);
  for (int fd : mOldHeaderFds) ::close(fd);
}

void FileWriter::Stop() {
  if (!mThread.joinable()) return;
  {
    std::lock_guard lock(mMutex);
    mEnding = true;
  }
  mWake.notify_all();
  mThread.join();
}

void FileWriter::SetBeforeWriteForTesting(std::function<void()> hook) {
  std::lock_guard lock(gHookMutex);
  gBeforeWrite = std::move(hook);
}

void FileWriter::OpenHeader() {
  const int fd = ::open(QFile::encodeName(mPath).constData(), O_RDONLY | O_CLOEXEC);
  const int old = mHeaderFd.exchange(fd);
  if (old >= 0) mOldHeaderFds.push_back(old);
}

quint32 FileWriter::ChangeCounter() const {
  // The counter in the file's header, which every commit that writes changes.
  unsigned char bytes[4] = {};
  const int fd = mHeaderFd;
  if (fd < 0 || ::pread(fd, bytes, sizeof bytes, 24) != static_cast<ssize_t>(sizeof bytes)) return 0;
  return (quint32(bytes[0]) << 24) | (quint32(bytes[1]) << 16) | (quint32(bytes[2]) << 8) | quint32(bytes[3]);
}

uint64_t FileWriter::Put(Batch batch) {
  uint64_t number;
  {
    std::lock_guard lock(mMutex);
    number = ++mLastNumber;
    mWaiting.push_back({number, std::chrono::steady_clock::now(), std::move(batch), nullptr});
  }
  mWake.notify_all();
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
    if (mRetrying && !mHurry) {
      const bool refusedLong = mBlockedSince && std::chrono::steady_clock::now() - *mBlockedSince >= kTellAfter;
      mWake.wait_for(lock, refusedLong ? kLongRetryPause : kRetryPause, [this] { return mEnding || mHurry; });
    } else {
      mWake.wait(lock, [this] { return mEnding || !mWaiting.empty(); });
    }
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

    std::function<void()> hook;
    {
      std::lock_guard hookLock(gHookMutex);
      hook = gBeforeWrite;
    }
    if (hook) hook();
    const auto tryStart = std::chrono::steady_clock::now();
    SqlConnection::Blocker blocker = SqlConnection::Blocker::None;
    bool gone = false;
    const Outcome outcome = Write(queued, blocker, gone);
    bool tell = false;

    lock.lock();
    mWriting = false;
    ++mTries;
    if (outcome == Outcome::Written) {
      mWritten = queued.back().number;
      mRetrying = false;
      mBlockedSince.reset();
    } else {
      for (auto it = queued.rbegin(); it != queued.rend(); ++it) mWaiting.push_front(std::move(*it));
      mRetrying = true;
      // Told once the file has refused for a while, from the first try it refused, not
      // from when a change came: one that waited behind a slow write was not refused.
      const auto now = std::chrono::steady_clock::now();
      if (!mBlockedSince) mBlockedSince = tryStart;
      if (!mToldWaiting && now - *mBlockedSince >= kTellAfter) tell = mToldWaiting = true;
    }
    mIdle.notify_all();
    if ((tell && mEvents.waitedLong) || (gone && mEvents.gone)) {
      lock.unlock();
      if (gone && mEvents.gone) mEvents.gone();
      if (tell && mEvents.waitedLong) mEvents.waitedLong(blocker);
      lock.lock();
    }
  }
  lock.unlock();
  mDB.reset();
}

bool FileWriter::MakeAgain(SqlConnection& everything, bool& replaced) {
  // Made aside and put in place whole, so that the path never shows half a file, and a
  // file another program put there meanwhile is never written over.
  const QString made = mPath + QStringLiteral("-new");
  RemoveWithJournal(made);
  bool ok;
  {
    SqlConnection file;
    ok = file.CreateFile(made) && everything.CopyTo(file);
  }
  if (!ok) {
    RemoveWithJournal(made);
    return false;
  }
  const QByteArray from = QFile::encodeName(made), to = QFile::encodeName(mPath);
  int rc = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
  if (rc != 0 && errno != EEXIST) {
    // A file system without it: a link is made only where no file is.
    rc = ::link(from.constData(), to.constData());
    if (rc == 0) ::unlink(from.constData());
  }
  if (rc != 0) {
    const bool there = errno == EEXIST;
    RemoveWithJournal(made);
    if (!there) return false;
    replaced = true;
    return true;
  }
  SyncFolderOf(mPath);
  return true;
}

FileWriter::Outcome FileWriter::Write(const std::deque<Queued>& queued, SqlConnection::Blocker& blocker,
                                      bool& gone) {
  blocker = SqlConnection::Blocker::CannotWrite;
  // The file the writer wrote may no longer be at the path: nothing goes to a file that
  // nobody will read again.
  const Queued* remake = nullptr;
  for (const Queued& q : queued)
    if (q.remake && q.number > mRemadeUpTo) remake = &q;
  bool replaced = false;
  std::optional<FileId> at = IdOf(mPath);
  if (!at) {
    if (!remake) {
      if (!mAskedToRemake) gone = mAskedToRemake = true;
      return Outcome::Blocked;
    }
    if (!MakeAgain(*remake->remake, replaced)) return Outcome::Blocked;
    at = IdOf(mPath);
    if (!at) return Outcome::Blocked;
    mAskedToRemake = false;
    if (!replaced) {
      // The program's own file again, with every batch up to the remake in it.
      mRemadeUpTo = remake->number;
      mDB.reset();
      mFileId = at;
      OpenHeader();
      mCounter = ChangeCounter();
      ++mGeneration;
    }
  }
  if (mFileId && mFileId != at) replaced = true;
  if (replaced) {
    // Another file at the path: another program's change, taken as such.
    mAskedToRemake = false;
    mDB.reset();
    mFileId = at;
    OpenHeader();
    mCounter = -1;
    ++mGeneration;
  }

  // A file the system let this connection only read stays so for it: a new one may write.
  if (mDB && mDB->IsOpen() && mDB->IsReadOnly()) mDB.reset();
  if (!mDB || !mDB->IsOpen()) {
    mDB = std::make_unique<SqlConnection>();
    if (!mDB->Connect(mPath)) {
      const auto cause = mDB->BlockedBy();
      if (cause != SqlConnection::Blocker::None) blocker = cause;
      mDB.reset();
      return Outcome::Blocked;
    }
    if (!mFileId) mFileId = IdOf(mPath);
  }
  SqlConnection& db = *mDB;
  db.ClearError();
  db.SetBusyTimeout(kTryWaitMs);
  auto blocked = [&] {
    const auto cause = db.BlockedBy();
    if (cause != SqlConnection::Blocker::None) blocker = cause;
    db.Rollback();
    db.ClearError();
    return Outcome::Blocked;
  };
  struct Wrong {
    int code;
    QString message;
  };
  std::vector<Wrong> wrong;
  std::vector<const Pending*> dropped;  // wrong in themselves: they will never fit
  quint32 counter = 0;
  bool changedOutside = false;
  qint64 pagesBefore = 0;
  for (bool again = true; again;) {
    again = false;
    if (!db.Begin()) return blocked();
    // Nobody else can commit before this transaction ends: its own commit is the next
    // count, and a count other than the one after this writer's last is another program's.
    counter = ChangeCounter();
    changedOutside = mCounter != qint64(counter);
    pagesBefore = db.PagesWritten();
    for (const Queued& q : queued) {
      if (q.remake || q.number <= mRemadeUpTo) continue;
      for (const Pending& p : q.batch) {
        if (changedOutside && p.buildsOnOurRows) continue;
        if (std::find(dropped.begin(), dropped.end(), &p) != dropped.end()) continue;
        if (!RunChangeWithin(db, p.change, p.keepTheRest)) {
          if (db.BlockedBy() != SqlConnection::Blocker::None) return blocked();
          wrong.push_back({db.ErrorCode(), db.ErrorMessage()});
          dropped.push_back(&p);
          db.ClearError();
          // SQLite may have ended the whole transaction with it: everything again, without it.
          if (!db.InTransaction()) {
            again = true;
            break;
          }
        } else if (!db.InTransaction()) {
          return blocked();
        }
      }
      if (again) break;
    }
  }
  bool wrotePages;
  if (db.Commit()) {
    // A commit that wrote no page leaves the counter as it was.
    wrotePages = db.PagesWritten() != pagesBefore;
  } else {
    // One that failed once its journal was gone (the folder's sync after it) is in the
    // file all the same: written again, a game would be counted twice.
    const QFileInfo journal(mPath + QStringLiteral("-journal"));
    if (ChangeCounter() != quint32(counter + 1) || (journal.exists() && journal.size() > 0)) return blocked();
    db.ClearError();
    wrotePages = true;
  }
  qint64 ours = wrotePages ? qint64(quint32(counter + 1)) : qint64(counter);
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
