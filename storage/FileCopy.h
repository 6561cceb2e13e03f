#pragma once
#include <QtGlobal>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "storage/FileWriter.h"
#include "storage/SqlDatabase.h"

// The program's copy of the preferences file, in memory: every read goes to it, and every
// change is made on it at once, before the writer carries it to the file. It follows the
// file: another program's changes come with a copy the writer makes after its write
// (Adopt), or, while nothing of the program's is on its way, with a copy taken anew once
// the file's change counter says another program wrote (CaughtUp): at once when the file
// is small, by the writer's look when it is large, so that a read never waits for a large
// file's copy. Either way the changes the file does not hold yet are made on the fresh
// copy again.
class FileCopy {
 public:
  // What the copy needs of the file and of its writer.
  class File {
   public:
    virtual ~File() = default;
    // The file's change counter as it is now, read without a lock.
    virtual quint32 ChangeCounter() = 0;
    // The counter after the writer's last commit; none when it is not known.
    virtual std::optional<quint32> WritersCounter() = 0;
    // Nothing handed is still on its way.
    virtual bool AllWritten() = 0;
    // The last batch the file holds.
    virtual uint64_t Written() = 0;
    // A copy of the file as it is; none while another program keeps it to itself.
    virtual std::unique_ptr<SqlConnection> TakeCopy() = 0;
    // Whether a copy of the file costs a read little; a larger one is never taken here,
    // but comes from the writer's look.
    virtual bool CopiesCheaply() { return true; }
    // Has the writer look at the file: what another program changed comes as a copy it
    // sends (always one, withACopy), unless the file cannot be read now.
    virtual void Look(bool /*withACopy*/) {}
    // A copy the writer made after its write and sent, not yet adopted, with the batch it
    // holds up to: taken by the first read, so that no read misses what the writer met.
    struct Sent {
      std::unique_ptr<SqlConnection> copy;
      uint64_t upTo = 0;
    };
    virtual std::optional<Sent> TakeSent() { return std::nullopt; }
    // Waits a moment for the writer's look at the file under way to end; whether one did.
    virtual bool WaitForLook() { return false; }
    // Takes a copy no longer in use, to close off the reader's thread.
    virtual void LetGo(std::unique_ptr<SqlConnection> copy) { copy.reset(); }
  };
  // The handed batches kept to be made again on a fresh copy; past this, those the file
  // holds are let go, and a copy that would need one of them is refused.
  static constexpr std::size_t kMaxKept = 64;

  // counterOfTheCopy: the file's change counter when copy was made of it.
  FileCopy(File& file, std::unique_ptr<SqlConnection> copy, quint32 counterOfTheCopy);

  // The copy as it is.
  SqlConnection& Db() { return *mCopy; }
  // The last batch the copy in use holds as the file had it.
  uint64_t UpTo() const { return mCopyUpTo; }
  // The copy, caught up with the file first; open: the changes made on it and not yet
  // handed, made again on a fresh copy.
  SqlConnection& CaughtUp(const FileWriter::Batch& open);
  // A batch the writer took, with the number it gave.
  void Handed(uint64_t number, FileWriter::Batch batch);
  // A copy the writer made after it wrote batch upTo. Refused when it is not newer than
  // the copy in use, or when a batch after upTo was let go: the file is then taken anew.
  // Returns whether it was taken.
  bool Adopt(std::unique_ptr<SqlConnection> fresh, uint64_t upTo, const FileWriter::Batch& open);
  // A copy of everything the program holds; none when it cannot be made.
  std::unique_ptr<SqlConnection> Everything();

  // Around the change of one copy for another: before the changes not yet in the file are
  // made on the fresh one, and after, with the copy it replaced.
  std::function<void()> adopting;
  std::function<void(SqlConnection& before)> adopted;

 private:
  void Take(std::unique_ptr<SqlConnection> fresh, uint64_t upTo, const FileWriter::Batch& open);

  File& mFile;
  std::unique_ptr<SqlConnection> mCopy;
  // Handed and not yet known to be in the file, by the writer's numbers.
  std::deque<std::pair<uint64_t, FileWriter::Batch>> mUnsaved;
  uint64_t mForgottenUpTo = 0;  // handed batches no longer kept, up to this one
  uint64_t mCopyUpTo = 0;       // the copy in use holds the file with these batches
  bool mTakeTheFileAnew = false;  // a copy the writer made could not be used
  // The change counter of the file the copy was last made from or found equal to; -1
  // when a copy the writer made came since, whose count is not known here.
  qint64 mSyncedCounter;
};
