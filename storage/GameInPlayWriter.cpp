#include "storage/GameInPlayWriter.h"

#include <chrono>

#include "platform/StopSignals.h"
#include "storage/SqlDatabase.h"

namespace {
// How long a write waits for another program's lock, and then before it tries again.
constexpr int kWaitMs = 1000;
constexpr auto kRetryPause = std::chrono::seconds(1);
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

void GameInPlayWriter::Put(Change change) {
  {
    std::lock_guard lock(mMutex);
    mWaiting = std::move(change);
    mRetrying = false;
  }
  mWake.notify_all();
}

GameInPlayWriter::Change GameInPlayWriter::Take() {
  std::unique_lock lock(mMutex);
  Change waiting = std::move(mWaiting);
  mWaiting = nullptr;
  mRetrying = false;
  mCancelled = true;
  mIdle.wait(lock, [this] { return !mWriting; });
  return waiting;
}

void GameInPlayWriter::Finish() {
  std::unique_lock lock(mMutex);
  // A change that failed once is tried at once, and only once more.
  mRetrying = false;
  mWake.notify_all();
  mIdle.wait(lock, [this] { return !mWriting && (!mWaiting || mRetrying); });
}

void GameInPlayWriter::Run() {
  std::unique_lock lock(mMutex);
  for (;;) {
    if (mRetrying)
      mWake.wait_for(lock, kRetryPause, [this] { return mEnding || !mRetrying; });
    else
      mWake.wait(lock, [this] { return mEnding || mWaiting; });
    if (mEnding) break;
    if (!mWaiting) continue;
    Change change = std::move(mWaiting);
    mWaiting = nullptr;
    mWriting = true;
    mRetrying = false;
    mCancelled = false;
    lock.unlock();

    bool written = false;
    if (!mDB || !mDB->IsOpen()) {
      mDB = std::make_unique<SqlConnection>();
      mDB->MarkAsBackgroundWriter();
      if (!mDB->Connect(mPath)) mDB.reset();
    }
    if (mDB) {
      mDB->ClearError();
      mDB->SetBusyTimeout(kWaitMs);
      if (mDB->Begin()) {
        change(*mDB);
        if (mDB->HasError())
          mDB->Rollback();
        else
          written = mDB->Commit() && !mDB->HasError();
      }
      // A file that can only be read through this connection needs a new one later.
      if (!written && mDB->IsReadOnly()) mDB.reset();
    }
    if (written) StopSignals::NoteProgress();

    lock.lock();
    mWriting = false;
    if (!written && !mWaiting && !mCancelled) {
      mWaiting = std::move(change);
      mRetrying = true;
    }
    mIdle.notify_all();
  }
  lock.unlock();
  mDB.reset();
}
