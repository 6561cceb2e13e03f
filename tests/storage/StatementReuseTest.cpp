#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "storage/SqlDatabase.h"

// A connection keeps the statements it compiled for the next Prepare of the same text;
// none of them may carry anything over.
namespace {

const char* kSelect = "SELECT v FROM t ORDER BY v";

class StatementReuseTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(mDir.isValid()); }

  // A new file with table t holding the given values.
  QString MakeFile(const QString& name, std::initializer_list<int> values) {
    const QString path = mDir.filePath(name);
    SqlConnection db;
    EXPECT_TRUE(db.CreateFile(path));
    EXPECT_TRUE(db.Execute("CREATE TABLE t (v INTEGER)"));
    for (int v : values) {
      SqlStatement s = db.Prepare("INSERT INTO t (v) VALUES (?1)");
      EXPECT_TRUE(s.BindInt(1, v).Run());
    }
    return path;
  }

  static QList<int> ReadAll(SqlConnection& db) {
    QList<int> values;
    SqlStatement s = db.Prepare(kSelect);
    while (s.Next() == SqlStatement::Step::Row) values << s.Value(0).toInt();
    return values;
  }

  QTemporaryDir mDir;
};

TEST_F(StatementReuseTest, AfterReconnectingTheSameTextReadsTheFileNowConnected) {
  const QString a = MakeFile("a.db", {1, 2});
  const QString b = MakeFile("b.db", {7});
  SqlConnection db;
  ASSERT_TRUE(db.Connect(a));
  EXPECT_EQ(ReadAll(db), QList<int>({1, 2}));

  // One statement still held while the connection goes to the other file.
  SqlStatement held = db.Prepare(kSelect);
  ASSERT_TRUE(db.Connect(b));
  EXPECT_EQ(ReadAll(db), QList<int>({7}));
  held = SqlStatement();  // given back after the switch: must not be kept for b
  EXPECT_EQ(ReadAll(db), QList<int>({7}));

  ASSERT_TRUE(db.Connect(a));
  EXPECT_EQ(ReadAll(db), QList<int>({1, 2}));
  EXPECT_FALSE(db.HasError()) << db.ErrorMessage().toStdString();
}

TEST_F(StatementReuseTest, AStatementGivenBackPartWayStartsAfreshUnboundAndLeavesTheFileFree) {
  const QString path = MakeFile("p.db", {1, 2, 3});
  SqlConnection db;
  ASSERT_TRUE(db.Connect(path));
  {
    SqlStatement s = db.Prepare("SELECT v FROM t WHERE v >= ?1 ORDER BY v");
    s.BindInt(1, 2);
    ASSERT_EQ(s.Next(), SqlStatement::Step::Row);  // one row of two read, then left
  }

  // Another program can write the whole file: no read lock was kept.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &other), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO t (v) VALUES (4); COMMIT", nullptr, nullptr, nullptr),
            SQLITE_OK)
      << sqlite3_errmsg(other);
  sqlite3_close(other);

  SqlStatement again = db.Prepare("SELECT v FROM t WHERE v >= ?1 ORDER BY v");
  // Nothing bound: NULL matches no row.
  EXPECT_EQ(again.Next(), SqlStatement::Step::Done);
  again.Reset();
  again.BindInt(1, 3);
  QList<int> values;
  while (again.Next() == SqlStatement::Step::Row) values << again.Value(0).toInt();
  EXPECT_EQ(values, QList<int>({3, 4}));
  EXPECT_FALSE(db.HasError()) << db.ErrorMessage().toStdString();
}

}  // namespace
