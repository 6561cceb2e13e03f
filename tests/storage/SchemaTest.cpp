/*
 * Checks what opening the preferences database does with whatever lies at its path, be it nothing,
 * a current or older file, a damaged one, another program's, a folder, a link or a locked file. A
 * test lays out that state with plain SQL, raw bytes or the database class itself, opens it
 * through the fixture, and compares the outcome with fixed lists, stored values or a hash.
 * Dropping the shared gPrefsDatabase comes before SQL looks at the result, so what is checked is
 * what a finished run left on disk. Messages and explanations pile up across the rounds of a loop,
 * so rounds that expect one clear them first.
 */
#include <QDateTime>
#include <QProcess>

#include "tests/storage/StorageTestSupport.h"

namespace {

// Compared as an ordered list with the lines that .schema prints, so the spelling, the spacing and
// the order of creation all count. A column added to the program's tables has to be added here in
// the same place.
const QStringList kSchema = {
    "CREATE TABLE Version (VersionNumber TEXT, Timestamp TEXT DEFAULT CURRENT_TIMESTAMP);",
    "CREATE TABLE Stats (GameName TEXT UNIQUE, Timestamp TEXT DEFAULT CURRENT_TIMESTAMP, TotalGameTime NUMERIC, "
    "TotalWinTime NUMERIC, CurrentStreak NUMERIC, CurrentStreakDirection NUMERIC, HighestScore NUMERIC, "
    "LongestLossStreak NUMERIC, LongestWinStreak NUMERIC, LongestWinTime NUMERIC, LowestScore NUMERIC, Score "
    "NUMERIC, ShortestWinTime NUMERIC, Total NUMERIC, TotalWithoutUndo NUMERIC, Wins NUMERIC, WinnableGamesWins "
    "NUMERIC, FewestWinMoves NUMERIC, MostWinMoves NUMERIC);",
    "CREATE TABLE Favorites (GameName TEXT UNIQUE, Timestamp TEXT DEFAULT CURRENT_TIMESTAMP);",
    "CREATE TABLE Prefs (PrefName TEXT UNIQUE, Timestamp TEXT DEFAULT CURRENT_TIMESTAMP, PrefValue BLOB);",
    "CREATE TABLE SaveGame (GameName TEXT UNIQUE, Timestamp TEXT DEFAULT CURRENT_TIMESTAMP, GameData BLOB, "
    "GameNumber NUMERIC, IsWinnable NUMERIC);",
    "CREATE TABLE CardSizes (GameName TEXT UNIQUE, Timestamp TEXT DEFAULT CURRENT_TIMESTAMP, CardSize NUMERIC);",
    "CREATE TABLE RecentGames (GameName TEXT UNIQUE, Sequence NUMERIC);",
    "CREATE TABLE UnsyncedWinnableGames (GameName TEXT, Code1 TEXT, Code2 TEXT);",
    "CREATE INDEX Index_UnsyncedWinnableGames ON UnsyncedWinnableGames (GameName);",
    "CREATE TABLE WinnableGames (GameName TEXT, GameNumber NUMERIC, IsWon NUMERIC);",
    "CREATE UNIQUE INDEX Index_WinnableGames ON WinnableGames (GameName,GameNumber);",
};

// In the order of the query that reads it, by type and then name, which puts the two indexes
// before the tables. That query leaves out names starting with sqlite_, and so the indexes SQLite
// makes for the UNIQUE columns.
const QStringList kObjects = {
    "index|Index_UnsyncedWinnableGames", "index|Index_WinnableGames", "table|CardSizes",
    "table|Favorites",  "table|Prefs", "table|RecentGames", "table|SaveGame", "table|Stats",
    "table|UnsyncedWinnableGames", "table|Version", "table|WinnableGames",
};

// The file as an earlier version of the program left it.
QString OldSchema(const QString& version) {
  // Two versions differ in shape from the rest: 1.0 has neither the winnable-deal tables nor a
  // deal number in SaveGame, and both 1.0 and 2.0 lack WinnableGamesWins. Any other text gets the
  // fullest of the old shapes. FewestWinMoves and MostWinMoves are in none of them, so an upgrade
  // has those to add each time.
  const bool v1 = version == "1.0";
  const bool v20 = version == "2.0";
  QString stats =
      "CREATE TABLE Stats (GameName TEXT UNIQUE, Timestamp TEXT DEFAULT CURRENT_TIMESTAMP, TotalGameTime NUMERIC, "
      "TotalWinTime NUMERIC, CurrentStreak NUMERIC, CurrentStreakDirection NUMERIC, HighestScore NUMERIC, "
      "LongestLossStreak NUMERIC, LongestWinStreak NUMERIC, LongestWinTime NUMERIC, LowestScore NUMERIC, Score "
      "NUMERIC, ShortestWinTime NUMERIC, Total NUMERIC, TotalWithoutUndo NUMERIC, Wins NUMERIC";
  // The statement was left open above so that its last column can depend on the version; both
  // branches close it.
  stats += (v1 || v20) ? ");" : ", WinnableGamesWins NUMERIC);";
  QString sql =
      "CREATE TABLE Version (VersionNumber TEXT, Timestamp TEXT DEFAULT CURRENT_TIMESTAMP);"
      "INSERT INTO Version VALUES ('" + version + "', '2009-01-02 03:04:05');" + stats +
      "CREATE TABLE Favorites (GameName TEXT UNIQUE, Timestamp TEXT DEFAULT CURRENT_TIMESTAMP);"
      "CREATE TABLE Prefs (PrefName TEXT UNIQUE, Timestamp TEXT DEFAULT CURRENT_TIMESTAMP, PrefValue BLOB);"
      "CREATE TABLE CardSizes (GameName TEXT UNIQUE, Timestamp TEXT DEFAULT CURRENT_TIMESTAMP, CardSize NUMERIC);"
      "CREATE TABLE RecentGames (GameName TEXT UNIQUE, Sequence NUMERIC);";
  if (v1) {
    // Three columns and so three values here, five in the other branch: an INSERT without column
    // names must match its table's width.
    sql += "CREATE TABLE SaveGame (GameName TEXT UNIQUE, Timestamp TEXT DEFAULT CURRENT_TIMESTAMP, GameData BLOB);"
           "INSERT INTO SaveGame VALUES ('Klondike', '2009-01-02 03:04:05', 'AAAA');";
  } else {
    sql += "CREATE TABLE SaveGame (GameName TEXT UNIQUE, Timestamp TEXT DEFAULT CURRENT_TIMESTAMP, GameData BLOB, "
           "GameNumber NUMERIC, IsWinnable NUMERIC);"
           "INSERT INTO SaveGame VALUES ('Klondike', '2009-01-02 03:04:05', 'AAAA', 7, 0);"
           "CREATE TABLE UnsyncedWinnableGames (GameName TEXT, Code1 TEXT, Code2 TEXT);"
           "CREATE INDEX Index_UnsyncedWinnableGames ON UnsyncedWinnableGames (GameName);"
           "CREATE TABLE WinnableGames (GameName TEXT, GameNumber NUMERIC, IsWon NUMERIC);"
           "CREATE UNIQUE INDEX Index_WinnableGames ON WinnableGames (GameName,GameNumber);"
           "INSERT INTO WinnableGames VALUES ('Klondike', 42, 1);";
  }
  // Stats is filled by column name because its width depends on the version. The counters not
  // named stay NULL, which the upgrade test expects to read as 0.
  sql += "INSERT INTO Stats (GameName, Timestamp, Total, Wins, Score) VALUES ('Klondike', '2009-01-02 03:04:05', 9, "
         "4, -35);"
         "INSERT INTO Prefs VALUES ('CardBack', '2009-01-02 03:04:05', '2');"
         "INSERT INTO Favorites VALUES ('Yukon', '2009-01-02 03:04:05');";
  // The text ends with a semicolon, so callers can append statements of their own, such as a DROP
  // TABLE, to get a damaged old file.
  return sql;
}

// Makes files through the database class but describes them through plain SQL, so a mistake in how
// the class reads its own tables can't hide one in what it stored.
class SchemaTest : public StorageTest {
 protected:
  // A current file with a row in every table, written as the program writes them.
  void MakeFullFile() {
    // Starting from no file keeps rows of an earlier round out. Later cases lean on these values:
    // the favourite Yukon is read back by the version test, and the won deal 42 is the one that a
    // damage case stores a second time.
    QFile::remove(PrefsPath());
    PrefsDatabaseClass& db = Open();
    StatClass stats;
    stats.mTotal = 9;
    stats.mWins = 4;
    stats.mScore = -35;
    stats.mMostWinMoves = 120;
    db.SetStats("Klondike", stats);
    db.AddFavorite("Yukon");
    db.SetPref("CardBack", 2);
    db.SetSaveGame("Klondike", QByteArray("block"), 7, true);
    db.SetCardSize("Klondike", 3);
    db.AddRecentGame("Klondike");
    db.AddUnsyncedWinnableGame("Klondike", 11);
    db.AddWinnableGame("Klondike", 42, true);
    gPrefsDatabase.reset();
  }

  // Every stored value, one entry per row and column ("Table.Column#row=value"), so that
  // what a file held can be looked for after columns and tables were added to it.
  QStringList Contents() {
    // With the full file, the entry for the total is "Stats.Total#0=9". The number is the row's
    // place in rowid order, so a table rebuilt with its rows in another order would count as
    // changed, while a column or table added later only adds entries.
    QStringList all;
    for (const QString& table : Rows("SELECT name FROM sqlite_master WHERE type = 'table'"))
      for (const QString& column : Rows("SELECT name FROM pragma_table_info('" + table + "')")) {
        const QStringList values = Rows("SELECT " + column + " FROM " + table + " ORDER BY rowid");
        for (int i = 0; i < values.size(); ++i) all << QString("%1.%2#%3=%4").arg(table, column).arg(i).arg(values[i]);
      }
    return all;
  }

  // Tables, indexes (the unique keys' own included) and every table's columns, in no order.
  QStringList Shape() {
    // An automatic index such as sqlite_autoindex_Prefs_1 is listed too, so a table that lost its
    // UNIQUE key differs from a sound one even when its columns are the same.
    QStringList shape = Rows("SELECT type || ' ' || name || ' on ' || tbl_name FROM sqlite_master") +
                        Rows("SELECT 'column ' || m.name || '.' || p.name || ' ' || p.type FROM sqlite_master AS m, "
                             "pragma_table_info(m.name) AS p WHERE m.type = 'table'");
    // Sorting makes the place of a column irrelevant. ALTER TABLE ADD COLUMN puts a column last,
    // so a completed table may order its columns otherwise than a new one and still pass.
    shape.sort();
    return shape;
  }
};

TEST_F(SchemaTest, FirstRunCreatesTheWholeSchemaAsTheCommandLineToolSeesIt) {
  // Local time, taken on both sides of the opening. SQLite's CURRENT_TIMESTAMP is UTC, so a
  // version row stamped by the column's default would fall outside these bounds wherever local
  // time differs from it.
  const QString before = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss");
  PrefsDatabaseClass& db = Open();
  const QString after = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss");
  EXPECT_EQ(db.State(), PrefsDatabaseClass::OpenState::Created);
  EXPECT_TRUE(mMessages.isEmpty());
  gPrefsDatabase.reset();

  // Needs the sqlite3 program on the search path; without it the wait fails and the test stops
  // here. Another program reading the file shows that the schema doesn't depend on the connection
  // that made it.
  QProcess cli;
  cli.start("sqlite3", {PrefsPath(), ".schema"});
  ASSERT_TRUE(cli.waitForFinished(10000));
  const QStringList schema = QString::fromUtf8(cli.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  EXPECT_EQ(schema, kSchema);

  EXPECT_EQ(Rows("SELECT type, name FROM sqlite_master WHERE name NOT LIKE 'sqlite_%' ORDER BY type, name"), kObjects);
  const QStringList version = Rows("SELECT VersionNumber, Timestamp FROM Version");
  ASSERT_EQ(version.size(), 1);
  EXPECT_TRUE(version[0].startsWith("2.5|"));
  const QString stamp = version[0].section('|', 1);
  // Text in the form yyyy-MM-dd HH:mm:ss sorts as time does, so comparing strings is enough. Both
  // bounds are cut to the second just as the stamp is, hence the inclusive comparison.
  EXPECT_TRUE(stamp >= before && stamp <= after) << stamp.toStdString();
  for (const char* table : {"Stats", "Favorites", "Prefs", "SaveGame", "CardSizes", "RecentGames",
                            "UnsyncedWinnableGames", "WinnableGames"})
    EXPECT_EQ(Rows(QString("SELECT COUNT(*) FROM ") + table), QStringList{"0"}) << table;
}

TEST_F(SchemaTest, ReopeningACurrentFileChangesNothing) {
  Open();
  gPrefsDatabase.reset();
  // An old stamp makes a rewritten version row show: one written anew in the same second as the
  // first opening could otherwise carry the very same text.
  Sql("UPDATE Version SET Timestamp = '2001-01-01 00:00:00'");
  const QByteArray hash = FileHash(PrefsPath());
  EXPECT_EQ(Open().State(), PrefsDatabaseClass::OpenState::Opened);
  gPrefsDatabase.reset();
  EXPECT_EQ(FileHash(PrefsPath()), hash);
  EXPECT_TRUE(mMessages.isEmpty());
}

TEST_F(SchemaTest, EachEarlierVersionIsUpgradedOnceKeepingDataAndDroppingSavedGames) {
  // The four versions cover the three shapes OldSchema makes, with 2.0.1 and 2.0.2 sharing the
  // last. The file is removed first because the CREATE statements would fail on tables left by the
  // round before.
  for (const QString version : {"1.0", "2.0", "2.0.1", "2.0.2"}) {
    SCOPED_TRACE(version.toStdString());
    QFile::remove(PrefsPath());
    Sql(OldSchema(version));
    PrefsDatabaseClass& db = Open();
    ASSERT_TRUE(db.IsOpen());
    EXPECT_TRUE(mMessages.isEmpty()) << mMessages.join('\n').toStdString();

    const StatClass stats = db.GetStats("Klondike");
    EXPECT_EQ(stats.mTotal, 9);
    EXPECT_EQ(stats.mWins, 4);
    EXPECT_EQ(stats.mScore, -35);
    // Zero has two origins here: the column was missing and had to be added, or, for
    // WinnableGamesWins in 2.0.1 and 2.0.2, it was there and held NULL.
    EXPECT_EQ(stats.mWinnableGamesWins, 0);
    EXPECT_EQ(stats.mFewestWinMoves, 0);
    EXPECT_EQ(stats.mMostWinMoves, 0);
    // The old file holds the text '2', not a number, so this also covers reading a value in the
    // form it was stored in then.
    EXPECT_EQ(PrefToInt(db.GetPref("CardBack")), 2);
    EXPECT_EQ(db.GetFavorites(), QStringList{"Yukon"});
    // Only the step from 2.0.1 sets this preference to 0. After the other upgrades it is absent,
    // which reads as an invalid QVariant and not as 0.
    EXPECT_EQ(db.GetPref("LastSyncTime"), version == "2.0.1" ? QVariant(0) : QVariant());

    // Writing back what was read proves that the upgraded table takes all of the counters, and it
    // puts plain zeros in the row, which the query below expects as 0|0|0.
    db.SetStats("Klondike", stats);
    gPrefsDatabase.reset();
    EXPECT_EQ(Rows("SELECT type, name FROM sqlite_master WHERE name NOT LIKE 'sqlite_%' ORDER BY type, name"), kObjects);
    // Each old file came with one saved game, even those whose SaveGame already had today's
    // columns, so an empty table shows that the upgrade drops saved games whatever their shape.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM SaveGame"), QStringList{"0"});
    EXPECT_EQ(Rows("SELECT WinnableGamesWins, FewestWinMoves, MostWinMoves FROM Stats"), QStringList{"0|0|0"});
    // Here the order of the columns does count: a file from 1.0, which had only the first three,
    // must end with the same order as the later ones.
    EXPECT_EQ(Rows("SELECT name FROM pragma_table_info('SaveGame')"),
              (QStringList{"GameName", "Timestamp", "GameData", "GameNumber", "IsWinnable"}));
    const QStringList versionRows = Rows("SELECT VersionNumber, Timestamp FROM Version");
    ASSERT_EQ(versionRows.size(), 1);
    // The 2 after the bar is the first digit of a year, so the stamp has to be a date. The next
    // check rules out the 2009 one the old file carried, which begins with the same digit.
    EXPECT_TRUE(versionRows[0].startsWith("2.5|2"));
    EXPECT_NE(versionRows[0], "2.5|2009-01-02 03:04:05");

    // A second opening finds the current version and leaves the file alone.
    const QByteArray hash = FileHash(PrefsPath());
    Open();
    gPrefsDatabase.reset();
    EXPECT_EQ(FileHash(PrefsPath()), hash);
  }
}

TEST_F(SchemaTest, AFileWithEverythingOpensUntouchedWhateverItsVersionSays) {
  // A newer version (with a table and a column of its own) and a file that lost its
  // version row both hold all this program uses.
  for (const QString setup : {"UPDATE Version SET VersionNumber = '3.0'; CREATE TABLE Themes (Name TEXT); "
                              "ALTER TABLE Stats ADD COLUMN Streak3 NUMERIC",
                              "DELETE FROM Version"}) {
    SCOPED_TRACE(setup.toStdString());
    QFile::remove(PrefsPath());
    Open();
    gPrefsDatabase.reset();
    Sql(setup);
    const QByteArray hash = FileHash(PrefsPath());
    // Opened, and the same hash afterwards: neither the unknown version nor the missing row may
    // trigger an upgrade or a new version row while all tables and columns are present.
    EXPECT_EQ(Open().State(), PrefsDatabaseClass::OpenState::Opened);
    gPrefsDatabase.reset();
    EXPECT_EQ(FileHash(PrefsPath()), hash);
  }
  EXPECT_TRUE(mMessages.isEmpty()) << mMessages.join('\n').toStdString();
}

TEST_F(SchemaTest, AnOlderFileLackingATableIsUpgradedAndCompletedAtOnce) {
  Open();
  gPrefsDatabase.reset();
  // The shape of a newly made file is the measure, so this test follows the schema without a list
  // of its own.
  const QStringList shape = Shape();
  QFile::remove(PrefsPath());
  // Two things are wanting at once: the columns newer than 2.0.1 and a whole table. One opening
  // has to bring both, since the shape is compared after a single run.
  Sql(OldSchema("2.0.1") + "DROP TABLE RecentGames;");
  PrefsDatabaseClass& db = Open();
  ASSERT_TRUE(db.IsOpen());
  EXPECT_TRUE(mMessages.isEmpty()) << mMessages.join('\n').toStdString();
  EXPECT_EQ(db.GetStats("Klondike").mTotal, 9);
  EXPECT_EQ(db.GetFavorites(), QStringList{"Yukon"});
  // Zero here means the 2.0.1 upgrade itself ran; merely adding the missing parts would not
  // account for this preference.
  EXPECT_EQ(db.GetPref("LastSyncTime"), QVariant(0));
  gPrefsDatabase.reset();
  EXPECT_EQ(Shape(), shape);
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM SaveGame"), QStringList{"0"});
  EXPECT_EQ(Rows("SELECT VersionNumber FROM Version"), QStringList{"2.5"});
}

TEST_F(SchemaTest, AnEmptyFileReceivesTheSchema) {
  // Opening for writing and closing at once leaves a file of zero bytes. SQLite takes that as an
  // empty database, so the file's existence alone doesn't mean that there is a schema in it.
  QFile f(PrefsPath());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  EXPECT_TRUE(Open().IsOpen());
  gPrefsDatabase.reset();
  EXPECT_EQ(Rows("SELECT type, name FROM sqlite_master WHERE name NOT LIKE 'sqlite_%' ORDER BY type, name"), kObjects);
}

TEST_F(SchemaTest, CreationThatCannotWriteShowsTheMessageAndLeavesNothing) {
  // SQLite creates a missing file but not a missing folder, so the open fails whatever rights the
  // test runs with.
  const QString path = mDir.filePath("missing-folder/" + PrefsDatabaseClass::kFileName);
  // A local object, not the shared gPrefsDatabase, because the fixture's Open uses the ordinary
  // path.
  PrefsDatabaseClass db(path);
  EXPECT_FALSE(db.IsOpen());
  EXPECT_EQ(db.State(), PrefsDatabaseClass::OpenState::CreateFailed);
  ASSERT_EQ(mMessages.size(), 1);
  EXPECT_TRUE(mMessages[0].startsWith("Error creating preferences. Please try running the software again or "
                                      "report this error to Brightfen.\n"));
  EXPECT_FALSE(QFile::exists(path));
  // A closed database answers with nothing and shows nothing.
  EXPECT_FALSE(db.GetPref("CardBack").isValid());
  // A failed open is reported once. Reads and writes on the closed object must stay silent, so the
  // count of messages is still 1 at the end.
  db.SetPref("CardBack", 1);
  EXPECT_EQ(db.GetStats("Klondike"), StatClass());
  EXPECT_EQ(mMessages.size(), 1);
}

// Opening a damaged or unusable file: the message, a closed object, the file untouched.
const QString kMoveIt =
    "Move it elsewhere or rename it, and start Decklane again: it then makes a new preferences file.";


TEST_F(SchemaTest, FilesThatAreNotDatabasesAreRefusedUntouchedSayingWhatToDo) {
  struct Case {
    const char* what;
    QByteArray content;
  };
  QByteArray noise(8192, '\0');
  // A fixed pattern instead of real randomness, so a failure can be repeated: the bytes run 7,
  // 138, 13 and so on. They don't begin with the text that marks an SQLite file.
  for (int i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 131 + 7) & 0xFF);
  const Case cases[] = {
      {"plain text", "CardBack=2\nShowScore=True\n"},
      {"random bytes", noise},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    mMessages.clear();
    mExplanations.clear();
    QFile f(PrefsPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(c.content);
    f.close();
    const QByteArray hash = FileHash(PrefsPath());
    PrefsDatabaseClass& db = Open();
    EXPECT_FALSE(db.IsOpen());
    ASSERT_EQ(mMessages.size(), 1);
    EXPECT_EQ(mMessages[0],
              "Error opening preferences. Please try running the software again or report this error to Brightfen.");
    // Explanations run parallel to messages, with the same index for both. The message is the
    // general text, and what is wrong, where, and what to do stand in the explanation.
    EXPECT_EQ(mExplanations[0], "This file is not a database:\n" + QDir::toNativeSeparators(PrefsPath()) + "\n\n" + kMoveIt);
    gPrefsDatabase.reset();
    // Hashed after the reset, so closing the refused file must leave it alone as well.
    EXPECT_EQ(FileHash(PrefsPath()), hash);
  }
  // A folder in its place: said as such, and left as it is.
  QFile::remove(PrefsPath());
  // The file of the last round has to go first, as a folder can't be made over it. The file put
  // inside shows afterwards that the folder was neither emptied nor replaced.
  ASSERT_TRUE(QDir().mkdir(PrefsPath()));
  ASSERT_TRUE(WriteFile(PrefsPath() + "/kept", "the folder's own"));
  mMessages.clear();
  mExplanations.clear();
  EXPECT_FALSE(Open().IsOpen());
  ASSERT_EQ(mExplanations.size(), 1);
  EXPECT_EQ(mExplanations[0], "A folder is where Decklane keeps its preferences file:\n" +
                                  QDir::toNativeSeparators(PrefsPath()) + "\n\n" + kMoveIt);
  gPrefsDatabase.reset();
  EXPECT_EQ(BytesOf(PrefsPath() + "/kept"), QByteArray("the folder's own"));
}

// A file of the program's with damaged pages is never refused: it is kept aside as it is,
// and a new file holds every row that can still be read.
TEST_F(SchemaTest, ADamagedFileIsKeptAsideAndItsReadableRowsOpenInANewFile) {
  // The flag rowsKept says whether rows are checked at all. Where it is false, the test claims
  // only that the damaged bytes are kept and that a working file takes their place.
  struct Case {
    const char* what;
    std::function<void(QByteArray&, int page)> damage;  // page: the card sizes' first
    bool rowsKept;
  };
  // SQLite numbers pages from 1, so page 8 would be bytes 28672 to 32767. The torn page belongs to
  // CardSizes, which has no rows in this test, so nothing checked later is lost with it. The
  // second case spares the first 100 bytes, SQLite's file header, and so still looks like a
  // database; from there every third byte changes, byte 100 becoming 0xC1.
  const Case cases[] = {
      {"a page torn", [](QByteArray& b, int page) {
         for (qsizetype i = (page - 1) * 4096; i < page * 4096; ++i) b[i] = static_cast<char>((i * 7919 + 13) % 251);
       }, true},
      {"every third byte after the header", [](QByteArray& b, int) {
         for (qsizetype i = 100; i < b.size(); i += 3) b[i] = static_cast<char>(0xA5 ^ i);
       }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    mMessages.clear();
    QFile::remove(PrefsPath());
    // The copy is expected under exactly the name ending in .damaged, so one left by the round
    // before must not occupy it. The pattern also takes names with more after that ending.
    for (const QString& name : QDir(mDir.path()).entryList({"*.damaged*"})) QFile::remove(mDir.filePath(name));
    {
      PrefsDatabaseClass& db = Open();
      StatClass spider;
      spider.mTotal = 7;
      db.SetStats("Spider", spider);
      db.AddFavorite("Yukon");
      db.SetPref("CardBack", 2);
      gPrefsDatabase.reset();
    }
    // The root page is asked for, not assumed, since it depends on the order in which tables and
    // indexes were made. The damage reckons in pages of 4096 bytes, which is why the page size is
    // asserted next.
    const int page = Rows("SELECT rootpage FROM sqlite_master WHERE name = 'CardSizes'").value(0).toInt();
    ASSERT_EQ(Rows("PRAGMA page_size"), QStringList{"4096"});
    QByteArray bytes = BytesOf(PrefsPath());
    ASSERT_GE(bytes.size(), page * 4096);
    c.damage(bytes, page);
    ASSERT_TRUE(WriteBack(PrefsPath(), bytes));
    PrefsDatabaseClass& db = Open();
    ASSERT_TRUE(db.IsOpen());
    // The notice of the move is looked for only after Deliver, unlike the refusals in other tests,
    // which are checked straight after Open.
    Deliver();
    const QString aside = PrefsPath() + ".damaged";
    // The copy must equal the damaged bytes exactly, so the rows are rescued without repairing or
    // otherwise writing to the original.
    EXPECT_EQ(BytesOf(aside), bytes);
    EXPECT_EQ(mMessages, QStringList{"moved aside: a damaged file to " + aside});
    if (c.rowsKept) {
      EXPECT_EQ(db.GetStats("Spider").mTotal, 7);
      EXPECT_EQ(db.GetFavorites(), QStringList{"Yukon"});
    }
    db.SetPref("After", 1);
    gPrefsDatabase.reset();
    // Sound, whole, and opened as it is by the next start.
    EXPECT_EQ(Rows("PRAGMA quick_check"), QStringList{"ok"});
    EXPECT_EQ(Rows("SELECT VersionNumber FROM Version"), QStringList{"2.5"});
    EXPECT_EQ(Rows("SELECT PrefValue FROM Prefs WHERE PrefName = 'After'"), QStringList{"1"});
    const QByteArray hash = FileHash(PrefsPath());
    EXPECT_EQ(Open().State(), PrefsDatabaseClass::OpenState::Opened);
    gPrefsDatabase.reset();
    EXPECT_EQ(FileHash(PrefsPath()), hash);
  }
}

TEST_F(SchemaTest, DamagedFilesAreCompletedKeepingTheirRowsOrRefusedUntouched) {
  // Completed opens and keeps all that was left. The other three stay closed with the file
  // unchanged and differ in what is said: Refused names the path in the message and explains
  // nothing, while the last two put a reason and a remedy in the explanation.
  enum Outcome { Completed, Refused, NotOurs, NotADatabase };
  enum Start { FullFile, Nothing, Text };
  struct Case {
    const char* what;
    Start start;
    QString damage;  // SQL run on the start, or the whole content of a Text file
    Outcome outcome;
  };
  // What decides is whether the file can be known as the program's and then whether it can be made
  // whole. A version 1.0 beside only a Notes table is not enough for the first. The last cases
  // pass that but fail the second: with deal 42 of Klondike stored twice, the unique index on name
  // and number can't be built.
  const Case cases[] = {
      {"no Version table", FullFile, "DROP TABLE Version", Completed},
      {"no Stats table", FullFile, "DROP TABLE Stats", Completed},
      {"no Favorites table", FullFile, "DROP TABLE Favorites", Completed},
      {"no Prefs table", FullFile, "DROP TABLE Prefs", Completed},
      {"no SaveGame table", FullFile, "DROP TABLE SaveGame", Completed},
      {"no CardSizes table", FullFile, "DROP TABLE CardSizes", Completed},
      {"no RecentGames table", FullFile, "DROP TABLE RecentGames", Completed},
      {"no UnsyncedWinnableGames table", FullFile, "DROP TABLE UnsyncedWinnableGames", Completed},
      {"no WinnableGames table", FullFile, "DROP TABLE WinnableGames", Completed},
      {"no winnable-deal index", FullFile, "DROP INDEX Index_WinnableGames", Completed},
      {"no index of the deals to upload", FullFile, "DROP INDEX Index_UnsyncedWinnableGames", Completed},
      {"a counter column of Stats missing", FullFile, "ALTER TABLE Stats DROP COLUMN Wins", Completed},
      {"several parts missing", FullFile,
       "DROP TABLE Version; DROP TABLE Favorites; DROP INDEX Index_WinnableGames; "
       "ALTER TABLE Stats DROP COLUMN MostWinMoves; ALTER TABLE SaveGame DROP COLUMN IsWinnable",
       Completed},
      // Not one of the versions that are upgraded: completed, its version row kept as it is.
      {"no version row and the tables of 1.0", Nothing, OldSchema("1.0") + "DELETE FROM Version", Completed},
      // A later release's file has every table this one makes.
      {"a newer version without the winnable-deal tables", Nothing,
       OldSchema("1.0") + "UPDATE Version SET VersionNumber = '3.0'", NotOurs},

      {"another program's database", Nothing,
       "CREATE TABLE Notes (Id INTEGER PRIMARY KEY, Body TEXT); INSERT INTO Notes (Body) VALUES ('shopping');",
       NotOurs},
      {"another program's tables named like ours", Nothing,
       "CREATE TABLE Version (Major INTEGER, Minor INTEGER); CREATE TABLE Prefs (Key TEXT, Value TEXT); "
       "INSERT INTO Prefs VALUES ('theme', 'dark');",
       NotOurs},
      {"another program's database with a version table", Nothing,
       "CREATE TABLE Version (VersionNumber TEXT, Timestamp TEXT); INSERT INTO Version VALUES ('1.0', 'today'); "
       "CREATE TABLE Notes (Body TEXT); INSERT INTO Notes VALUES ('shopping');",
       NotOurs},
      {"another program's settings table beside a later version", Nothing,
       "CREATE TABLE Version (VersionNumber TEXT, Timestamp TEXT); INSERT INTO Version VALUES ('7.3', 'today'); "
       "CREATE TABLE Prefs (PrefName TEXT UNIQUE, PrefValue TEXT); CREATE TABLE Invoices (Id INTEGER, Total REAL);",
       NotOurs},
      {"another program's favourites beside this version", Nothing,
       "CREATE TABLE Version (VersionNumber TEXT, Timestamp TEXT); INSERT INTO Version VALUES ('2.5', 'today'); "
       "CREATE TABLE Favorites (GameName TEXT, Note TEXT); INSERT INTO Favorites VALUES ('Chess', 'weekly');",
       NotOurs},
      {"a text file", Text, "CardBack=2\nShowScore=True\n", NotADatabase},
      // Completing it cannot give back the unique key its writes rely on: rolled back.
      {"a table missing and a unique key lost", FullFile,
       "DROP TABLE Favorites; DROP TABLE Prefs; CREATE TABLE Prefs (PrefName TEXT, Timestamp TEXT, PrefValue BLOB)",
       Refused},
      {"a 2.0.2 file whose preferences lost their unique key", Nothing,
       OldSchema("2.0.2") + "DROP TABLE Prefs; CREATE TABLE Prefs (PrefName TEXT, Timestamp TEXT, PrefValue BLOB);",
       Refused},
      // The unique index cannot come back without dropping one of the two rows.
      {"a deal stored twice without its unique index", FullFile,
       "DROP INDEX Index_WinnableGames; INSERT INTO WinnableGames VALUES ('Klondike', 42, 0)", Refused},
  };

  Open();
  gPrefsDatabase.reset();
  // Taken from a new file before the loop; each completed file has to match it, automatic indexes
  // included.
  const QStringList completeShape = Shape();

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    mMessages.clear();
    mExplanations.clear();
    QFile::remove(PrefsPath());
    if (c.start == FullFile) MakeFullFile();
    if (c.start == Text) {
      QFile f(PrefsPath());
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(c.damage.toUtf8());
    } else {
      Sql(c.damage);
    }
    // Read after the damage, so it lists what survived it and not what the full file once held:
    // rows of a dropped table are not expected back.
    const QStringList before = c.start == Text ? QStringList() : Contents();
    const bool hadVersionTable = !Rows("SELECT name FROM sqlite_master WHERE name = 'Version'").isEmpty();
    const QByteArray hash = FileHash(PrefsPath());
    const QString opened = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss");

    PrefsDatabaseClass& db = Open();
    if (c.outcome == Completed) {
      ASSERT_TRUE(db.IsOpen());
      EXPECT_TRUE(mMessages.isEmpty()) << mMessages.join('\n').toStdString();
      gPrefsDatabase.reset();
      EXPECT_EQ(Shape(), completeShape);
      const QStringList after = Contents();
      // Nothing may be lost or altered, though entries may be added. That covers the saved game in
      // the 1.0 tables without a version row: completing keeps it, where an upgrade would have
      // dropped it.
      for (const QString& value : before) EXPECT_TRUE(after.contains(value)) << value.toStdString();
      // A new version row is expected only where the table itself was gone. A Version table that
      // is there but empty is not held to this.
      if (!hadVersionTable) {
        const QStringList version = Rows("SELECT VersionNumber, Timestamp FROM Version");
        ASSERT_EQ(version.size(), 1);
        EXPECT_EQ(version[0].section('|', 0, 0), "2.5");
        EXPECT_GE(version[0].section('|', 1), opened);
      }
      // Complete now: the next opening finds nothing to do, and every table takes the
      // program's writes.
      const QByteArray completed = FileHash(PrefsPath());
      Open();
      gPrefsDatabase.reset();
      EXPECT_EQ(FileHash(PrefsPath()), completed);
      // One write for each table, as matching names and columns don't yet prove that the writes
      // work; a failed one would show as a message.
      PrefsDatabaseClass& again = Open();
      again.AddFavorite("Spider");
      again.SetPref("ShowScore", true);
      again.SetStats("Spider", StatClass());
      again.SetCardSize("Spider", 1);
      again.AddRecentGame("Spider");
      again.SetSaveGame("Spider", QByteArray("x"), 1, false);
      again.AddWinnableGame("Spider", 5, false);
      again.AddUnsyncedWinnableGame("Spider", 5);
      EXPECT_TRUE(mMessages.isEmpty()) << mMessages.join('\n').toStdString();
      gPrefsDatabase.reset();
      continue;
    }

    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(db.State(), PrefsDatabaseClass::OpenState::OpenFailed);
    // Nothing runs on it afterwards, so nothing more is said.
    db.SetPref("CardBack", 1);
    EXPECT_FALSE(db.GetPref("CardBack").isValid());
    gPrefsDatabase.reset();
    const QString path = QDir::toNativeSeparators(PrefsPath());
    const QString text =
        "Error opening preferences. Please try running the software again or report this error to Brightfen.";
    ASSERT_EQ(mMessages.size(), 1) << mMessages.join('\n').toStdString();
    if (c.outcome == NotOurs || c.outcome == NotADatabase) {
      // What is there, where, and what the player can do.
      EXPECT_EQ(mMessages[0], text);
      EXPECT_EQ(mExplanations[0], QString(c.outcome == NotOurs ? "This file is not a preferences file of Decklane:\n"
                                                               : "This file is not a database:\n") +
                                      path + "\n\n" + kMoveIt);
    } else {
      EXPECT_EQ(mMessages[0], text + "\n" + path);
      EXPECT_EQ(mExplanations[0], "");
    }
    EXPECT_EQ(FileHash(PrefsPath()), hash);
    // SQLite may take a journal beside a file for an unfinished write and play it back at the next
    // opening, so a refusal must not leave one behind.
    EXPECT_FALSE(QFile::exists(PrefsPath() + "-journal"));
  }
}

// A version row says whose file it is only as far as the tables beside it bear it out: a
// release's own version beside one of its tables, a later one beside every table this
// release makes. Any other text is another program's, whatever tables it sits beside.
TEST_F(SchemaTest, AVersionRowMakesAFileTheProgramsOnlyBesideTheTablesThatVersionWrites) {
  const QString favorites = "CREATE TABLE Favorites (GameName TEXT UNIQUE, Timestamp TEXT DEFAULT CURRENT_TIMESTAMP);"
                            "INSERT INTO Favorites VALUES ('Yukon', 'today');";
  // The smallest file with a claim to be the program's: a version row and a single one of its
  // tables. Only the version text varies between the cases that use it.
  auto alone = [&favorites](const char* version) {
    return "CREATE TABLE Version (VersionNumber TEXT, Timestamp TEXT DEFAULT CURRENT_TIMESTAMP);"
           "INSERT INTO Version VALUES ('" + QString(version) + "', 'today');" + favorites;
  };
  struct Case {
    const char* what;
    bool everyTable;  // the program's own file, then sql
    QString sql;
    bool ours;
  };
  // The pairs isolate one condition each. Version 3.0 passes with all tables and fails with one;
  // 2.6.1 fails for the lack of just WinnableGames; 2.5 and 2.0.1 need only one table. The number
  // 1.7 lies between two releases and still fails, so being within their range is not enough.
  const Case cases[] = {
      {"a later version with every table", true, "UPDATE Version SET VersionNumber = '3.0'", true},
      {"a later version with one table", false, alone("3.0"), false},
      {"a later version with all tables but one", true,
       "UPDATE Version SET VersionNumber = '2.6.1'; DROP TABLE WinnableGames", false},
      {"this version with one table", false, alone("2.5"), true},
      {"an earlier release's version with one table", false, alone("2.0.1"), true},
      {"a word no release wrote", true, "UPDATE Version SET VersionNumber = 'hello'", false},
      {"a number no release wrote", true, "UPDATE Version SET VersionNumber = '1.7'", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    mMessages.clear();
    mExplanations.clear();
    QFile::remove(PrefsPath());
    if (c.everyTable) MakeFullFile();
    Sql(c.sql);
    const QByteArray hash = FileHash(PrefsPath());
    PrefsDatabaseClass& db = Open();
    EXPECT_EQ(db.IsOpen(), c.ours);
    if (c.ours) {
      // Both ways of making the file store Yukon, so one check serves all accepted cases and shows
      // that the rows came through.
      EXPECT_EQ(db.GetFavorites(), QStringList{"Yukon"});
      EXPECT_TRUE(mMessages.isEmpty()) << mMessages.join('\n').toStdString();
    } else {
      EXPECT_EQ(mExplanations, QStringList{"This file is not a preferences file of Decklane:\n" +
                                           QDir::toNativeSeparators(PrefsPath()) + "\n\n" + kMoveIt});
    }
    gPrefsDatabase.reset();
    // An accepted file may be upgraded or completed and so may change; only a refused one must
    // keep its bytes.
    if (!c.ours) {
      EXPECT_EQ(FileHash(PrefsPath()), hash);
    }
  }
}

// A link at the path that leads to no file: the link goes aside as it is, and the file is
// made at the path; what it led to is never touched.
TEST_F(SchemaTest, ALinkThatLeadsToNoFileIsMovedAsideAndTheFileMadeAtThePath) {
  // The loop is a link that names itself, the other leads to a folder. A real folder at the path
  // is refused, as an earlier test shows, but a link to one is moved out of the way.
  for (const bool loop : {false, true}) {
    SCOPED_TRACE(loop ? "a loop of links" : "a link to a folder");
    mMessages.clear();
    QFile::remove(PrefsPath());
    // Removes the link and not the folder it leads to. It has to be gone because the next link is
    // expected under the same name.
    QFile::remove(PrefsPath() + ".link");
    const QString folder = mDir.filePath("photos");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(WriteFile(folder + "/beach.jpg", "a photo"));
    ASSERT_TRUE(QFile::link(loop ? PrefsPath() : folder, PrefsPath()));
    PrefsDatabaseClass& db = Open();
    ASSERT_TRUE(db.IsOpen());
    Deliver();
    EXPECT_EQ(mMessages, QStringList{"moved aside: a link to " + PrefsPath() + ".link"});
    gPrefsDatabase.reset();
    EXPECT_TRUE(QFileInfo(PrefsPath() + ".link").isSymLink());
    EXPECT_FALSE(QFileInfo(PrefsPath()).isSymLink());
    EXPECT_EQ(Rows("SELECT VersionNumber FROM Version"), QStringList{"2.5"});
    EXPECT_EQ(BytesOf(folder + "/beach.jpg"), QByteArray("a photo"));
    // Also finds anything made or renamed beside the folder under a name starting with photos,
    // which the check of the file inside it would miss.
    EXPECT_EQ(QDir(mDir.path()).entryList({"photos*"}, QDir::AllEntries), QStringList{"photos"});
  }
}

TEST_F(SchemaTest, LockedFileIsRefusedUntouched) {
  Open();
  gPrefsDatabase.reset();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(PrefsPath().toUtf8().constData(), &other), SQLITE_OK);
  // An exclusive transaction keeps other connections from reading as well as writing. It stays
  // open, its insert uncommitted, until the checks are over; ending it sooner would let the
  // opening succeed.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; INSERT INTO Favorites VALUES ('Yukon', 'x');", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  const QByteArray hash = FileHash(PrefsPath());
  EXPECT_FALSE(Open().IsOpen());
  // The refusal says why, and what to do.
  ASSERT_EQ(mMessages.size(), 1) << mMessages.join("\n").toStdString();
  EXPECT_EQ(mMessages[0],
            "Error opening preferences. Please try running the software again or report this error to Brightfen.");
  EXPECT_EQ(mExplanations.value(0), "Another program is using the preferences file:\n" +
                                        QDir::toNativeSeparators(PrefsPath()) +
                                        "\n\nNothing in it was changed. Close that program and start Decklane again.");
  // Compared while the other connection still holds its transaction, so its rollback can't be what
  // restores the bytes.
  EXPECT_EQ(FileHash(PrefsPath()), hash);
  gPrefsDatabase.reset();
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
}

}  // namespace
