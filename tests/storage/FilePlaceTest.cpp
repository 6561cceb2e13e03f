/*
 * Runs FilePlace against real files, folders and links in a temporary folder, with SQLite itself
 * making the databases. A test puts something at a path, asks Examine for a verdict, and passes
 * that verdict on to MoveAside or TakeBuilt, or has MakeFrom write a new file; it then compares
 * bytes and folder listings with what was there before. HasOurs is handed to FilePlace as the test
 * of ownership. The switch that refuses no-replace renames, the hook after folder calls and TMPDIR
 * outlive a single object, so the tests that set them also put them back.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "storage/FilePlace.h"
#include "storage/SqlDatabase.h"
#include "tests/storage/FolderCalls.h"

// What is at a path, told apart; moved aside untouched; the file made there whole.
namespace {

using What = FilePlace::What;

// In these tests a database is "ours" when it has a table named Ours.
bool HasOurs(SqlConnection& db) {
  // Matches on the name in the schema table, so a database without tables gives no row and the
  // answer is false.
  SqlStatement s = db.Prepare("SELECT 1 FROM sqlite_master WHERE name = 'Ours'");
  return s.Next() == SqlStatement::Step::Row;
}

// Creates the file if it is missing, though SQLite writes nothing to it until a statement changes
// something. Several statements may be given, split by semicolons; the first that fails ends the
// run and gives false.
bool RunSql(const QString& path, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(path.toUtf8().constData(), &db);
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return rc == SQLITE_OK;
}

// A missing file, a folder and a 0-byte file all give an empty array, so a test that must tell
// them apart has to ask for more than the bytes.
QByteArray BytesOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces what the file held. The bytes are flushed when f goes out of scope, so SQLite can open
// the file right after the call. A failed ASSERT leaves this function alone, not the test that
// called it.
void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// Each test gets a fixture of its own and so a fresh folder, which QTemporaryDir removes at the
// end.
class FilePlaceTest : public ::testing::Test {
 protected:
  QString At(const QString& name) const { return mDir.filePath(name); }
  QTemporaryDir mDir;
};

TEST_F(FilePlaceTest, TellsWhatIsAtThePath) {
  const QString path = At("prefs");
  // One object serves all the cases, made before anything is at the path, so Examine has to look
  // at the disk at each call.
  const FilePlace place(path, &HasOurs);
  struct Case {
    const char* name;
    std::function<void()> make;
    What what;
  };
  // Setting user_version makes SQLite write a first page with a valid header but no table, which
  // is why that case is Empty though the file is not 0 bytes long.
  const std::vector<Case> cases = {
      {"nothing", [] {}, What::Missing},
      {"a 0-byte file", [&] { WriteBytes(path, {}); }, What::Empty},
      {"a database without tables", [&] { ASSERT_TRUE(RunSql(path, "PRAGMA user_version = 3")); }, What::Empty},
      {"bytes that are no database", [&] { WriteBytes(path, QByteArray(4096, 'x')); }, What::NotADatabase},
      {"another program's database", [&] { ASSERT_TRUE(RunSql(path, "CREATE TABLE Notes (X)")); },
       What::OtherDatabase},
      {"the program's", [&] { ASSERT_TRUE(RunSql(path, "CREATE TABLE Ours (X)")); }, What::Ours},
      {"a folder", [&] { ASSERT_TRUE(QDir().mkdir(path)); }, What::Folder},
      {"a page of the program's damaged", [&] {
         // With pages of 4096 bytes this makes three: the schema on page 1, Ours on page 2, Other
         // with its row on page 3.
         ASSERT_TRUE(RunSql(path, "CREATE TABLE Ours (X); CREATE TABLE Other (Y); INSERT INTO Other VALUES (1)"));
         QByteArray bytes = BytesOf(path);
         ASSERT_GE(bytes.size(), 3 * 4096);
         // Spoils page 3, bytes 8192 to 12287, with a pattern that is the same at every run: the
         // first byte is (8192 * 7919 + 13) % 251 = 5, the next 143. Pages 1 and 2 stay whole, so
         // HasOurs still finds its table and the damage shows only when the rest is checked.
         for (qsizetype i = 2 * 4096; i < 3 * 4096; ++i) bytes[i] = char((i * 7919 + 13) % 251);
         WriteBytes(path, bytes);
       }, What::Damaged},
      {"a link to a folder", [&] {
         ASSERT_TRUE(QDir().mkpath(At("photos")));
         // QFile::link takes the target first and the name of the link second.
         ASSERT_TRUE(QFile::link(At("photos"), path));
       }, What::Link},
      {"a link to itself", [&] { ASSERT_TRUE(QFile::link(path, path)); }, What::Link},
      {"a link to the program's file", [&] {
         ASSERT_TRUE(RunSql(At("elsewhere"), "CREATE TABLE Ours (X)"));
         // A link that ends at a file is judged by that file; the two cases above, which end at a
         // folder or nowhere, are judged as links.
         ASSERT_TRUE(QFile::link(At("elsewhere"), path));
       }, What::Ours},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Must come before the recursive removal: this takes away a link itself, while
    // removeRecursively on a link to a folder would empty the folder it leads to.
    QFile::remove(path);
    QDir(path).removeRecursively();
    c.make();
    const QByteArray before = BytesOf(path);
    EXPECT_EQ(place.Examine(), c.what);
    // Looking changes nothing.
    EXPECT_EQ(BytesOf(path), before);
  }
}

TEST_F(FilePlaceTest, FollowsLinksToWhereTheyPointEvenWhenNothingIsThere) {
  ASSERT_TRUE(QDir().mkpath(At("real")));
  // A relative target is resolved from the folder that holds the link, so this leads to real/prefs
  // inside the temporary folder.
  ASSERT_TRUE(QFile::link("real/prefs", At("middle")));
  ASSERT_TRUE(QFile::link(At("middle"), At("prefs")));
  const FilePlace place(At("prefs"), &HasOurs);
  // Two steps, prefs to middle and middle to real/prefs, and the answer is a full path although no
  // file is there yet.
  EXPECT_EQ(place.Target(), At("real/prefs"));
  EXPECT_EQ(place.Examine(), What::Missing);
  EXPECT_FALSE(place.IdNow().has_value());
  // The folder the link points into is gone too: made again, and the file in it.
  ASSERT_TRUE(QDir(At("real")).removeRecursively());
  // The source that MakeFrom copies from; it has to be connected before the call.
  SqlConnection everything;
  ASSERT_TRUE(RunSql(At("source"), "CREATE TABLE Ours (X); INSERT INTO Ours VALUES (42)"));
  ASSERT_TRUE(everything.Connect(At("source")));
  EXPECT_EQ(place.MakeFrom(everything), FilePlace::Made::Made);
  // isSymLink asks about the link, not its target: the new file has to land at the end of the
  // chain and leave prefs a link.
  EXPECT_TRUE(QFileInfo(At("prefs")).isSymLink());
  EXPECT_EQ(place.Examine(), What::Ours);
  EXPECT_TRUE(place.IdNow().has_value());
  EXPECT_FALSE(QFileInfo::exists(place.BuildPath()));
}

TEST_F(FilePlaceTest, FollowsALinkThroughDotDotAsTheSystemDoes) {
  // "sub/../prefs" from a folder sub that is itself a link: the system goes up from where
  // sub leads, not from the text.
  ASSERT_TRUE(QDir().mkpath(At("real/deep")));
  // From here sub/.. is real, so sub/../prefs is real/prefs; shortening the text alone would give
  // the prefs beside the link.
  ASSERT_TRUE(QFile::link(At("real/deep"), At("sub")));
  ASSERT_TRUE(RunSql(At("real/prefs"), "CREATE TABLE Ours (X)"));
  WriteBytes(At("prefs"), "junk where the text leads");
  ASSERT_TRUE(QFile::link("sub/../prefs", At("link")));
  const FilePlace place(At("link"), &HasOurs);
  // Compared in canonical form because Target may spell the same file with ".." or a link still in
  // it. Canonical paths are empty for missing files, but real/prefs was made above.
  EXPECT_EQ(QFileInfo(place.Target()).canonicalFilePath(), QFileInfo(At("real/prefs")).canonicalFilePath());
  EXPECT_EQ(place.Examine(), What::Ours);
  EXPECT_EQ(BytesOf(At("prefs")), QByteArray("junk where the text leads"));
}

TEST_F(FilePlaceTest, ALinkThatLeadsToNoFileGoesAsideItselfAndNeverWhatItLeadsTo) {
  const QString path = At("prefs");
  const FilePlace place(path, &HasOurs);
  ASSERT_TRUE(QDir().mkpath(At("photos")));
  WriteBytes(At("photos/beach.jpg"), "a photo");
  ASSERT_TRUE(QFile::link(At("photos"), path));
  ASSERT_EQ(place.Examine(), What::Link);
  // The ending comes from the verdict passed in, and the return value is the full new path.
  EXPECT_EQ(place.MoveAside(What::Link, place.IdNow()), At("prefs.link"));
  EXPECT_TRUE(QFileInfo(At("prefs.link")).isSymLink());
  EXPECT_EQ(BytesOf(At("photos/beach.jpg")), QByteArray("a photo"));
  EXPECT_EQ(place.Examine(), What::Missing);
  // With the link gone, the target is the path itself again, so the answer follows the disk and
  // not an earlier look.
  EXPECT_EQ(place.Target(), path);
}

TEST_F(FilePlaceTest, AVerdictIsActedOnOnlyWhileThePathHoldsWhatWasExamined) {
  const QString path = At("prefs");
  const FilePlace place(path, &HasOurs);
  WriteBytes(path, QByteArray(4096, 'x'));
  // Taken before Examine, so that a file swapped in during the look would also no longer match the
  // id.
  const auto examined = place.IdNow();
  ASSERT_EQ(place.Examine(), What::NotADatabase);
  // Replaced by the program's own file between the look and the move.
  WriteBytes(At("ours"), {});
  // SQLite takes a 0-byte file for a new database and fills it.
  ASSERT_TRUE(RunSql(At("ours"), "CREATE TABLE Ours (X)"));
  // The system's rename replaces an existing file, which QFile::rename refuses to do. Both files
  // exist until this call, so they cannot share an id.
  ASSERT_EQ(::rename(At("ours").toUtf8().constData(), path.toUtf8().constData()), 0);
  // An empty string means that nothing was moved.
  EXPECT_TRUE(place.MoveAside(What::NotADatabase, examined).isEmpty());
  EXPECT_EQ(place.Examine(), What::Ours);
}

TEST_F(FilePlaceTest, MovesAsideUntouchedUnderANameThatSaysWhatItIsNeverOverAnother) {
  for (const bool refused : {false, true}) {
  SCOPED_TRACE(refused ? "RENAME_NOREPLACE and links refused" : "as on ext4");
  // Static, so it holds for every FilePlace from here on until it is set back after the loop.
  FilePlace::SetNoReplaceRefusedForTesting(refused);
  // The second pass expects the same names as the first, such as prefs.not-a-database without a
  // number, so whatever the first pass set aside has to go.
  for (const QString& name : QDir(mDir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries)) {
    QFile::remove(At(name));
    QDir(At(name)).removeRecursively();
  }
  const QString path = At("prefs");
  const FilePlace place(path, &HasOurs);
  const QByteArray noise(8192, '\x5a');
  WriteBytes(path, noise);
  EXPECT_EQ(place.MoveAside(What::NotADatabase), At("prefs.not-a-database"));
  WriteBytes(path, noise + "2");
  // The plain name is taken by the first file, so this one gets -2. The extra byte in its content
  // shows that neither was written over the other.
  EXPECT_EQ(place.MoveAside(What::NotADatabase), At("prefs.not-a-database-2"));
  EXPECT_EQ(BytesOf(At("prefs.not-a-database")), noise);
  EXPECT_EQ(BytesOf(At("prefs.not-a-database-2")), noise + "2");
  // A journal beside it goes with it, never to be rolled back into the file made next.
  WriteBytes(path, noise);
  WriteBytes(path + "-journal", "a journal");
  // The journal's new name is the file's new name plus -journal, the pairing SQLite itself looks
  // for.
  EXPECT_EQ(place.MoveAside(What::Damaged), At("prefs.damaged"));
  EXPECT_EQ(BytesOf(At("prefs.damaged-journal")), QByteArray("a journal"));
  EXPECT_FALSE(QFileInfo::exists(path + "-journal"));
  EXPECT_FALSE(QFileInfo::exists(path));
  ASSERT_TRUE(QDir().mkdir(path));
  WriteBytes(path + "/inside", "kept");
  EXPECT_EQ(place.MoveAside(What::Folder), At("prefs.folder"));
  EXPECT_EQ(BytesOf(At("prefs.folder/inside")), QByteArray("kept"));
  // Nothing to move: nothing claimed.
  EXPECT_TRUE(place.MoveAside(What::Empty).isEmpty());
  }
  FilePlace::SetNoReplaceRefusedForTesting(false);
}

TEST_F(FilePlaceTest, MakesTheFileWholeAndNeverOverAnotherThatCameMeanwhile) {
  const QString path = At("prefs");
  const FilePlace place(path, &HasOurs);
  SqlConnection everything;
  ASSERT_TRUE(RunSql(At("source"), "CREATE TABLE Ours (X); INSERT INTO Ours VALUES (1)"));
  ASSERT_TRUE(everything.Connect(At("source")));
  for (const bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "RENAME_NOREPLACE and links refused" : "as on ext4");
    FilePlace::SetNoReplaceRefusedForTesting(refused);
    // On the second pass the database made by the first is still at the path.
    QFile::remove(path);
    WriteBytes(path, "someone else's");
    // Another's file where the remake is built is never removed.
    WriteBytes(place.BuildPath(), "another's making");
    // Taken leaves the path as it was, and once the path is free the same call succeeds.
    EXPECT_EQ(place.MakeFrom(everything), FilePlace::Made::Taken);
    EXPECT_EQ(BytesOf(path), QByteArray("someone else's"));
    QFile::remove(path);
    EXPECT_EQ(place.MakeFrom(everything), FilePlace::Made::Made);
    EXPECT_EQ(place.Examine(), What::Ours);
    EXPECT_EQ(BytesOf(place.BuildPath()), QByteArray("another's making"));
    // The wildcard would also catch a build file under a longer name, so this shows that MakeFrom,
    // finding prefs-new occupied, left nothing of its own behind.
    EXPECT_EQ(QDir(mDir.path()).entryList({"prefs-new*"}), QStringList{"prefs-new"});
  }
  FilePlace::SetNoReplaceRefusedForTesting(false);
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
         // These bytes are no valid journal header, yet a journal with content beside the built
         // file is enough for it to count as unfinished.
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
    // The journal has to go too, or the one from the cut-short case would make the last case fail.
    for (const QString& f : {path, built, built + "-journal"}) QFile::remove(f);
    c.make();
    EXPECT_EQ(place.TakeBuilt(), c.taken);
    // Checked both ways: after a refusal the path must not hold the program's file either.
    EXPECT_EQ(place.Examine() == What::Ours, c.taken);
    if (c.taken) {
      // The built file is moved, not copied.
      EXPECT_FALSE(QFileInfo::exists(built));
    }
  }
}

}  // namespace

namespace {

// A file made by sqlite3 in the middle of a transaction that spilled to disk: its bytes
// and its journal's as a kill would leave them, copied to dest.
void CopyMidTransaction(const QString& source, const char* rows, const QString& dest) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(source.toUtf8().constData(), &db), SQLITE_OK);
  // The SQL in rows has to create a table Filler, which the transaction below fills.
  ASSERT_EQ(sqlite3_exec(db, rows, nullptr, nullptr, nullptr), SQLITE_OK);
  // 200 rows of 2000 bytes come to about 400,000 bytes, far more than a cache of one page holds,
  // so SQLite has to write changed pages to the file before any commit, and the old content to the
  // journal first.
  ASSERT_EQ(sqlite3_exec(db,
                         "PRAGMA cache_size = 1; BEGIN; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                         "FROM n WHERE i < 200) INSERT INTO Filler SELECT zeroblob(2000) FROM n",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  ASSERT_GT(QFileInfo(source + "-journal").size(), 0);
  // QFile::copy refuses to overwrite, so both names have to be free.
  QFile::remove(dest);
  QFile::remove(dest + "-journal");
  // Both copies are taken while the transaction is open; the rollback below restores the source
  // and ends its journal, but does not touch the copies.
  ASSERT_TRUE(QFile::copy(source, dest));
  ASSERT_TRUE(QFile::copy(source + "-journal", dest + "-journal"));
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

// Gives -1 when the file or the table is missing: opening read-only creates nothing, and a
// statement that could not be prepared never steps to a row. The table name is joined into the
// text because SQL cannot bind a name as a parameter.
int CountOf(const QString& path, const char* table) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, (std::string("SELECT COUNT(*) FROM ") + table).c_str(), -1, &s, nullptr);
  const int n = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
  sqlite3_finalize(s);
  sqlite3_close(db);
  return n;
}

}  // namespace

// What is named after the file is met before anything reads it, without the temporary
// folder: another's WAL, WAL index or journal goes aside byte for byte and the file is
// read as it is; the file's own journal is rolled back; another program's file keeps its
// journal beside it.
TEST_F(FilePlaceTest, WhatIsNamedAfterTheFileIsItsOwnOrSetAsideUntouched) {
  // No temporary folder can be used, whatever ends the test.
  const struct PutBack {
    // Read when putBack is constructed, so putBack has to stand before the line that changes
    // TMPDIR.
    QByteArray was = qgetenv("TMPDIR");
    ~PutBack() { qputenv("TMPDIR", was); }
  } putBack;
  qputenv("TMPDIR", At("no-such-folder").toUtf8());
  const QString path = At("prefs");
  const FilePlace place(path, &HasOurs);
  // The three rows of Ours are what CountOf looks for later; Filler is there for
  // CopyMidTransaction.
  const char* ours = "CREATE TABLE Ours (X); CREATE TABLE Filler (B); INSERT INTO Ours VALUES (1), (2), (3)";
  // Another program's WAL database, its WAL unmerged and held open.
  const QString notes = At("notes.db");
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(notes.toUtf8().constData(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other,
                         "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; CREATE TABLE Notes (N); "
                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50) "
                         "INSERT INTO Notes SELECT zeroblob(900) FROM n",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  // Read before the close, because the last connection to close merges the WAL into the database
  // and deletes it.
  const QByteArray wal = BytesOf(notes + "-wal"), shm = BytesOf(notes + "-shm");
  sqlite3_close(other);
  ASSERT_GT(wal.size(), 4096);

  struct Case {
    const char* name;
    std::function<void()> make;
    What what;
    QStringList beside;  // what is beside the path afterwards, by the ending of its name
  };
  const std::vector<Case> cases = {
      {"another's -wal and -shm", [&] {
         ASSERT_TRUE(RunSql(path, ours));
         WriteBytes(path + "-wal", wal);
         WriteBytes(path + "-shm", shm);
       }, What::Ours, {".left-shm", ".left-wal"}},
      {"another's -wal alone", [&] {
         ASSERT_TRUE(RunSql(path, ours));
         WriteBytes(path + "-wal", wal);
       }, What::Ours, {".left-wal"}},
      {"another program's hot journal", [&] {
         ASSERT_TRUE(RunSql(path, ours));
         const QByteArray sound = BytesOf(path);
         CopyMidTransaction(At("theirs"), "CREATE TABLE Notes (N); CREATE TABLE Filler (B)", At("theirs-copy"));
         // Only the journal is brought over; the database it belongs to stays at theirs-copy.
         ASSERT_TRUE(QFile::rename(At("theirs-copy-journal"), path + "-journal"));
         ASSERT_EQ(BytesOf(path), sound);
       }, What::Ours, {".left-journal"}},
      {"its own hot journal", [&] { CopyMidTransaction(At("mine"), ours, path); }, What::Ours, {}},
      {"another program's file with its own hot journal", [&] {
         CopyMidTransaction(At("theirs2"), "CREATE TABLE Notes (N); CREATE TABLE Filler (B)", path);
       }, What::OtherDatabase, {"-journal"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const QString& name : QDir(mDir.path()).entryList({"prefs*", "theirs*", "mine*"}, QDir::Files))
      QFile::remove(At(name));
    c.make();
    // A failed ASSERT inside make leaves only the lambda, so the loop has to ask for it here.
    if (HasFailure()) break;
    QMap<QString, QByteArray> before;
    for (const char* end : {"", "-wal", "-shm", "-journal"}) before[end] = BytesOf(path + end);
    EXPECT_EQ(place.Examine(), c.what);
    // The ? needs at least one more character, which leaves out prefs itself. Cutting the five
    // letters of prefs turns prefs.left-wal into .left-wal, and the sort by name fixes the order
    // that beside is written in.
    QStringList beside = QDir(mDir.path()).entryList({"prefs?*"}, QDir::Files | QDir::Hidden, QDir::Name);
    for (QString& name : beside) name.remove(0, 5);
    EXPECT_EQ(beside, c.beside);
    // Set aside byte for byte.
    for (const char* end : {"-wal", "-shm", "-journal"}) {
      if (c.beside.contains(QString(".left") + end)) {
        EXPECT_EQ(BytesOf(path + ".left" + end), before[end]);
      }
    }
    if (c.what == What::Ours) {
      // The rows of Ours were committed before the transaction began, so a right rollback keeps
      // all three, and a foreign WAL read as the file's own would not give this count.
      EXPECT_EQ(CountOf(path, "Ours"), 3);
    }
    if (c.beside.contains(".left-journal")) {
      // A foreign journal must not be played into the file, so here the file's bytes are compared
      // as well; its own hot journal does change them.
      EXPECT_EQ(BytesOf(path), before[""]);
    }
    // Nothing of a look is left.
    EXPECT_EQ(QDir(mDir.path()).entryList({"*.look-*"}, QDir::AllEntries | QDir::Hidden), QStringList());
  }
}

// A whole file built beside the path wins over whatever it was built to replace, and only
// over that: never over a sound file of the program's.
TEST_F(FilePlaceTest, AWholeBuiltFileWinsOverAnythingButASoundFile) {
  const QString path = At("prefs");
  const FilePlace place(path, &HasOurs);
  struct Case {
    const char* name;
    std::function<void()> make;
    bool taken;
  };
  const std::vector<Case> cases = {
      {"nothing", [] {}, true},
      {"a link to a folder", [&] {
         ASSERT_TRUE(QDir().mkpath(At("photos")));
         ASSERT_TRUE(QFile::link(At("photos"), path));
       }, true},
      {"a damaged file", [&] {
         ASSERT_TRUE(RunSql(path, "CREATE TABLE Ours (X); CREATE TABLE Other (Y); INSERT INTO Other VALUES (1)"));
         QByteArray bytes = BytesOf(path);
         for (qsizetype i = 2 * 4096; i < 3 * 4096; ++i) bytes[i] = char((i * 7919 + 13) % 251);
         WriteBytes(path, bytes);
       }, true},
      {"another program's database", [&] { ASSERT_TRUE(RunSql(path, "CREATE TABLE Notes (X)")); }, true},
      {"a sound file of the program's", [&] { ASSERT_TRUE(RunSql(path, "CREATE TABLE Ours (X)")); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(path);
    // QFile::remove takes links away without following them, so prefs.link goes and photos stays.
    for (const QString& name : QDir(mDir.path()).entryList({"prefs?*"}, QDir::AllEntries | QDir::System))
      QFile::remove(At(name));
    c.make();
    const What at = place.Examine();
    // A link that leads to no file is itself what gets replaced, so the built file belongs beside
    // the link and not beside its target.
    const QString dest = at == What::Link ? path : place.Target();
    // One row here against none in the sound file tells later which of the two is at the path.
    ASSERT_TRUE(RunSql(dest + "-new", "CREATE TABLE Ours (X); INSERT INTO Ours VALUES (9)"));
    QString aside;
    EXPECT_EQ(place.TakeBuilt(at, place.IdNow(), aside), c.taken);
    EXPECT_EQ(place.Examine(), What::Ours);
    EXPECT_EQ(CountOf(path, "Ours"), c.taken ? 1 : 0);
    // aside is filled only when something had to make way: it stays empty after a refusal, and
    // when the path was free.
    EXPECT_EQ(aside.isEmpty(), !c.taken || at == What::Missing);
    if (!c.taken) {
      // Outlived: removed, never taken later.
      place.RemoveBuilt();
      EXPECT_FALSE(QFileInfo::exists(dest + "-new"));
      QFile::remove(path);
      // The path is free now, so only the missing built file can be the reason for the refusal.
      EXPECT_FALSE(place.TakeBuilt());
    }
  }
}

// A database moved aside is never parted from what SQLite keeps beside it: at every
// rename, link and removal (each a state a cut could leave), wherever the file is, its
// journal, WAL and WAL index are beside it under its name.
TEST_F(FilePlaceTest, AFileMovedAsideIsBesideItsCompanionsAtEveryStep) {
  for (const bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "links refused" : "as on ext4");
    FilePlace::SetNoReplaceRefusedForTesting(refused);
    for (const QString& name : QDir(mDir.path()).entryList(QDir::Files)) QFile::remove(At(name));
    const QString path = At("prefs");
    const FilePlace place(path, &HasOurs);
    const QStringList companions{"-journal", "-wal", "-shm"};
    // Plain text will do, as MoveAside is given its verdict and no Examine runs here.
    WriteBytes(path, "their database");
    for (const QString& c : companions) WriteBytes(path + c, ("their " + c).toUtf8());
    int steps = 0;
    QStringList parted;
    // Runs after each of the calls it is told of and looks at both names the database can have.
    // During a move by links it may be at both at once, and then its companions have to be at
    // both.
    foldercalls::SetAfterEach([&](const char* call) {
      ++steps;
      for (const QString& at : {path, path + ".other-database"}) {
        if (BytesOf(at) != "their database") continue;
        for (const QString& c : companions)
          if (BytesOf(at + c) != ("their " + c).toUtf8()) parted << QString::fromLatin1(call) + ": " + at + c;
      }
    });
    const QString aside = place.MoveAside(What::OtherDatabase);
    // Cleared before steps and parted, which the hook holds by reference, go out of scope.
    foldercalls::SetAfterEach({});
    EXPECT_EQ(aside, path + ".other-database");
    // Shows that the hook ran at all; without this an empty parted would prove nothing.
    EXPECT_GT(steps, 0);
    // Where links are refused, the steps in between are not held to this, only the result below.
    if (!refused) {
      EXPECT_EQ(parted, QStringList());
    }
    EXPECT_EQ(QDir(mDir.path()).entryList({"prefs*"}, QDir::Files),
              QStringList({"prefs.other-database", "prefs.other-database-journal", "prefs.other-database-shm",
                           "prefs.other-database-wal"}));
  }
  FilePlace::SetNoReplaceRefusedForTesting(false);
}
