#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "storage/FilePlace.h"
#include "storage/SqlDatabase.h"

// What is at a path, told apart; moved aside untouched; the file made there whole.
namespace {

using What = FilePlace::What;

// In these tests a database is "ours" when it has a table named Ours.
bool HasOurs(SqlConnection& db) {
  SqlStatement s = db.Prepare("SELECT 1 FROM sqlite_master WHERE name = 'Ours'");
  return s.Next() == SqlStatement::Step::Row;
}

bool RunSql(const QString& path, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(path.toUtf8().constData(), &db);
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return rc == SQLITE_OK;
}

QByteArray BytesOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

class FilePlaceTest : public ::testing::Test {
 protected:
  QString At(const QString& name) const { return mDir.filePath(name); }
  QTemporaryDir mDir;
};

TEST_F(FilePlaceTest, TellsWhatIsAtThePath) {
  const QString path = At("prefs");
  const FilePlace place(path, &HasOurs);
  struct Case {
    const char* name;
    std::function<void()> make;
    What what;
  };
  const std::vector<Case> cases = {
      {"nothing", [] {}, What::Missing},
      {"a 0-byte file", [&] { WriteBytes(path, {}); }, What::Empty},
      {"a database without tables", [&] { ASSERT_TRUE(RunSql(path, "PRAGMA user_version = 3")); }, What::Empty},
      {"bytes that are no database", [&] { WriteBytes(path, QByteArray(4096, 'x')); }, What::NotADatabase},
      {"another program's database", [&] { ASSERT_TRUE(RunSql(path, "CREATE TABLE Notes (X)")); },
       What::OtherDatabase},
      {"the program's", [&] { ASSERT_TRUE(RunSql(path, "CREATE TABLE Ours (X)")); }, What::Ours},
      {"a folder", [&] { ASSERT_TRUE(QDir().mkdir(path)); }, What::Folder},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(path).removeRecursively();
    QFile::remove(path);
    c.make();
    EXPECT_EQ(place.Examine(), c.what);
    // Looking changes nothing.
    if (c.what != What::Missing && c.what != What::Folder) {
      EXPECT_TRUE(QFileInfo(path).isFile());
    }
  }
}

TEST_F(FilePlaceTest, FollowsLinksToWhereTheyPointEvenWhenNothingIsThere) {
  ASSERT_TRUE(QDir().mkpath(At("real")));
  ASSERT_TRUE(QFile::link("real/prefs", At("middle")));
  ASSERT_TRUE(QFile::link(At("middle"), At("prefs")));
  const FilePlace place(At("prefs"), &HasOurs);
  EXPECT_EQ(place.Target(), At("real/prefs"));
  EXPECT_EQ(place.Examine(), What::Missing);
  EXPECT_FALSE(place.IdNow().has_value());
  // The folder the link points into is gone too: made again, and the file in it.
  ASSERT_TRUE(QDir(At("real")).removeRecursively());
  SqlConnection everything;
  ASSERT_TRUE(RunSql(At("source"), "CREATE TABLE Ours (X); INSERT INTO Ours VALUES (42)"));
  ASSERT_TRUE(everything.Connect(At("source")));
  EXPECT_EQ(place.MakeFrom(everything), FilePlace::Made::Made);
  EXPECT_TRUE(QFileInfo(At("prefs")).isSymLink());
  EXPECT_EQ(place.Examine(), What::Ours);
  EXPECT_TRUE(place.IdNow().has_value());
  EXPECT_FALSE(QFileInfo::exists(place.BuildPath()));
}

TEST_F(FilePlaceTest, MovesAsideUntouchedUnderANameThatSaysWhatItIsNeverOverAnother) {
  const QString path = At("prefs");
  const FilePlace place(path, &HasOurs);
  const QByteArray noise(8192, '\x5a');
  WriteBytes(path, noise);
  EXPECT_EQ(place.MoveAside(What::NotADatabase), At("prefs.not-a-database"));
  WriteBytes(path, noise + "2");
  EXPECT_EQ(place.MoveAside(What::NotADatabase), At("prefs.not-a-database-2"));
  EXPECT_EQ(BytesOf(At("prefs.not-a-database")), noise);
  EXPECT_EQ(BytesOf(At("prefs.not-a-database-2")), noise + "2");
  EXPECT_FALSE(QFileInfo::exists(path));
  ASSERT_TRUE(QDir().mkdir(path));
  WriteBytes(path + "/inside", "kept");
  EXPECT_EQ(place.MoveAside(What::Folder), At("prefs.folder"));
  EXPECT_EQ(BytesOf(At("prefs.folder/inside")), QByteArray("kept"));
  // Nothing to move: nothing claimed.
  EXPECT_TRUE(place.MoveAside(What::Empty).isEmpty());
}

TEST_F(FilePlaceTest, MakesTheFileWholeAndNeverOverAnotherThatCameMeanwhile) {
  const QString path = At("prefs");
  const FilePlace place(path, &HasOurs);
  SqlConnection everything;
  ASSERT_TRUE(RunSql(At("source"), "CREATE TABLE Ours (X); INSERT INTO Ours VALUES (1)"));
  ASSERT_TRUE(everything.Connect(At("source")));
  WriteBytes(path, "someone else's");
  EXPECT_EQ(place.MakeFrom(everything), FilePlace::Made::Taken);
  EXPECT_EQ(BytesOf(path), QByteArray("someone else's"));
  EXPECT_FALSE(QFileInfo::exists(place.BuildPath()));
  QFile::remove(path);
  EXPECT_EQ(place.MakeFrom(everything), FilePlace::Made::Made);
  EXPECT_EQ(place.Examine(), What::Ours);
}

TEST_F(FilePlaceTest, TakesAWholeBuiltFileOnlyWhenNothingIsAtThePath) {
  const QString path = At("prefs");
  const FilePlace place(path, &HasOurs);
  const QString built = place.BuildPath();
  struct Case {
    const char* name;
    std::function<void()> make;
    bool taken;
  };
  const std::vector<Case> cases = {
      {"none built", [] {}, false},
      {"another program's built", [&] { ASSERT_TRUE(RunSql(built, "CREATE TABLE Notes (X)")); }, false},
      {"its making cut short", [&] {
         ASSERT_TRUE(RunSql(built, "CREATE TABLE Ours (X)"));
         WriteBytes(built + "-journal", QByteArray(512, '\1'));
       }, false},
      {"a file at the path", [&] {
         ASSERT_TRUE(RunSql(built, "CREATE TABLE Ours (X)"));
         WriteBytes(path, "there");
       }, false},
      {"whole", [&] { ASSERT_TRUE(RunSql(built, "CREATE TABLE Ours (X); INSERT INTO Ours VALUES (9)")); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const QString& f : {path, built, built + "-journal"}) QFile::remove(f);
    c.make();
    EXPECT_EQ(place.TakeBuilt(), c.taken);
    EXPECT_EQ(place.Examine() == What::Ours, c.taken);
    if (c.taken) {
      EXPECT_FALSE(QFileInfo::exists(built));
    }
  }
}

}  // namespace
