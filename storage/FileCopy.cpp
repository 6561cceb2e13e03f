#include "storage/FileCopy.h"

#include <malloc.h>

FileCopy::FileCopy(File& file, std::unique_ptr<SqlConnection> copy, quint32 counterOfTheCopy)
    : mFile(file), mCopy(std::move(copy)), mSyncedCounter(counterOfTheCopy) {}

void FileCopy::Handed(uint64_t number, FileWriter::Batch batch) {
  if (mUnsaved.size() >= kMaxKept) {
    mForgottenUpTo = mFile.Written();
    while (!mUnsaved.empty() && mUnsaved.front().first <= mForgottenUpTo) mUnsaved.pop_front();
  }
  mUnsaved.emplace_back(number, std::move(batch));
}

void FileCopy::Take(std::unique_ptr<SqlConnection> fresh, uint64_t upTo, const FileWriter::Batch& open) {
  if (adopting) adopting();
  // The file as another program left it, and on it again what the file does not hold yet.
  while (!mUnsaved.empty() && mUnsaved.front().first <= upTo) mUnsaved.pop_front();
  for (const auto& [number, batch] : mUnsaved)
    for (const FileWriter::Pending& p : batch) RunChange(*fresh, p.change, p.keepTheRest);
  for (const FileWriter::Pending& p : open) RunChange(*fresh, p.change, p.keepTheRest);
  fresh->ClearError();
  std::unique_ptr<SqlConnection> before = std::exchange(mCopy, std::move(fresh));
  mCopyUpTo = upTo;
  if (adopted) adopted(*before);
  // As large as the file: it goes, and the memory it took back to the system, elsewhere.
  mFile.LetGo(std::move(before));
}

bool FileCopy::Adopt(std::unique_ptr<SqlConnection> fresh, uint64_t upTo, const FileWriter::Batch& open) {
  // A copy taken from the file since holds as much as this one, and more.
  if (upTo <= mCopyUpTo) return false;
  // The changes it lacks were let go: the copy is taken from the file once it can be.
  if (upTo < mForgottenUpTo) {
    mTakeTheFileAnew = true;
    return false;
  }
  mSyncedCounter = -1;
  mTakeTheFileAnew = false;  // made after every batch it lacked, another program's change too
  Take(std::move(fresh), upTo, open);
  return true;
}

SqlConnection& FileCopy::CaughtUp(const FileWriter::Batch& open) {
  // A long wait for the file kept many batches; once they are all in it, they go, and the
  // memory they took with them.
  if (mUnsaved.size() > kMaxKept && mFile.AllWritten()) {
    mForgottenUpTo = mFile.Written();
    while (!mUnsaved.empty() && mUnsaved.front().first <= mForgottenUpTo) mUnsaved.pop_front();
    mUnsaved.shrink_to_fit();
    ::malloc_trim(0);
  }
  for (bool waited = false;; waited = true) {
    // The writer met another program's change and its copy is on the way: the counter
    // already says the writer's.
    if (std::optional<File::Sent> sent = mFile.TakeSent()) Adopt(std::move(sent->copy), sent->upTo, open);
    const quint32 counter = mFile.ChangeCounter();
    if (!mTakeTheFileAnew) {
      if (qint64(counter) == mSyncedCounter) return *mCopy;
      if (counter == mFile.WritersCounter()) {  // none never equals
        mSyncedCounter = counter;
        return *mCopy;
      }
    }
    // Changes on their way to the file would be missing from a copy made now: the writer
    // brings one with its next write instead.
    if (!mFile.AllWritten()) return *mCopy;
    if (!mFile.CopiesCheaply()) {
      // The writer's look brings it, made on its thread: the read takes the copy as it
      // is, and the change a moment later.
      mFile.Look(mTakeTheFileAnew);
      return *mCopy;
    }
    // The writer's own look at that change holds the file a moment, and brings a copy.
    if (waited || !mFile.WaitForLook()) break;
  }
  const quint32 counter = mFile.ChangeCounter();
  std::unique_ptr<SqlConnection> fresh = mFile.TakeCopy();
  if (!fresh) return *mCopy;  // held by that program: the copy stays as it is
  mTakeTheFileAnew = false;
  mForgottenUpTo = 0;
  mUnsaved.clear();  // all in the file, and so in the fresh copy
  mSyncedCounter = counter;
  Take(std::move(fresh), mFile.Written(), open);
  return *mCopy;
}

std::unique_ptr<SqlConnection> FileCopy::Everything() {
  auto everything = std::make_unique<SqlConnection>();
  if (!everything->OpenCopyOf(*mCopy)) return nullptr;
  return everything;
}
