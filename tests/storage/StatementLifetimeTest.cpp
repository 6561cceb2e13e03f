#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <memory>

#include "storage/SqlDatabase.h"

// Statements still held when their connection goes: closed, destroyed, or replaced by a
// new connection to the same file as the preferences do when the file takes changes again.
namespace {

const char* kSelect = "SELECT v FROM t ORDER BY v";
const char* kInsert = "INSERT INTO t (v) VALUES (?1)";

using Holder = std::unique_ptr<SqlConnection>;

struct Ending {
  const char* name;
  std::function<void(Holder&, const QString& path)> end;
};

const Ending kEndings[] = {
    {"closed", [](Holder& db, const QString&) { db->Close(); }},
    {"destroyed", [](Holder& db, const QString&) { db.reset(); }},
    {"replaced",
     [](Holder& db, const QString& path) {
       auto next = std::make_unique<SqlConnection>();
       ASSERT_TRUE(next->Connect(path));
       db = std::move(next);
     }},
};

QList<int> ReadAll(SqlConnection& db) {
  QList<int> values;
  SqlStatement s = db.Prepare(kSelect);
  while (s.Next() == SqlStatement::Step::Row) values << s.Value(0).toInt();
  return values;
}

class StatementLifetimeTest : public ::testing::TestWithParam<Ending> {};

TEST_P(StatementLifetimeTest, AStatementOutlivingItsConnectionFailsSafelyAndLeavesTheFileFree) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("t.db");
  {
    SqlConnection make;
    ASSERT_TRUE(make.CreateFile(path));
    ASSERT_TRUE(make.Execute("CREATE TABLE t (v INTEGER); INSERT INTO t (v) VALUES (1), (2)"));
  }

  auto db = std::make_unique<SqlConnection>();
  ASSERT_TRUE(db->Connect(path));

  // One read left part-way (it holds the file's read lock), one statement that came
  // back out of the connection's kept ones, and one moved after it was handed out.
  SqlStatement partWay = db->Prepare(kSelect);
  ASSERT_EQ(partWay.Next(), SqlStatement::Step::Row);
  { SqlStatement first = db->Prepare(kInsert); }
  SqlStatement reused = db->Prepare(kInsert);
  SqlStatement moved;
  {
    SqlStatement handed = db->Prepare("SELECT COUNT(*) FROM t");
    SqlStatement between(std::move(handed));
    moved = std::move(between);
  }
  ASSERT_TRUE(reused.IsValid() && moved.IsValid());

  GetParam().end(db, path);
  ASSERT_FALSE(HasFatalFailure());

  EXPECT_FALSE(partWay.IsValid());
  EXPECT_EQ(partWay.Next(), SqlStatement::Step::Error);
  EXPECT_FALSE(partWay.Value(0).isValid());
  EXPECT_FALSE(reused.BindInt(1, 9).Run());
  moved.Reset();
  EXPECT_EQ(moved.Next(), SqlStatement::Step::Error);
  // Nothing was written through the old statements, and the read left part-way holds no lock
  // on the file any more, though it is still held.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &other), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO t (v) VALUES (3); COMMIT", nullptr, nullptr, nullptr),
            SQLITE_OK)
      << sqlite3_errmsg(other);
  sqlite3_close(other);

  if (db && !db->IsOpen()) {
    // The closed connection itself is told of the failed use.
    EXPECT_TRUE(db->HasError());
    ASSERT_TRUE(db->Connect(path));
  }
  if (!db) {
    db = std::make_unique<SqlConnection>();
    ASSERT_TRUE(db->Connect(path));
  }
  db->ClearError();
  // Given back only now, after the connection has moved on.
  partWay = SqlStatement();
  reused = SqlStatement();
  moved = SqlStatement();

  // The connection's later statements, kept ones included, work on the file.
  EXPECT_EQ(ReadAll(*db), QList<int>({1, 2, 3}));
  EXPECT_TRUE(db->Prepare(kInsert).BindInt(1, 4).Run());
  EXPECT_TRUE(db->Prepare(kInsert).BindInt(1, 5).Run());
  EXPECT_EQ(ReadAll(*db), QList<int>({1, 2, 3, 4, 5}));
  EXPECT_FALSE(db->HasError()) << db->ErrorMessage().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Endings, StatementLifetimeTest, ::testing::ValuesIn(kEndings),
                         [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

}  // namespace
