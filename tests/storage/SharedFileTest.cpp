#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <mutex>

#include "tests/support/PrefsDatabaseTesting.h"
#include "storage/FileWriter.h"

#include "tests/storage/StorageTestSupport.h"

namespace {

const QString kInUse = "changes wait: another program";
const QString kReadOnly = "changes wait: cannot be written";
const QString kLost = "lost: cannot be written";
const QString kLostInUse = "lost: another program";

// Another program's connection to the file, holding its lock from the start until it
// commits or goes.
class OtherProgram {
 public:
  OtherProgram(const QString& path, const char* begin) {
    EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &mDb), SQLITE_OK);
    // The writer may be looking at the file this very moment: wait, as another program would.
    sqlite3_busy_timeout(mDb, 5000);
    Run(begin);
  }
  ~OtherProgram() {
    sqlite3_exec(mDb, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(mDb);
  }
  void Run(const char* sql) { EXPECT_EQ(sqlite3_exec(mDb, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; }

 private:
  sqlite3* mDb = nullptr;
};

void CountAGame(StatClass& s) { s.mTotal += 1; }

// Resumes the saved game of name: what was read, or nothing.
struct Resumed {
  PrefsDatabaseClass::SaveGameRead read;
  QByteArray block;
  qint32 deal = 0;
};
Resumed Resume(PrefsDatabaseClass& db, const QString& name) {
  Resumed r;
  QDateTime when;
  bool winnable = false;
  r.read = db.ReadSaveGame(name, r.block, when, r.deal, winnable);
  return r;
}

class SharedFileTest : public StorageTest {};

TEST_F(SharedFileTest, WhileAnotherProgramHoldsTheLockPlayGoesOnAndEverythingIsWrittenWhenItLetsGo) {
  PrefsDatabaseClass& db = Open();
  StatClass start;
  start.mTotal = 3;
  db.SetStats("Klondike", start);
  db.SetSaveGame("Yukon", "earlier save", 7, false);
  PrefsDatabaseTesting::FinishWriting(db);
  {
    OtherProgram other(PrefsPath(), "BEGIN IMMEDIATE");
    other.Run("UPDATE Stats SET Total = Total + 10 WHERE GameName = 'Klondike'");
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 20; ++i) {
      db.SetPref("Round", i);
      db.UpdateStats("Klondike", CountAGame);
      db.AddRecentGame(QString("Game %1").arg(i % 3));
      db.SetCardSize("Klondike", i % 3 + 1);
    }
    // Nothing waits for the lock.
    EXPECT_LT(clock.elapsed(), 500);
    EXPECT_TRUE(mMessages.isEmpty());
    // Changes that waited longer than a setting would are told, once.
    Deliver(3000);
    EXPECT_EQ(mMessages, QStringList{kInUse});

    // Play reads back what it wrote.
    EXPECT_EQ(db.GetStats("Klondike").mTotal, 23);
    EXPECT_EQ(db.GetPref("Round"), QVariant(19));
    EXPECT_EQ(db.GetRecentGames(), (QStringList{"Game 1", "Game 0", "Game 2"}));
    EXPECT_EQ(db.GetCardSize("Klondike"), 2);
    const Resumed resumed = Resume(db, "Yukon");
    ASSERT_EQ(resumed.read, PrefsDatabaseClass::SaveGameRead::Read);
    EXPECT_EQ(resumed.block, "earlier save");
    EXPECT_EQ(resumed.deal, 7);
    EXPECT_EQ(Resume(db, "Yukon").read, PrefsDatabaseClass::SaveGameRead::None);
    db.SetSaveGame("Klondike", "mid-game", 9, true);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Prefs WHERE PrefName = 'Round'"), QStringList{"0"});
    other.Run("COMMIT");
  }

  // The next step writes what waited, in order, on top of the other program's change.
  EXPECT_EQ(db.GetPref("Round"), QVariant(19));
  EXPECT_EQ(Rows("SELECT Total FROM Stats WHERE GameName = 'Klondike'"), QStringList{"33"});
  EXPECT_EQ(Rows("SELECT PrefValue FROM Prefs WHERE PrefName = 'Round'"), QStringList{"19"});
  EXPECT_EQ(Rows("SELECT GameName FROM RecentGames ORDER BY Sequence"),
            (QStringList{"Game 1", "Game 0", "Game 2"}));
  EXPECT_EQ(Rows("SELECT CardSize FROM CardSizes"), QStringList{"2"});
  EXPECT_EQ(Rows("SELECT GameName, GameNumber FROM SaveGame"), QStringList{"Klondike|9"});
  // From now on writes go straight to the file again.
  db.SetPref("After", 1);
  EXPECT_EQ(Rows("SELECT PrefValue FROM Prefs WHERE PrefName = 'After'"), QStringList{"1"});
  gPrefsDatabase.reset();
  EXPECT_EQ(mMessages, QStringList{kInUse});
}

TEST_F(SharedFileTest, ALockHeldUntilClosingLosesTheWaitingChangesAndSaysSo) {
  PrefsDatabaseClass& db = Open();
  OtherProgram other(PrefsPath(), "BEGIN IMMEDIATE");
  db.SetPref("CardBack", 2);
  db.UpdateStats("Klondike", CountAGame);
  EXPECT_EQ(db.GetStats("Klondike").mTotal, 1);
  gPrefsDatabase.reset();
  // The end's question says why; no notice of the wait comes with it.
  EXPECT_EQ(mMessages, (QStringList{kLostInUse}));
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM Prefs"), QStringList{"0"});
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM Stats"), QStringList{"0"});
}

TEST_F(SharedFileTest, AFileThatCannotEvenBeReadForAWhileGetsEveryChangeOnceItCan) {
  PrefsDatabaseClass& db = Open();
  db.SetSaveGame("Yukon", "keep me", 3, false);
  db.SetPref("CardBack", 1);
  PrefsDatabaseTesting::FinishWriting(db);
  {
    OtherProgram other(PrefsPath(), "BEGIN EXCLUSIVE");
    QElapsedTimer clock;
    clock.start();
    // The program reads its own copy: what it had, and what it changed since.
    EXPECT_EQ(PrefToInt(db.GetPref("CardBack")), 1);
    for (int i = 0; i < 10; ++i) {
      db.SetPref("CardBack", 3);
      db.UpdateStats("Klondike", CountAGame);
      EXPECT_EQ(db.GetFavorites(), QStringList{});
    }
    const Resumed resumed = Resume(db, "Yukon");
    ASSERT_EQ(resumed.read, PrefsDatabaseClass::SaveGameRead::Read);
    EXPECT_EQ(resumed.block, "keep me");
    EXPECT_EQ(Resume(db, "Yukon").read, PrefsDatabaseClass::SaveGameRead::None);
    EXPECT_LT(clock.elapsed(), 500);
    Deliver(3000);
    EXPECT_EQ(mMessages, QStringList{kInUse});
  }
  EXPECT_EQ(Rows("SELECT PrefValue FROM Prefs WHERE PrefName = 'CardBack'"), QStringList{"3"});
  EXPECT_EQ(Rows("SELECT Total FROM Stats WHERE GameName = 'Klondike'"), QStringList{"10"});
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM SaveGame"), QStringList{"0"});  // resumed once
  gPrefsDatabase.reset();
  EXPECT_EQ(mMessages, QStringList{kInUse});
}

// Plays on a file that cannot take changes, holding a record with 3 games: the game is
// counted and the changes read back, and the player is told once while playing. Then
// beforeQuitting runs and the file is closed; atTheEnd are the messages shown by then.
// Returns what went wrong.
QString PlayOnAFileThatCannotTakeChanges(const QString& path, const QStringList& messages,
                                         const std::function<void()>& beforeQuitting,
                                         const QStringList& atTheEnd) {
  QStringList failures;
  {
    PrefsDatabaseClass db(path);
    if (!db.IsOpen()) return QString("not opened: ") + messages.join(" / ");
    const StatClass counted = db.UpdateStats("Klondike", CountAGame);
    db.SetPref("CardBack", 2);
    db.AddFavorite("Yukon");
    if (counted.mTotal != 4 || db.GetStats("Klondike").mTotal != 4) failures << "the game was not counted";
    if (PrefToInt(db.GetPref("CardBack")) != 2 || !db.IsFavorite("Yukon")) failures << "changes not read back";
    if (!messages.isEmpty()) failures << "at once: " + messages.join(" / ");
    Deliver(3000);
    if (messages != QStringList{kReadOnly}) failures << "while playing: " + messages.join(" / ");
    beforeQuitting();
  }
  if (messages != atTheEnd) failures << "at the end: " + messages.join(" / ");
  return failures.join("; ");
}

TEST_F(SharedFileTest, AFileOrFolderThatCannotBeWrittenIsToldOnceAndPlayGoesOn) {
  const auto all = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
  const auto writeAll = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
  const auto enterAll = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
  const struct {
    const char* what;
    bool fileReadOnly, folderReadOnly;
  } cases[] = {
      {"folder", false, true},
      {"file", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(PrefsPath());
    StatClass start;
    start.mTotal = 3;
    Open().SetStats("Klondike", start);
    gPrefsDatabase.reset();
    ASSERT_TRUE(QFile::setPermissions(PrefsPath(), c.fileReadOnly ? all : all | writeAll));
    ASSERT_TRUE(QFile::setPermissions(mDir.path(), c.folderReadOnly ? all | enterAll : all | enterAll | writeAll));
    const QByteArray hash = FileHash(PrefsPath());

    // The superuser may write anywhere, so the program runs as an ordinary user.
    ChildProcess child([&] {
      if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(ChildProcess::kSkipStatus);
      if (c.fileReadOnly && QFile(PrefsPath()).open(QIODevice::Append)) _exit(ChildProcess::kSkipStatus);
      if (c.folderReadOnly && QFile(mDir.filePath("probe")).open(QIODevice::WriteOnly))
        _exit(ChildProcess::kSkipStatus);
      return PlayOnAFileThatCannotTakeChanges(PrefsPath(), mMessages, [] {}, {kReadOnly, kLost});
    });
    const int status = child.Wait();
    QFile::setPermissions(mDir.path(), all | enterAll | QFile::WriteOwner);
    if (status == ChildProcess::kSkipStatus) GTEST_SKIP() << "this system lets the test write any file";
    EXPECT_EQ(status, 0) << child.Report().toStdString();
    EXPECT_EQ(FileHash(PrefsPath()), hash);
  }
}

// SQLite's own file layer with two switches that the test sets: the preferences file
// opens for reading only, as the system opens a file the user may only read, and no new
// file (a journal) can be made beside it, as in a folder the user may not write. The
// superuser may write anywhere, so file modes cannot show either to a test.
class CannotWrite {
 public:
  CannotWrite(bool file, bool folder) : mFile(file), mFolder(folder) {
    sActive = this;
    mBase = sqlite3_vfs_find(nullptr);
    mVfs = *mBase;
    mVfs.zName = "decklane-cannot-write";
    mVfs.xOpen = &Open;
    sqlite3_vfs_register(&mVfs, 1);
  }
  ~CannotWrite() {
    sqlite3_vfs_unregister(&mVfs);
    sActive = nullptr;
  }
  void Lift() { mFile = mFolder = false; }

 private:
  static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    CannotWrite& self = *sActive;
    if (self.mFile && (flags & SQLITE_OPEN_MAIN_DB) && (flags & SQLITE_OPEN_READWRITE))
      flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    if (self.mFolder && (flags & (SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_WAL | SQLITE_OPEN_SUPER_JOURNAL)) &&
        !QFileInfo::exists(QString::fromUtf8(name)))
      return SQLITE_READONLY_DIRECTORY;
    return self.mBase->xOpen(self.mBase, name, file, flags, outFlags);
  }

  static inline CannotWrite* sActive = nullptr;
  sqlite3_vfs* mBase = nullptr;
  sqlite3_vfs mVfs{};
  bool mFile, mFolder;
};

TEST_F(SharedFileTest, AFileThatCanOnlyBeReadPlaysOnACopyAndIsLeftAsItWas) {
  const struct {
    const char* what;
    bool file, folder;
  } cases[] = {{"read-only file", true, false}, {"read-only folder", false, true}, {"both", true, true}};
  for (const auto& c : cases) {
    // Whether the file can be written again before the game quits.
    for (const bool lifted : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (lifted ? ", writable again before quitting" : ""));
      QFile::remove(PrefsPath());
      mMessages.clear();
      StatClass start;
      start.mTotal = 3;
      Open().SetStats("Klondike", start);
      gPrefsDatabase.reset();
      const QByteArray hash = FileHash(PrefsPath());
      CannotWrite blocked(c.file, c.folder);
      const QString failures = PlayOnAFileThatCannotTakeChanges(
          PrefsPath(), mMessages,
          [&] {
            EXPECT_EQ(FileHash(PrefsPath()), hash);
            if (lifted) blocked.Lift();
          },
          lifted ? QStringList{kReadOnly} : QStringList{kReadOnly, kLost});
      EXPECT_EQ(failures, QString());
      if (lifted) {
        EXPECT_EQ(Rows("SELECT Total FROM Stats"), QStringList{"4"});
        EXPECT_EQ(Rows("SELECT PrefValue FROM Prefs WHERE PrefName = 'CardBack'"), QStringList{"2"});
        EXPECT_EQ(Rows("SELECT GameName FROM Favorites"), QStringList{"Yukon"});
      } else {
        EXPECT_EQ(FileHash(PrefsPath()), hash);
      }
    }
  }
}

// Statistics records: a game counted by another copy of the program in the meantime stays.

TEST_F(SharedFileTest, AnUpdateStartsFromTheStoredRecordNotFromOneReadEarlier) {
  PrefsDatabaseClass& db = Open();
  StatClass first;
  first.mTotal = 1;
  db.SetStats("Klondike", first);
  EXPECT_EQ(db.GetStats("Klondike").mTotal, 1);  // as a game reads it when it starts
  Sql("UPDATE Stats SET Total = 7, Wins = 2 WHERE GameName = 'Klondike'");
  const StatClass after = db.UpdateStats("Klondike", CountAGame);
  EXPECT_EQ(after.mTotal, 8);
  EXPECT_EQ(after.mWins, 2);
  EXPECT_EQ(Rows("SELECT Total, Wins FROM Stats WHERE GameName = 'Klondike'"), QStringList{"8|2"});
  EXPECT_EQ(db.UpdateStats("Yukon", CountAGame).mTotal, 1);
  EXPECT_EQ(db.GetStats("Yukon").mTotal, 1);
  EXPECT_TRUE(mMessages.isEmpty());
}

TEST_F(SharedFileTest, TwoProcessesCountingGamesOfOneRecordAtOnceCountThemAll) {
  constexpr int kGames = 60;
  // Each game reads the record when it starts, as the table shows it, and counts itself
  // when it ends; the other copy's games end in between.
  auto play = [](PrefsDatabaseClass& db, bool won) {
    for (int i = 0; i < kGames; ++i) {
      db.GetStats("Klondike");
      usleep(2000);
      db.UpdateStats("Klondike", [won](StatClass& s) {
        s.mTotal += 1;
        if (won) s.mWins += 1;
        s.mTotalGameTime += 5;
      });
    }
  };
  Open();
  gPrefsDatabase.reset();  // no connection may cross the fork
  int go[2];
  ASSERT_EQ(pipe(go), 0);
  ChildProcess child([&] {
    close(go[1]);
    char start = 0;
    if (read(go[0], &start, 1) != 1) return QString("no start");
    PrefsDatabaseClass db(PrefsPath());
    play(db, true);
    return mMessages.join(" / ");
  });
  close(go[0]);
  PrefsDatabaseClass& db = Open();
  ASSERT_EQ(write(go[1], "!", 1), 1);
  close(go[1]);
  play(db, false);
  EXPECT_EQ(child.Wait(), 0) << child.Report().toStdString();
  // The file has every game; the program's copy catches up once its own last write is in.
  EXPECT_EQ(Rows("SELECT Total, Wins FROM Stats WHERE GameName = 'Klondike'"),
            QStringList{QString("%1|%2").arg(2 * kGames).arg(kGames)});
  Deliver();
  const StatClass s = db.GetStats("Klondike");
  EXPECT_EQ(s.mTotal, 2 * kGames);
  EXPECT_EQ(s.mWins, kGames);
  EXPECT_EQ(s.mTotalGameTime, 2 * kGames * 5);
  EXPECT_TRUE(mMessages.isEmpty()) << mMessages.join(" / ").toStdString();
}

// Writes that belong together reach the file in one commit: seen from outside after every
// commit, the file holds all of them or none, while the writer's own reads see each at once.
TEST_F(SharedFileTest, WritesTogetherLandInOneCommit) {
  std::mutex mutex;
  QStringList seen;
  const QByteArray path = PrefsPath().toUtf8();
  SqlConnection::SetAfterCommitForTesting([&] {
    sqlite3* file = nullptr;
    if (sqlite3_open_v2(path.constData(), &file, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* s = nullptr;
      if (sqlite3_prepare_v2(file,
                             "SELECT (SELECT COUNT(*) FROM Prefs WHERE PrefName = 'CardBack') || '|' || "
                             "(SELECT COUNT(*) FROM Stats) || '|' || (SELECT COUNT(*) FROM SaveGame)",
                             -1, &s, nullptr) == SQLITE_OK &&
          sqlite3_step(s) == SQLITE_ROW) {
        std::lock_guard lock(mutex);
        seen << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
      }
      sqlite3_finalize(s);
    }
    sqlite3_close(file);
  });
  PrefsDatabaseClass& db = Open();
  {
    PrefsDatabaseClass::WritesTogether together(&db);
    // Time enough between them for the writer to take each on its own, were it handed one.
    db.SetPref("CardBack", 2);
    Deliver(100);
    db.UpdateStats("Klondike", CountAGame);
    Deliver(100);
    db.SetSaveGame("Yukon", "kept", 3, false);
    Deliver(100);
    EXPECT_EQ(db.GetPref("CardBack").toInt(), 2);
    EXPECT_EQ(db.GetStats("Klondike").mTotal, 1);
  }
  PrefsDatabaseTesting::FinishWriting(db);
  SqlConnection::SetAfterCommitForTesting({});
  EXPECT_TRUE(seen.contains("1|1|1")) << seen.join(", ").toStdString();
  for (const QString& state : seen) EXPECT_TRUE(state == "0|0|0" || state == "1|1|1") << state.toStdString();
  EXPECT_EQ(Resume(db, "Yukon").block, QByteArray("kept"));
  EXPECT_TRUE(mMessages.isEmpty());
}

// Held from before they begin (a writer), or only when they commit (a reader part-way).
TEST_F(SharedFileTest, WritesTogetherWhileAnotherProgramHoldsTheFileAreWrittenWhenItLetsGo) {
  for (const bool heldFromTheStart : {true, false}) {
    SCOPED_TRACE(heldFromTheStart ? "a writer holds the file" : "a reader holds it at the commit");
    QFile::remove(PrefsPath());
    mMessages.clear();
    PrefsDatabaseClass& db = Open();
    {
      OtherProgram other(PrefsPath(), heldFromTheStart ? "BEGIN IMMEDIATE" : "BEGIN");
      if (!heldFromTheStart) other.Run("SELECT COUNT(*) FROM Prefs");
      {
        PrefsDatabaseClass::WritesTogether together(&db);
        db.SetPref("CardBack", 2);
        db.UpdateStats("Klondike", CountAGame);
        EXPECT_EQ(db.GetStats("Klondike").mTotal, 1);
      }
      db.SetPref("Round", 1);
      Deliver(3000);
      EXPECT_EQ(mMessages, QStringList{kInUse});
      EXPECT_EQ(db.GetStats("Klondike").mTotal, 1);
    }
    // The writer brings everything once the other program lets go.
    EXPECT_EQ(Rows("SELECT PrefValue FROM Prefs WHERE PrefName IN ('CardBack', 'Round') ORDER BY PrefName"),
              (QStringList{"2", "1"}));
    EXPECT_EQ(Rows("SELECT Total FROM Stats WHERE GameName = 'Klondike'"), QStringList{"1"});
    gPrefsDatabase.reset();
  }
}

PrefsDatabaseClass::InPlayStep WholeCopy(const char* position, qint32 deal, std::vector<QByteArray> records = {}) {
  PrefsDatabaseClass::InPlayStep step;
  step.whole = true;
  step.name = "Klondike";
  step.gameNumber = deal;
  step.position = position;
  step.records = std::move(records);
  return step;
}

PrefsDatabaseClass::InPlayStep Move(const char* position, qint32 kept, std::vector<QByteArray> records) {
  PrefsDatabaseClass::InPlayStep step;
  step.name = "Klondike";
  step.gameNumber = 11;
  step.position = position;
  step.keptRecords = kept;
  step.records = std::move(records);
  return step;
}

// The game in play is written on a connection of its own: steps asked for while another
// program holds the file wait for it without a word, and land once it lets go, in order.
TEST_F(SharedFileTest, TheGameInPlayWaitsForAFileHeldByAnotherProgram) {
  PrefsDatabaseClass& db = Open();
  {
    OtherProgram other(PrefsPath(), "BEGIN IMMEDIATE");
    db.KeepGameInPlay(WholeCopy("first", 11, {"a"}));
    db.KeepGameInPlay(Move("second", 1, {"b"}));
    QThread::msleep(1500);  // longer than a try waits: the write fails once, and comes again
    db.KeepGameInPlay(Move("latest", 2, {"c"}));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM sqlite_master WHERE name = 'GameInPlay'"), QStringList{"0"});
  }
  PrefsDatabaseTesting::FinishWriting(db);
  EXPECT_TRUE(mMessages.isEmpty());
  PrefsDatabaseClass::InPlayCopy copy;
  ASSERT_TRUE(db.ReadGameInPlay(copy));
  EXPECT_EQ(copy.position, QByteArray("latest"));
  EXPECT_EQ(copy.records, (std::vector<QByteArray>{"a", "b", "c"}));
  EXPECT_EQ(copy.gameNumber, 11);
  db.ClearSaveGame("Klondike");
  EXPECT_TRUE(db.GameLeftInPlay().isEmpty());  // its end removes it
}

// An end decided while a copy asked for before it is still being written is never undone
// by that copy, and the file holds either the game in play or its end, never both. Each
// write is held back at its start, so the end always comes while it is under way.
TEST_F(SharedFileTest, AGamesEndLandsAfterEveryCopyOfItAskedForBefore) {
  PrefsDatabaseClass& db = Open();
  std::atomic<int> started{0};
  FileWriter::SetBeforeWriteForTesting([&started] {
    ++started;
    QThread::msleep(30);
  });
  enum class End { Clear, Save, Resume };
  for (const End end : {End::Clear, End::Save, End::Resume})
    for (int round = 0; round < 5; ++round) {
      SCOPED_TRACE(round);
      const int before = started;
      if (end == End::Resume) db.SetSaveGame("Klondike", "saved", round, false);
      PrefsDatabaseClass::InPlayStep step = WholeCopy("in play", round);
      step.replacesSavedGame = end == End::Resume;
      db.KeepGameInPlay(std::move(step));
      for (int ms = 0; ms < 5000 && started == before; ++ms) QThread::msleep(1);
      ASSERT_GT(started, before);
      if (end == End::Clear) db.ClearSaveGame("Klondike");
      if (end == End::Save) db.SetSaveGame("Klondike", "saved", round, false);
      PrefsDatabaseTesting::FinishWriting(db);
      // A resumed game's first copy takes its saved game's place.
      EXPECT_EQ(db.GameLeftInPlay().isEmpty(), end != End::Resume);
      EXPECT_EQ(Rows("SELECT COUNT(*) FROM SaveGame"), QStringList{end == End::Save ? "1" : "0"});
      db.ClearSaveGame("Klondike");
    }
  FileWriter::SetBeforeWriteForTesting({});
}

// A move writes its own records: the file's history is the one played, after an undo and
// another move too, and the clock goes alone.
TEST_F(SharedFileTest, EachStepOfTheGameInPlayChangesOnlyWhatItNames) {
  PrefsDatabaseClass& db = Open();
  db.KeepGameInPlay(WholeCopy("p1", 11, {"a", "b"}));
  db.KeepGameInPlay(Move("p2", 2, {"c"}));
  db.KeepGameInPlay(Move("p3", 1, {"x"}));  // two undos, another move
  PrefsDatabaseClass::InPlayStep clock;
  clock.name = "Klondike";
  clock.seconds = 31;
  db.KeepGameInPlay(clock);
  PrefsDatabaseTesting::FinishWriting(db);
  PrefsDatabaseClass::InPlayCopy copy;
  ASSERT_TRUE(db.ReadGameInPlay(copy));
  EXPECT_EQ(copy.name, QStringLiteral("Klondike"));
  EXPECT_EQ(copy.position, QByteArray("p3"));
  EXPECT_EQ(copy.records, (std::vector<QByteArray>{"a", "x"}));
  EXPECT_EQ(copy.seconds, 31);
  EXPECT_FALSE(db.GameInPlayNeedsWholeCopy());

  // Cleared behind the program's back: a step has nothing to build on, and says so.
  db.ForgetGameLeftInPlay();
  db.KeepGameInPlay(Move("p4", 2, {"y"}));
  PrefsDatabaseTesting::FinishWriting(db);
  EXPECT_FALSE(db.ReadGameInPlay(copy));
  EXPECT_TRUE(db.GameInPlayNeedsWholeCopy());
  EXPECT_FALSE(db.GameInPlayNeedsWholeCopy());  // told once
  EXPECT_TRUE(mMessages.isEmpty());
}

}  // namespace
