#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <climits>

#include <sqlite3.h>

#include "storage/FilePlace.h"
#include "storage/FileWriter.h"
#include "tests/storage/FaultyFile.h"
#include "tests/storage/FolderCalls.h"
#include "tests/storage/StorageTestSupport.h"

// A disk that fails to read is the disk's, not the file's; a stop or a kill at any moment
// of a file made again leaves the player's rows for the next start; another program's
// database goes aside whole, with what belongs to it.
namespace {

using faultyfile::Fault;

const QByteArray kSaved = "saved game after 6 draws";

class FileRecoveryTest : public FaultyStorageTest {
 protected:

  // The player's file: settings, a statistics record, a favourite and a saved game.
  void MakeThePlayersFile() {
    PrefsDatabaseClass& db = Open();
    db.SetPref("CardBack", 2);
    db.SetPref("ShowQuickStart", 0);
    StatClass canfield;
    canfield.mTotal = 5;
    canfield.mWins = 2;
    db.SetStats("Canfield", canfield);
    db.AddFavorite("Yukon");
    db.SetSaveGame("Klondike", kSaved, 11, false);
    gPrefsDatabase.reset();
  }
  // Whatever the file's rows are, as the player would see them again.
  QStringList ThePlayersRows() {
    return Rows("SELECT PrefName || '=' || PrefValue FROM Prefs WHERE PrefName IN ('CardBack', 'ShowQuickStart') "
                "UNION ALL SELECT GameName || ' ' || Total || '/' || Wins FROM Stats "
                "UNION ALL SELECT 'favourite ' || GameName FROM Favorites "
                "UNION ALL SELECT GameName || ' ' || GameNumber || ' ' || CAST(GameData AS TEXT) FROM SaveGame");
  }
  // The saved game a start offers, left where it is.
  static QByteArray Offered(PrefsDatabaseClass& db) {
    QByteArray block;
    QDateTime savedAt;
    qint32 number = 0;
    bool winnable = false;
    if (!db.GetSaveGame("Klondike", block, savedAt, number, winnable, PrefsDatabaseClass::AfterRead::Leave))
      return "<none>";
    return block;
  }
  // A start, told of everything, that offers the player's saved game; then the stop.
  void StartAndStopOfferingTheSavedGame() {
    mMessages.clear();
    PrefsDatabaseClass& db = Open();
    EXPECT_TRUE(db.IsOpen()) << mMessages.join(" / ").toStdString();
    if (db.IsOpen()) {
      EXPECT_EQ(Offered(db), kSaved);
    }
    Deliver();
    gPrefsDatabase.reset();
  }
  // Everything in the folder but the file itself.
  QStringList Beside() const {
    QStringList names = QDir(mDir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    names.removeAll(PrefsDatabaseClass::kFileName);
    return names;
  }
  void ClearBeside() {
    for (const QString& name : Beside()) QFile::remove(mDir.filePath(name));
  }
  // The bytes of the file with one table's first page torn.
  static QByteArray Torn(const QByteArray& bytes, int page) {
    QByteArray torn = bytes;
    for (qsizetype i = (page - 1) * 4096; i < page * 4096 && i < torn.size(); ++i)
      torn[i] = char((i * 7919 + 13) % 251);
    return torn;
  }
};

bool AnyStartsWith(const QStringList& list, const QString& head) {
  return std::any_of(list.begin(), list.end(), [&](const QString& s) { return s.startsWith(head); });
}

// One read that fails, or that gives wrong bytes, at each read of a start and of a stop in
// turn: the sound file stays at the path with every row, nothing is put beside it, and the
// start is never refused for what the file is.
TEST_F(FileRecoveryTest, AReadThatFailsOnceNeverSendsTheSoundFileAside) {
  MakeThePlayersFile();
  const QStringList rows = ThePlayersRows();
  ASSERT_EQ(rows.size(), 5);
  const QByteArray sound = BytesOf(PrefsPath());
  for (const Fault fault : {Fault::ReadError, Fault::GarbledRead}) {
    SCOPED_TRACE(fault == Fault::ReadError ? "failed" : "wrong bytes");
    faultyfile::Set(fault, INT_MAX, 0);
    Open();
    gPrefsDatabase.reset();
    const int reads = faultyfile::CallsFailedBy(fault);
    faultyfile::Count();
    ASSERT_GT(reads, 10);
    for (int read = 0; read < reads; ++read) {
      SCOPED_TRACE("read " + std::to_string(read));
      ASSERT_TRUE(WriteFile(PrefsPath(), sound));
      mMessages.clear();
      mExplanations.clear();
      faultyfile::Set(fault, read, 1);
      Open();
      gPrefsDatabase.reset();
      faultyfile::Count();
      EXPECT_EQ(Beside(), QStringList());
      EXPECT_FALSE(AnyStartsWith(mMessages, "moved aside")) << mMessages.join(" / ").toStdString();
      for (const QString& why : mExplanations)
        EXPECT_FALSE(why.contains("damaged") || why.contains("not a") || why.contains("Move it"))
            << why.toStdString();
      EXPECT_EQ(ThePlayersRows(), rows);
      if (HasFailure()) return;
    }
  }
}

// A header whose schema format the library cannot read is damage: the file goes aside as
// it is, the player is told where, and the program starts on a file with every row the
// file holds, as no first run.
TEST_F(FileRecoveryTest, AHeaderTheLibraryCannotReadIsToldDamagedAndCostsNoRow) {
  MakeThePlayersFile();
  {
    PrefsDatabaseClass& db = Open();
    db.SetPref("RanOnce", "Yes");
    db.AddRecentGame("Canfield");
    db.AddRecentGame("Yukon");
    gPrefsDatabase.reset();
  }
  // Every row of every table but the version's, which the new file has of its own making.
  auto everyRow = [this] {
    QStringList all;
    for (const QString& table : Rows("SELECT name FROM sqlite_master WHERE type = 'table' AND name != 'Version'")) {
      QStringList rows = Rows("SELECT * FROM \"" + table + "\"");
      rows.sort();
      for (const QString& row : rows) all << table + ": " + row;
    }
    return all;
  };
  const QStringList rows = everyRow();
  ASSERT_TRUE(AnyStartsWith(rows, "RecentGames: ") && AnyStartsWith(rows, "Prefs: RanOnce|"))
      << rows.join(" / ").toStdString();
  const QByteArray sound = BytesOf(PrefsPath());
  // The schema format is a 32-bit number from byte 44.
  const struct {
    const char* name;
    QByteArray format;
  } cases[] = {{"9", QByteArray("\0\0\0\x09", 4)}, {"every bit set", QByteArray("\xff\xff\xff\xff", 4)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearBeside();
    mMessages.clear();
    QByteArray bytes = sound;
    bytes.replace(44, 4, c.format);
    ASSERT_TRUE(WriteFile(PrefsPath(), bytes));
    {
      PrefsDatabaseClass& db = Open();
      EXPECT_TRUE(db.IsOpen()) << mMessages.join(" / ").toStdString();
      EXPECT_EQ(db.GetPref("RanOnce").toString(), "Yes");
      EXPECT_EQ(Offered(db), kSaved);
      Deliver();
      gPrefsDatabase.reset();
    }
    ASSERT_TRUE(AnyStartsWith(mMessages, "moved aside: a damaged file"))
        << mMessages.join(" / ").toStdString() << " | " << mExplanations.join(" / ").toStdString();
    EXPECT_EQ(BytesOf(mMessages.last().section(" to ", 1)), bytes);
    EXPECT_EQ(everyRow(), rows);
    if (HasFailure()) return;
  }
}

// A bad sector under one page of the sound file, at the start: SQLite's check says it
// could not read the page, twice alike; that is the disk's word, never damage. The file
// stays as it is, and the player is told it is the disk.
TEST_F(FileRecoveryTest, ABadSectorUnderAPageIsTheDisksNeverDamage) {
  MakeThePlayersFile();
  const QByteArray sound = BytesOf(PrefsPath());
  faultyfile::Set(Fault::BadSector, PageOf(PrefsPath(), "Favorites"));
  Open();
  Deliver();
  gPrefsDatabase.reset();
  faultyfile::Count();
  EXPECT_FALSE(AnyStartsWith(mMessages, "moved aside")) << mMessages.join(" / ").toStdString();
  ASSERT_FALSE(mExplanations.isEmpty());
  EXPECT_TRUE(mExplanations[0].startsWith("The disk reports an error reading the preferences file:"))
      << mExplanations[0].toStdString();
  // And what to do if it never reads again.
  EXPECT_TRUE(mExplanations[0].contains("If it never does, move the file elsewhere")) << mExplanations[0].toStdString();
  EXPECT_EQ(BytesOf(PrefsPath()), sound);
  EXPECT_EQ(Beside(), QStringList());
}

// The recovery of a damaged file, with a read failing at each of its reads in turn: either
// every row that can be read is in the new file, or the damaged file is left at the path
// untouched for the next start; never a new file with less. Whatever it builds beside the
// path is on the disk for good before the damaged file goes.
TEST_F(FileRecoveryTest, TheRecoveryKeepsOnlyAWholeCopyAndSyncsItBeforeTheFileGoes) {
  MakeThePlayersFile();
  const QStringList rows = ThePlayersRows();
  const QByteArray damaged = Torn(BytesOf(PrefsPath()), PageOf(PrefsPath(), "CardSizes"));
  ASSERT_TRUE(WriteFile(PrefsPath(), damaged));
  faultyfile::Follow(QFile::encodeName(mDir.path()).constData());
  QStringList unsynced;
  foldercalls::SetAfterEach([&](const char*) {
    for (const QString& name : QDir(mDir.path()).entryList({PrefsDatabaseClass::kFileName + "-new*"}, QDir::Files)) {
      const QString built = mDir.filePath(name);
      const std::optional<std::string> synced = faultyfile::SyncedBytes(QFile::encodeName(built).constData());
      if (!synced || QByteArray::fromStdString(*synced) != BytesOf(built)) unsynced << name;
    }
  });
  faultyfile::Set(Fault::ReadError, INT_MAX, 0);
  Open();
  Deliver();
  gPrefsDatabase.reset();
  foldercalls::SetAfterEach({});
  faultyfile::Follow(nullptr);
  const int reads = faultyfile::CallsFailedBy(Fault::ReadError);
  faultyfile::Count();
  ASSERT_TRUE(AnyStartsWith(mMessages, "moved aside: a damaged file")) << mMessages.join(" / ").toStdString();
  EXPECT_EQ(unsynced, QStringList());
  EXPECT_EQ(ThePlayersRows(), rows);
  ASSERT_GT(reads, 10);
  for (int read = 0; read < reads; ++read) {
    SCOPED_TRACE("read " + std::to_string(read));
    ClearBeside();
    ASSERT_TRUE(WriteFile(PrefsPath(), damaged));
    mMessages.clear();
    faultyfile::Set(Fault::ReadError, read, 1);
    Open();
    gPrefsDatabase.reset();
    faultyfile::Count();
    if (BytesOf(PrefsPath()) != damaged) {
      EXPECT_EQ(ThePlayersRows(), rows);
    }
    if (HasFailure()) return;
  }
}

// Reads that fail from some point of a run to its end (a failing stick, a network home
// that went): whatever can be told of the file, the path is never left empty and nothing
// piles up beside it; the next start, reads working, offers the saved game.
TEST_F(FileRecoveryTest, ReadsThatKeepFailingNeverEmptyThePathNorPileFilesUp) {
  MakeThePlayersFile();
  const QStringList rows = ThePlayersRows();
  const QByteArray sound = BytesOf(PrefsPath());
  // The reads of a whole run: a start, play, the stop.
  auto run = [this] {
    PrefsDatabaseClass& db = Open();
    if (db.IsOpen()) {
      for (int i = 0; i < 5; ++i) db.SetPref("Round", i);
      db.AddFavorite("Spider");
      WaitUntilWritten(db, 300);
    }
    gPrefsDatabase.reset();
  };
  const int reads = CallsFaultCouldFail(Fault::ReadError, run);
  ASSERT_GT(reads, 10);
  for (int from = 0; from < reads; from += std::max(1, reads / 25)) {
    SCOPED_TRACE("from read " + std::to_string(from));
    ClearBeside();
    ASSERT_TRUE(WriteFile(PrefsPath(), sound));
    mMessages.clear();
    faultyfile::Set(Fault::ReadError, from);
    run();
    faultyfile::Count();
    // The file's own journal may stay, where a commit's rollback could not read it: the
    // next start rolls it back. Nothing else is put beside it.
    QStringList beside = Beside();
    beside.removeAll(PrefsDatabaseClass::kFileName + "-journal");
    EXPECT_EQ(beside, QStringList());
    EXPECT_FALSE(AnyStartsWith(mMessages, "moved aside")) << mMessages.join(" / ").toStdString();
    const QStringList now = ThePlayersRows();
    for (const QString& row : rows) EXPECT_TRUE(now.contains(row)) << row.toStdString();
    {
      PrefsDatabaseClass& next = Open();
      EXPECT_TRUE(next.IsOpen());
      EXPECT_EQ(Offered(next), kSaved);
      gPrefsDatabase.reset();
    }
    if (HasFailure()) return;
  }
}

// A kill at any point while a damaged file is made again, at the start and while the
// program runs: the next start still has the player's saved game, never a first run.
TEST_F(FileRecoveryTest, AKillAtAnyPointOfAFileMadeAgainLeavesTheGameForTheNextStart) {
  MakeThePlayersFile();
  const QByteArray sound = BytesOf(PrefsPath());
  const QByteArray damaged = Torn(sound, PageOf(PrefsPath(), "CardSizes"));
  // At the start, the damaged file at the path; while running, damage in place that a
  // change meets.
  const struct {
    const char* name;
    bool atTheStart;
  } cases[] = {{"recovered at the start", true}, {"made again while running", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto body = [&] {
      if (c.atTheStart) {
        Open();
        Deliver();
      } else {
        PrefsDatabaseClass& db = Open();
        ASSERT_TRUE(db.IsOpen());
        ASSERT_TRUE(WriteBack(PrefsPath(), damaged));
        db.SetCardSize("Klondike", 2);
        WaitUntilWritten(db, 5000);
      }
      gPrefsDatabase.reset();
    };
    auto prepare = [&] {
      ClearBeside();
      ASSERT_TRUE(WriteFile(PrefsPath(), c.atTheStart ? damaged : sound));
      mMessages.clear();
    };
    // How many changing calls, folder syncs and renames, links and removals the whole of
    // it makes.
    prepare();
    int syncs = 0, moves = 0;
    FilePlace::SetAfterFolderSyncForTesting([&syncs](const QString&) {
      ++syncs;
      return true;
    });
    foldercalls::SetAfterEach([&moves](const char*) { ++moves; });
    const int calls = CallsFaultCouldFail(Fault::Exit, body);
    FilePlace::SetAfterFolderSyncForTesting({});
    foldercalls::SetAfterEach({});
    ASSERT_TRUE(AnyStartsWith(mMessages, "moved aside: a damaged file")) << mMessages.join(" / ").toStdString();
    ASSERT_GT(calls, 0);
    ASSERT_GT(syncs, 0);
    ASSERT_GT(moves, 0);
    const char* const kinds[] = {"killed at change ", "killed after folder sync ", "killed after move "};
    for (int kind = 0; kind < 3; ++kind) {
      const int points = kind == 0 ? calls : kind == 1 ? syncs : moves;
      for (int at = 0; at < points; ++at) {
        SCOPED_TRACE(kinds[kind] + std::to_string(at));
        prepare();
        ChildProcess child([&]() -> QString {
          if (kind == 0) {
            faultyfile::Set(Fault::Exit, at, 1);
          } else if (kind == 2) {
            foldercalls::SetAfterEach([at, seen = 0](const char*) mutable {
              if (seen++ == at) _exit(0);
            });
          } else {
            FilePlace::SetAfterFolderSyncForTesting([at, seen = 0](const QString&) mutable {
              if (seen++ == at) _exit(0);
              return true;
            });
          }
          body();
          return QString();
        });
        child.Wait();
        PrefsDatabaseClass& next = Open();
        EXPECT_TRUE(next.IsOpen());
        EXPECT_EQ(Offered(next), kSaved);
        EXPECT_EQ(next.GetPref("CardBack").toInt(), 2);
        gPrefsDatabase.reset();
        if (HasFailure()) return;
      }
    }
  }
}

// Half of the settings' page torn in place while the program plays: the stop's check reads
// the disk, not what SQLite keeps of the page, and the next start has every setting.
TEST_F(FileRecoveryTest, APageTornWhilePlayingIsFoundAtTheStopAndNoSettingIsLost) {
  MakeThePlayersFile();
  {
    PrefsDatabaseClass& db = Open();
    ASSERT_EQ(db.GetPref("ShowQuickStart").toInt(), 0);
    db.SetPref("CardBack", 3);
    ASSERT_TRUE(WaitUntilWritten(db));
    const int page = PageOf(PrefsPath(), "Prefs");
    QByteArray bytes = BytesOf(PrefsPath());
    for (qsizetype i = (page - 1) * 4096 + 2048; i < page * 4096; ++i) bytes[i] = char((i * 7919 + 13) % 251);
    ASSERT_TRUE(WriteBack(PrefsPath(), bytes));
    gPrefsDatabase.reset();
  }
  EXPECT_TRUE(AnyStartsWith(mNews, "moved aside: a damaged file") || !Beside().isEmpty())
      << mNews.join(" / ").toStdString();
  PrefsDatabaseClass& next = Open();
  EXPECT_EQ(next.GetPref("ShowQuickStart").toInt(), 0);
  EXPECT_EQ(next.GetPref("CardBack").toInt(), 3);
  EXPECT_EQ(Offered(next), kSaved);
  // Checked once the program has let the file go: its writer may hold it a moment.
  gPrefsDatabase.reset();
  SqlConnection file;
  ASSERT_TRUE(file.ConnectToRead(PrefsPath()));
  EXPECT_EQ(file.Check(), SqlConnection::Soundness::Sound);
}

// Another program's database put over the path while the program plays, in WAL mode with
// its -wal and -shm, or with a hot journal of its own: it goes aside whole with them, and
// looking at one leaves nothing of its own beside the path.
TEST_F(FileRecoveryTest, AnotherProgramsDatabaseGoesAsideWithWhatBelongsToIt) {
  // A look needs no temporary folder.
  const NoTemporaryFolder noTemporaryFolder(mDir.filePath("no-such-folder"));
  enum class With { WalFiles, NoWalFiles, HotJournal };
  const struct {
    const char* name;
    With with;
  } cases[] = {{"with its -wal and -shm", With::WalFiles},
               {"checkpointed, alone", With::NoWalFiles},
               {"with a hot journal", With::HotJournal}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    gPrefsDatabase.reset();
    QFile::remove(PrefsPath());
    ClearBeside();
    mMessages.clear();
    PrefsDatabaseClass& db = Open();
    db.SetPref("CardBack", 2);
    ASSERT_TRUE(WaitUntilWritten(db));

    // Built in a folder of its own, then moved over the path as a sync tool would.
    QTemporaryDir other;
    const QString theirs = other.filePath("notes.db");
    QByteArray kept;
    ChildProcess child([&]() -> QString {
      sqlite3* o = nullptr;
      sqlite3_open(theirs.toUtf8().constData(), &o);
      const bool wal = c.with != With::HotJournal;
      std::string sql = wal ? "PRAGMA journal_mode = WAL; " : "";
      sql += "CREATE TABLE Notes (N INTEGER, Body TEXT); INSERT INTO Notes VALUES (1, 'first');";
      if (sqlite3_exec(o, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return "made";
      if (wal) sqlite3_exec(o, "PRAGMA wal_checkpoint(TRUNCATE); PRAGMA wal_autocheckpoint = 0;", nullptr, nullptr,
                            nullptr);
      for (int i = 2; i <= 21; ++i)
        sqlite3_exec(o, ("INSERT INTO Notes VALUES (" + std::to_string(i) + ", 'more')").c_str(), nullptr, nullptr,
                     nullptr);
      if (c.with == With::NoWalFiles) {
        sqlite3_close(o);
        return QString();
      }
      if (c.with == With::HotJournal)
        sqlite3_exec(o,
                     "PRAGMA cache_size = 1; BEGIN; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                     "WHERE i < 300) INSERT INTO Notes SELECT 100 + i, zeroblob(2000) FROM n",
                     nullptr, nullptr, nullptr);
      // Killed with its -wal unmerged, or its journal hot.
      _exit(0);
    });
    ASSERT_EQ(child.Wait(), 0) << child.Report().toStdString();
    const QStringList companions = c.with == With::WalFiles     ? QStringList{"-wal", "-shm"}
                                   : c.with == With::HotJournal ? QStringList{"-journal"}
                                                                : QStringList{};
    for (const QString& companion : companions) ASSERT_GT(QFileInfo(theirs + companion).size(), 0) << companion.toStdString();
    kept = BytesOf(theirs);
    const QByteArray journal = BytesOf(theirs + "-journal");
    for (const QString& companion : companions)
      ASSERT_EQ(::rename((theirs + companion).toUtf8().constData(), (PrefsPath() + companion).toUtf8().constData()), 0);
    ASSERT_EQ(::rename(theirs.toUtf8().constData(), PrefsPath().toUtf8().constData()), 0);

    db.SetPref("CardBack", 3);
    ASSERT_TRUE(WaitUntilWritten(db));
    gPrefsDatabase.reset();
    faultyfile::Count();

    EXPECT_FALSE(AnyStartsWith(mMessages, "moved aside: a damaged file")) << mMessages.join(" / ").toStdString();
    ASSERT_TRUE(AnyStartsWith(mMessages, "moved aside: another program's database"))
        << mMessages.join(" / ").toStdString();
    const QString aside = mMessages.last().section(" to ", 1);
    // Nothing of theirs at the path's name: only the program's file there.
    EXPECT_EQ(QDir(mDir.path()).entryList({PrefsDatabaseClass::kFileName + "-*"}, QDir::Files | QDir::System),
              QStringList());
    EXPECT_EQ(Rows("SELECT PrefValue FROM Prefs WHERE PrefName = 'CardBack'"), QStringList{"3"});
    if (c.with == With::HotJournal) {
      EXPECT_EQ(BytesOf(aside), kept);
      EXPECT_EQ(BytesOf(aside + "-journal"), journal);
    } else {
      for (const QString& companion : companions) EXPECT_TRUE(QFileInfo::exists(aside + companion));
      sqlite3* o = nullptr;
      ASSERT_EQ(sqlite3_open_v2(aside.toUtf8().constData(), &o, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
      sqlite3_stmt* s = nullptr;
      ASSERT_EQ(sqlite3_prepare_v2(o, "SELECT COUNT(*) FROM Notes", -1, &s, nullptr), SQLITE_OK);
      ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
      EXPECT_EQ(sqlite3_column_int(s, 0), 21);
      sqlite3_finalize(s);
      sqlite3_close(o);
    }
    if (HasFailure()) return;
  }
}

// What another program left named after the player's sound file, met at the start with no
// temporary folder to use: its WAL and WAL index, or its hot journal, go aside byte for
// byte and the player's file opens as it was, the saved game and the statistics with it.
// The program's own hot journal beside its damaged file is rolled back, and the readable
// rows recovered.
TEST_F(FileRecoveryTest, WhatIsNamedAfterTheSoundFileAtTheStartIsNeverTakenForItsOwn) {
  const NoTemporaryFolder noTemporaryFolder(mDir.filePath("no-such-folder"));
  MakeThePlayersFile();
  const QStringList rows = ThePlayersRows();
  const QByteArray sound = BytesOf(PrefsPath());
  const int cardSizesPage = PageOf(PrefsPath(), "CardSizes");
  // Another program's, made in a child as a sync tool would bring them: a WAL database
  // with its WAL unmerged, and a file with a transaction spilled to its journal.
  QTemporaryDir other;
  const QString theirs = other.filePath("notes.db");
  auto made = [&](const char* sql) {
    ChildProcess child([&]() -> QString {
      sqlite3* o = nullptr;
      sqlite3_open(theirs.toUtf8().constData(), &o);
      if (sqlite3_exec(o, sql, nullptr, nullptr, nullptr) != SQLITE_OK) return sqlite3_errmsg(o);
      _exit(0);
    });
    ASSERT_EQ(child.Wait(), 0) << child.Report().toStdString();
  };
  made("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; CREATE TABLE Notes (N, Body); "
       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40) "
       "INSERT INTO Notes SELECT i, zeroblob(900) FROM n");
  const QByteArray wal = BytesOf(theirs + "-wal"), shm = BytesOf(theirs + "-shm");
  ASSERT_GT(wal.size(), 0);
  for (const char* end : {"", "-wal", "-shm"}) QFile::remove(theirs + end);
  made("CREATE TABLE Notes (N, Body); PRAGMA cache_size = 1; BEGIN; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
       "SELECT i + 1 FROM n WHERE i < 300) INSERT INTO Notes SELECT i, zeroblob(2000) FROM n");
  const QByteArray journal = BytesOf(theirs + "-journal");
  ASSERT_GT(journal.size(), 0);
  // Rows changed in place: such a journal holds the other file's pages but never its first.
  for (const char* end : {"", "-journal"}) QFile::remove(theirs + end);
  made("CREATE TABLE Notes (N, Body); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
       "INSERT INTO Notes SELECT i, printf('%.200c', 'x') FROM n; PRAGMA cache_size = 1; BEGIN; "
       "UPDATE Notes SET Body = 'changed'");
  const QByteArray inPlace = BytesOf(theirs + "-journal");
  ASSERT_GT(inPlace.size(), 0);
  // Another copy of the player's own file, cut in a commit: its journal is the program's
  // kind, but of another file.
  for (const char* end : {"", "-journal"}) QFile::remove(theirs + end);
  ASSERT_TRUE(QFile::copy(PrefsPath(), theirs));
  made("UPDATE Stats SET Total = Total + 1; PRAGMA cache_size = 1; BEGIN; WITH RECURSIVE n(i) AS (SELECT 1 UNION "
       "ALL SELECT i + 1 FROM n WHERE i < 300) INSERT INTO Prefs (PrefName, PrefValue) SELECT 'Theirs' || i, "
       "zeroblob(2000) FROM n");
  const QByteArray ofACopy = BytesOf(theirs + "-journal");
  ASSERT_GT(ofACopy.size(), 0);

  const struct {
    const char* name;
    QMap<QString, QByteArray> beside;
  } cases[] = {{"its -wal and -shm", {{"-wal", wal}, {"-shm", shm}}},
               {"its -wal alone", {{"-wal", wal}}},
               {"its hot journal", {{"-journal", journal}}},
               {"its hot journal of rows changed in place", {{"-journal", inPlace}}},
               {"the hot journal of another copy of the player's file", {{"-journal", ofACopy}}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearBeside();
    ASSERT_TRUE(WriteFile(PrefsPath(), sound));
    for (auto it = c.beside.begin(); it != c.beside.end(); ++it) ASSERT_TRUE(WriteFile(PrefsPath() + it.key(), *it));
    mMessages.clear();
    {
      PrefsDatabaseClass& db = Open();
      ASSERT_TRUE(db.IsOpen()) << mMessages.join(" / ").toStdString();
      EXPECT_EQ(Offered(db), kSaved);
      gPrefsDatabase.reset();
    }
    EXPECT_EQ(mMessages, QStringList());
    EXPECT_EQ(ThePlayersRows(), rows);
    QStringList expected;
    for (auto it = c.beside.begin(); it != c.beside.end(); ++it) {
      expected << PrefsDatabaseClass::kFileName + ".left" + it.key();
      EXPECT_EQ(BytesOf(mDir.filePath(expected.last())), *it) << it.key().toStdString();
    }
    QStringList beside = Beside();
    beside.sort();
    expected.sort();
    EXPECT_EQ(beside, expected);
  }

  SCOPED_TRACE("the program's own hot journal beside its damaged file");
  ClearBeside();
  ASSERT_TRUE(WriteFile(PrefsPath(), sound));
  {
    ChildProcess child([&]() -> QString {
      sqlite3* o = nullptr;
      sqlite3_open(PrefsPath().toUtf8().constData(), &o);
      if (sqlite3_exec(o,
                       "PRAGMA cache_size = 1; BEGIN; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                       "WHERE i < 300) INSERT INTO Prefs (PrefName, PrefValue) SELECT 'Filler' || i, zeroblob(2000) "
                       "FROM n",
                       nullptr, nullptr, nullptr) != SQLITE_OK)
        return sqlite3_errmsg(o);
      _exit(0);
    });
    ASSERT_EQ(child.Wait(), 0) << child.Report().toStdString();
  }
  ASSERT_GT(QFileInfo(PrefsPath() + "-journal").size(), 0);
  // A page the transaction never touched, spoiled on the disk.
  ASSERT_TRUE(WriteBack(PrefsPath(), Torn(BytesOf(PrefsPath()), cardSizesPage)));
  StartAndStopOfferingTheSavedGame();
  EXPECT_TRUE(AnyStartsWith(mMessages, "moved aside: a damaged file")) << mMessages.join(" / ").toStdString();
  EXPECT_EQ(ThePlayersRows(), rows);
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM Prefs WHERE PrefName LIKE 'Filler%'"), QStringList{"0"});
}

// The program killed at each changing call of its own commits at the path: the journal it
// leaves is the file's own, and the next start rolls it back. Each change is there whole
// or not at all, and nothing is set aside.
TEST_F(FileRecoveryTest, TheProgramsOwnJournalLeftByAKillIsRolledBackAtTheNextStart) {
  MakeThePlayersFile();
  const QStringList rows = ThePlayersRows();
  const QByteArray sound = BytesOf(PrefsPath());
  const QString filler(1500, QLatin1Char('x'));
  auto body = [&] {
    PrefsDatabaseClass& db = Open();
    // Each change spans pages, so that a kill can fall between the pages of one commit.
    for (int i = 0; i < 12; ++i) db.SetPref(QStringLiteral("Filler%1").arg(i), filler);
    WaitUntilWritten(db);
    gPrefsDatabase.reset();
  };
  const int calls = CallsFaultCouldFail(Fault::Exit, body);
  ASSERT_GT(calls, 0);
  int hot = 0;
  for (int at = 0; at < calls; ++at) {
    SCOPED_TRACE("killed at change " + std::to_string(at));
    ClearBeside();
    ASSERT_TRUE(WriteFile(PrefsPath(), sound));
    ChildProcess child([&]() -> QString {
      faultyfile::Set(Fault::Exit, at, 1);
      body();
      return QString();
    });
    child.Wait();
    auto begun = [this] { return BytesOf(PrefsPath() + "-journal").left(1) == QByteArray(1, '\xd9'); };
    if (begun()) ++hot;
    mMessages.clear();
    PrefsDatabaseClass& next = Open();
    EXPECT_TRUE(next.IsOpen());
    EXPECT_EQ(Offered(next), kSaved);
    gPrefsDatabase.reset();
    EXPECT_EQ(mMessages, QStringList());
    // A journal whose header never began is no journal to SQLite, which makes it again.
    QStringList beside = Beside();
    if (!begun()) beside.removeAll(PrefsDatabaseClass::kFileName + "-journal");
    EXPECT_EQ(beside, QStringList());
    EXPECT_EQ(ThePlayersRows(), rows);
    const QStringList fillers = Rows("SELECT PrefValue FROM Prefs WHERE PrefName LIKE 'Filler%'");
    EXPECT_EQ(fillers.count(filler), fillers.size());
    if (HasFailure()) return;
  }
  // Some of the kills fell inside a commit.
  EXPECT_GT(hot, 0);
}

// A file built whole beside the path by a run cut short before it moved in is taken by the
// next start over whatever it was built to replace; one that a sound file at the path
// outlived is never taken, so that a player who removes the file gets a first run.
TEST_F(FileRecoveryTest, TheStartTakesAWholeBuiltFileOverWhatItWasBuiltToReplace) {
  MakeThePlayersFile();
  const QStringList rows = ThePlayersRows();
  const QByteArray sound = BytesOf(PrefsPath());
  const QString built = PrefsPath() + "-new";
  const struct {
    const char* name;
    std::function<void()> put;
    const char* aside;
  } cases[] = {
      {"a link to a folder", [&] {
         ASSERT_TRUE(QDir().mkpath(mDir.filePath("photos")));
         ASSERT_TRUE(QFile::link(mDir.filePath("photos"), PrefsPath()));
       }, "moved aside: a link"},
      {"a damaged file", [&] { ASSERT_TRUE(WriteFile(PrefsPath(), Torn(sound, PageOf(built, "CardSizes")))); },
       "moved aside: a damaged file"},
      {"another program's database", [&] {
         Sql("CREATE TABLE Notes (N); INSERT INTO Notes VALUES (1)", mDir.filePath("notes.db"));
         ASSERT_TRUE(QFile::rename(mDir.filePath("notes.db"), PrefsPath()));
       }, "moved aside: another program's database"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearBeside();
    QFile::remove(PrefsPath());
    QDir(mDir.filePath("photos")).removeRecursively();
    // What the run had built: the player's file with one more win.
    ASSERT_TRUE(WriteFile(built, sound));
    Sql("UPDATE Stats SET Total = 6, Wins = 3 WHERE GameName = 'Canfield'", built);
    c.put();
    StartAndStopOfferingTheSavedGame();
    EXPECT_TRUE(AnyStartsWith(mMessages, c.aside)) << mMessages.join(" / ").toStdString();
    EXPECT_TRUE(ThePlayersRows().contains("Canfield 6/3")) << ThePlayersRows().join(" / ").toStdString();
    EXPECT_FALSE(QFileInfo::exists(built));
  }

  SCOPED_TRACE("beside a sound file, then the file removed");
  ClearBeside();
  ASSERT_TRUE(WriteFile(PrefsPath(), sound));
  ASSERT_TRUE(WriteFile(built, sound));
  Sql("UPDATE Stats SET Total = 6, Wins = 3 WHERE GameName = 'Canfield'", built);
  Open();
  gPrefsDatabase.reset();
  EXPECT_EQ(ThePlayersRows(), rows);
  EXPECT_EQ(Beside(), QStringList());
  QFile::remove(PrefsPath());
  {
    PrefsDatabaseClass& db = Open();
    ASSERT_TRUE(db.IsOpen());
    EXPECT_EQ(Offered(db), "<none>");
    EXPECT_FALSE(db.GetPref("CardBack").isValid());
  }
}

// A check or a copy that runs past the time it was given stops, and says so.
TEST_F(FileRecoveryTest, ACheckOrACopyPastItsTimeSaysNothing) {
  MakeThePlayersFile();
  SqlConnection file;
  ASSERT_TRUE(file.ConnectToRead(PrefsPath()));
  EXPECT_EQ(file.Check(), SqlConnection::Soundness::Sound);
  const auto past = std::chrono::steady_clock::now() - std::chrono::seconds(1);
  EXPECT_EQ(file.Check(past), SqlConnection::Soundness::CannotTell);
  SqlConnection target;
  ASSERT_TRUE(target.OpenCopyOf(file));
  SqlConnection cut;
  ASSERT_TRUE(cut.OpenCopyOf(file));
  EXPECT_TRUE(file.CopyTo(target));
  // A copy of many pages, given no time: left unfinished.
  ASSERT_TRUE(target.Execute("CREATE TABLE Big (B BLOB)"));
  ASSERT_TRUE(target.Execute(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) INSERT INTO Big SELECT zeroblob(4000) FROM n"));
  EXPECT_FALSE(target.CopyTo(cut, past));
}

// A large file on a slow disk (a network home): the stop's check of the whole file ends
// within the stop's time, cut short, and leaves the file as it is.
TEST_F(FileRecoveryTest, TheStopsCheckOfALargeFileOnASlowDiskIsCutShort) {
  MakeThePlayersFile();
  Sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
      "INSERT INTO SaveGame (GameName, GameData, Timestamp, GameNumber, IsWinnable) "
      "SELECT 'Game ' || i, hex(randomblob(1500)), '2026-01-01 00:00:00', i, 0 FROM n");
  const qint64 pages = QFileInfo(PrefsPath()).size() / 4096;
  ASSERT_GT(pages, 6000);
  const QStringList rows = ThePlayersRows();
  PrefsDatabaseClass& db = Open();
  ASSERT_TRUE(db.IsOpen());
  // As the stop a signal asks for.
  db.WaitBrieflyForTheFile();
  faultyfile::Set(Fault::SlowRead);
  gPrefsDatabase.reset();
  // A whole check reads every page, a millisecond each: far longer than the stop has.
  const int reads = faultyfile::CallsFailedBy(Fault::SlowRead);
  EXPECT_GT(reads, 100);
  EXPECT_LT(reads, pages / 2);
  faultyfile::Count();
  EXPECT_EQ(Beside(), QStringList());
  EXPECT_EQ(ThePlayersRows(), rows);
  EXPECT_TRUE(mMessages.isEmpty()) << mMessages.join(" / ").toStdString();
}

}  // namespace
