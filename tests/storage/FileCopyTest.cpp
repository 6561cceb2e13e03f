#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <utility>

#include "storage/FileCopy.h"

// The program's copy of the file and the file's own changes, in every order they may come.
namespace {

// The file as the copy sees it: its counter, its writer and a copy of it on demand.
class FakeFile : public FileCopy::File {
 public:
  FakeFile() {
    EXPECT_TRUE(mDir.isValid());
    EXPECT_TRUE(mFile.CreateFile(mDir.filePath("file")));
    EXPECT_TRUE(mFile.Execute("CREATE TABLE T (X INTEGER)"));
  }
  quint32 ChangeCounter() override { return counter; }
  std::optional<quint32> WritersCounter() override { return writers; }
  bool AllWritten() override { return allWritten; }
  uint64_t Written() override { return written; }
  std::unique_ptr<SqlConnection> TakeCopy() override {
    ++takes;
    return Copy();
  }
  bool CopiesCheaply() override { return cheap; }
  void Look(bool) override { ++looks; }
  std::optional<Sent> TakeSent() override { return std::exchange(sent, std::nullopt); }

  // The file's content as it is, in memory.
  std::unique_ptr<SqlConnection> Copy() {
    auto copy = std::make_unique<SqlConnection>();
    EXPECT_TRUE(copy->OpenCopyOf(mFile));
    return copy;
  }
  void Add(int x) { EXPECT_TRUE(mFile.Execute(("INSERT INTO T VALUES (" + std::to_string(x) + ")").c_str())); }

  quint32 counter = 7;
  std::optional<quint32> writers = 7;
  bool allWritten = true;
  uint64_t written = 0;
  int takes = 0;
  bool cheap = true;
  int looks = 0;  // asked of the writer
  std::optional<Sent> sent;

 private:
  QTemporaryDir mDir;
  SqlConnection mFile;
};

FileWriter::Batch Insert(int x) {
  return {{[x](SqlConnection& db) {
    SqlStatement s = db.Prepare("INSERT INTO T VALUES (?1)");
    s.BindInt(1, x).Run();
  }}};
}

std::vector<int> Values(SqlConnection& db) {
  std::vector<int> values;
  SqlStatement s = db.Prepare("SELECT X FROM T ORDER BY rowid");
  while (s.Next() == SqlStatement::Step::Row) values.push_back(s.Value(0).toInt());
  return values;
}

// A change made on the copy and handed to the writer, as the program makes one.
void Make(FileCopy& copy, uint64_t number, int x) {
  FileWriter::Batch batch = Insert(x);
  RunChange(copy.Db(), batch.front().change, false);
  copy.Handed(number, std::move(batch));
}

TEST(FileCopyTest, AFreshCopyGetsTheChangesTheFileDoesNotHoldYet) {
  FakeFile file;
  FileCopy copy(file, file.Copy(), 7);
  for (int n = 1; n <= 3; ++n) Make(copy, n, n);
  // The file took batch 1, and another program's change.
  file.Add(1);
  file.Add(100);
  const FileWriter::Batch open = Insert(4);
  RunChange(copy.Db(), open.front().change, false);
  EXPECT_TRUE(copy.Adopt(file.Copy(), 1, open));
  EXPECT_EQ(Values(copy.Db()), (std::vector<int>{1, 100, 2, 3, 4}));
}

TEST(FileCopyTest, ACopyTheWriterMadeBeforeACatchUpIsRefused) {
  FakeFile file;
  FileCopy copy(file, file.Copy(), 7);
  Make(copy, 1, 1);
  file.Add(1);
  auto late = file.Copy();  // made right after batch 1 was written
  file.written = 1;
  file.writers = 8;
  // Then another program wrote, and nothing of ours is on its way: a read takes the file.
  file.Add(100);
  file.counter = 9;
  EXPECT_EQ(Values(copy.CaughtUp({})), (std::vector<int>{1, 100}));
  EXPECT_EQ(file.takes, 1);
  // The writer's copy, told afterwards, is older than the one in use.
  EXPECT_FALSE(copy.Adopt(std::move(late), 1, {}));
  EXPECT_EQ(Values(copy.Db()), (std::vector<int>{1, 100}));
  // The counter has not moved since: no more copies.
  copy.CaughtUp({});
  EXPECT_EQ(file.takes, 1);
}

// A large file is never copied by a read: the writer's look brings it, and the changes
// made meanwhile are made again on it.
TEST(FileCopyTest, ALargeFileChangedByAnotherProgramComesFromTheWritersLookNotFromARead) {
  FakeFile file;
  file.cheap = false;
  FileCopy copy(file, file.Copy(), 7);
  Make(copy, 1, 1);
  file.Add(1);
  file.written = 1;
  file.writers = 8;
  file.Add(100);
  file.counter = 9;  // another program wrote
  EXPECT_EQ(Values(copy.CaughtUp({})), std::vector<int>{1});
  EXPECT_EQ(file.takes, 0);
  EXPECT_EQ(file.looks, 1);
  // A move while the look (batch 2) is under way, then its copy.
  Make(copy, 3, 2);
  file.sent = FileCopy::File::Sent{file.Copy(), 2};
  file.writers = 9;
  EXPECT_EQ(Values(copy.CaughtUp({})), (std::vector<int>{1, 100, 2}));
  EXPECT_EQ(file.takes, 0);
  EXPECT_EQ(file.looks, 1);
}

TEST(FileCopyTest, NothingIsTakenFromTheFileWhileChangesAreOnTheirWay) {
  FakeFile file;
  FileCopy copy(file, file.Copy(), 7);
  Make(copy, 1, 1);
  file.counter = 9;  // another program wrote
  file.allWritten = false;
  EXPECT_EQ(Values(copy.CaughtUp({})), std::vector<int>{1});
  EXPECT_EQ(file.takes, 0);
  // Its own commit after the other program's is not a change of anyone else's.
  file.allWritten = true;
  file.counter = 10;
  file.writers = 10;
  copy.CaughtUp({});
  EXPECT_EQ(file.takes, 0);
}

TEST(FileCopyTest, PastTheLimitOfChangesKeptALateCopyIsRefusedAndTheFileTakenAnew) {
  FakeFile file;
  FileCopy copy(file, file.Copy(), 7);
  const int handed = static_cast<int>(FileCopy::kMaxKept) + 6;
  for (int n = 1; n <= handed; ++n) {
    if (n == handed) file.written = 60;  // the writer is that far when the limit is reached
    Make(copy, n, n);
  }
  for (int n = 1; n <= 60; ++n) file.Add(n);
  // A copy made after batch 10 would need batches the copy no longer keeps.
  EXPECT_FALSE(copy.Adopt(file.Copy(), 10, {}));
  EXPECT_EQ(Values(copy.Db()).size(), size_t(handed));
  // So the file is taken anew once everything is in it, though its counter is the writer's.
  for (int n = 61; n <= handed; ++n) file.Add(n);
  file.written = handed;
  file.Add(500);
  copy.CaughtUp({});
  EXPECT_EQ(file.takes, 1);
  EXPECT_EQ(Values(copy.Db()).back(), 500);
  // A copy after a batch it still keeps is taken, with the ones after it made again.
  FakeFile second;
  FileCopy kept(second, second.Copy(), 7);
  for (int n = 1; n <= 3; ++n) Make(kept, n, n);
  second.Add(1);
  second.Add(2);
  EXPECT_TRUE(kept.Adopt(second.Copy(), 2, {}));
  EXPECT_EQ(Values(kept.Db()), (std::vector<int>{1, 2, 3}));
}

// A long wait kept every batch; once they are all in the file, none is held any more.
TEST(FileCopyTest, OnceALongWaitIsWrittenItsBatchesAreLetGo) {
  FakeFile file;
  FileCopy copy(file, file.Copy(), 7);
  auto token = std::make_shared<int>(0);
  const int handed = static_cast<int>(FileCopy::kMaxKept) * 4;
  file.allWritten = false;
  for (int n = 1; n <= handed; ++n) {
    FileWriter::Batch batch = {{[token](SqlConnection&) {}}};
    copy.Handed(n, std::move(batch));
  }
  copy.CaughtUp({});
  EXPECT_EQ(token.use_count(), handed + 1);  // still on their way: all kept
  file.allWritten = true;
  file.written = handed;
  copy.CaughtUp({});
  EXPECT_EQ(token.use_count(), 1);
  // A copy that would need one of them is refused, and the file taken anew instead.
  EXPECT_FALSE(copy.Adopt(file.Copy(), handed - 1, {}));
}

}  // namespace
