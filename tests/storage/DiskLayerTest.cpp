#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "storage/SqlDatabase.h"
#include "tests/storage/FaultyFile.h"

// A read the disk fails (EIO at the system call) is the disk's word, never the file's
// damage, wherever in a statement it comes; a check's rows are read before its code.
namespace {

using faultyfile::Fault;
using Failure = SqlConnection::Failure;

class DiskLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mDir.isValid());
    ASSERT_TRUE(faultyfile::Install());
    faultyfile::Count();
    // Pages enough that a read in the middle of a statement is one of a table's pages.
    SqlConnection db;
    ASSERT_TRUE(db.CreateFile(Path()));
    ASSERT_TRUE(db.Execute("CREATE TABLE Rows (X); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                           "WHERE i < 400) INSERT INTO Rows SELECT randomblob(900) FROM n"));
  }
  void TearDown() override { faultyfile::Count(); }
  QString Path() const { return mDir.filePath("file"); }
  QTemporaryDir mDir;
};

TEST_F(DiskLayerTest, AReadTheDiskFailsIsTheDisksAtEveryReadOfAStatementAndACheck) {
  // Counted once without a fault: every read of a connect, a full scan and a check.
  auto run = [this](bool check) {
    SqlConnection db;
    if (!db.ConnectToRead(Path())) return std::make_pair(db.Failed(), SqlConnection::Soundness::CannotTell);
    if (!check) {
      SqlStatement s = db.Prepare("SELECT COUNT(*), SUM(LENGTH(X)) FROM Rows");
      s.Next();
      return std::make_pair(db.Failed(), SqlConnection::Soundness::Sound);
    }
    const SqlConnection::Soundness sound = db.Check();
    return std::make_pair(db.Failed(), sound);
  };
  for (const bool check : {false, true}) {
    faultyfile::Set(Fault::ReadError, INT_MAX, 0);
    run(check);
    const int reads = faultyfile::CallsFailedBy(Fault::ReadError);
    ASSERT_GT(reads, 20);
    for (int read = 0; read < reads; ++read) {
      SCOPED_TRACE((check ? "check, read " : "scan, read ") + std::to_string(read));
      faultyfile::Set(Fault::ReadError, read, 1);
      const auto [failure, sound] = run(check);
      EXPECT_NE(failure, Failure::Damaged);
      EXPECT_NE(failure, Failure::NotADatabase);
      EXPECT_NE(sound, SqlConnection::Soundness::Damaged);
      if (failure != Failure::None) {
        EXPECT_EQ(failure, Failure::Disk);
      }
      if (HasFailure()) return;
    }
  }
}

}  // namespace
