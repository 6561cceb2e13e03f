#include "storage/GameInPlayWriter.h"

#include <chrono>

#include "platform/StopSignals.h"
#include "storage/SqlDatabase.h"

namespace {
// How long a write waits for another program's lock, and then before it tries again.
constexpr int kWaitMs = 1000;
constexpr auto kRetryPause = std::chrono::seconds(1);
std::function<void()> gBeforeWrite;

GameInPlayWriter::Change RunAll(std::vector<GameInPlayWriter::Change> changes) {
  return [changes = std::move(changes)](SqlConnection& db) {
    for (const auto& change : changes) {
      if (db.HasError()) return;
      change(db);
    }
  };
}
}  // namespace

GameInPlayWriter::GameInPlayWriter(QString path) : mPath(std::move(path)), mThread([this] { Run(); }) {}

GameInPlayWriter::~GameInPlayWriter() {
  Finish();
  {
    std::lock_guard lock(mMutex);
    mEnding = true;
  }
  mWake.notify_all();
  mThread.join();
}

void GameInPlayWriter::SetBeforeWriteForTesting(std::function<void()> hook) { gBeforeWrite = std::move(hook); }

void GameInPlayWriter::Put(Change change) {
  {
    std::lock_guard lock(mMutex);
    mWaiting.push_back(std::move(change));
    mRetrying = false;
  }
  mWake.notify_all();
}

GameInPlayWriter::Change GameInPlayWriter::Take() {
  std::unique_lock lock(mMutex);
  // A write under way that fails comes back to the list: only then is the list whole.
  mIdle.wait(lock, [this] { return !mWriting; });
  mRetrying = false;
  if (mWaiting.empty()) return nullptr;
  std::vector<Change> waiting = std::move(mWaiting);
  mWaiting.clear();
  return RunAll(std::move(waiting));
}

void GameInPlayWriter::Finish() {
  std::unique_lock lock(mMutex);
  // A change that failed once is tried at once, and only once more.
  mRetrying = false;
  mWake.notify_all();
  mIdle.wait(lock, [this] { return !mWriting && (mWaiting.empty() || mRetrying); });
}

void GameInPlayWriter::Run() {
  std::unique_lock lock(mMutex);
  for (;;) {
    if (mRetrying)
      mWake.wait_for(lock, kRetryPause, [this] { return mEnding || !mRetrying; });
    else
      mWake.wait(lock, [this] { return mEnding || !mWaiting.empty(); });
    if (mEnding) break;
    if (mWaiting.empty()) continue;
    std::vector<Change> changes = std::move(mWaiting);
    mWaiting.clear();
    mWriting = true;
    mRetrying = false;
    lock.unlock();

    if (gBeforeWrite) gBeforeWrite();
    bool written = false;
    bool hopeless = false;
    if (!mDB || !mDB->IsOpen()) {
      mDB = std::make_unique<SqlConnection>();
      mDB->MarkAsBackgroundWriter();
      if (!mDB->Connect(mPath)) mDB.reset();
    }
    if (mDB) {
      mDB->ClearError();
      mDB->SetBusyTimeout(kWaitMs);
      if (mDB->Begin()) {
        for (const Change& change : changes) {
          change(*mDB);
          if (mDB->HasError()) break;
        }
        if (mDB->HasError()) {
          hopeless = mDB->BlockedBy() == SqlConnection::Blocker::None;
          mDB->Rollback();
        }
        else
          written = mDB->Commit() && !mDB->HasError();
      }
      // A file that can only be read through this connection needs a new one later.
      if (!written && mDB->IsReadOnly()) mDB.reset();
    }
    if (written) StopSignals::NoteProgress();

    lock.lock();
    mWriting = false;
    if (hopeless) {
      mDropped = true;
    } else if (!written) {
      // Before whatever came since: each change builds on the ones before it.
      changes.insert(changes.end(), std::make_move_iterator(mWaiting.begin()),
                     std::make_move_iterator(mWaiting.end()));
      mWaiting = std::move(changes);
      mRetrying = true;
    }
    mIdle.notify_all();
  }
  lock.unlock();
  mDB.reset();
}
