#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <atomic>
#include <mutex>

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include "platform/FolderItem.h"

#include "tests/support/PrefsDatabaseTesting.h"
#include "storage/FileReserve.h"
#include "storage/FileWriter.h"
#include "tests/storage/FaultyFile.h"
#include "tests/storage/StorageTestSupport.h"
#include "tests/support/SmallDisk.h"

// A file that cannot take a change keeps it waiting, whatever the cause, and a file changed
// under the program breaks nothing: the game in play always lands whole, without a hole.
namespace {

using faultyfile::Fault;

const QString kInUse = "changes wait: another program";
const QString kCannotWrite = "changes wait: cannot be written";
const QString kFull = "changes wait: a full disk";
const QString kIoError = "changes wait: an I/O error";

void CountAGame(StatClass& s) { s.mTotal += 1; }

// The card table's side of the game in play: a whole copy first, then each move's own
// record, and whole again whenever the storage asks for it.
class PlayedGame {
 public:
  // A deal other than 11 names itself in its records, so that two deals never look alike.
  explicit PlayedGame(PrefsDatabaseClass& db, qint32 deal = 11)
      : mDB(db), mDeal(deal), mPrefix(deal == 11 ? "move " : "deal " + QByteArray::number(deal) + " move ") {}
  void Deal() {
    mRecords.clear();
    mWhole = true;
    Keep();
  }
  void Move() {
    mRecords.push_back(mPrefix + QByteArray::number(++mMoves));
    Keep();
  }
  void Undo() {
    mRecords.pop_back();
    Keep();
  }
  // The rows the file must hold: the position, then every record in order.
  QStringList Rows() const {
    QStringList rows{"0|position " + QString::number(mMoves)};
    for (size_t i = 0; i < mRecords.size(); ++i) rows << QString::number(i + 1) + "|" + QString(mRecords[i]);
    return rows;
  }

 private:
  void Keep() {
    if (mDB.GameInPlayNeedsWholeCopy()) mWhole = true;
    PrefsDatabaseClass::InPlayStep step;
    step.whole = mWhole;
    step.name = "Klondike";
    step.gameNumber = mDeal;
    step.position = "position " + QByteArray::number(mMoves);
    const size_t kept = mWhole ? 0 : std::min(mKept, mRecords.size());
    step.keptRecords = static_cast<qint32>(kept);
    step.records.assign(mRecords.begin() + static_cast<std::ptrdiff_t>(kept), mRecords.end());
    mDB.KeepGameInPlay(std::move(step));
    mKept = mRecords.size();
    mWhole = false;
  }

  PrefsDatabaseClass& mDB;
  const qint32 mDeal;
  const QByteArray mPrefix;
  std::vector<QByteArray> mRecords;
  size_t mKept = 0;
  int mMoves = 0;
  bool mWhole = true;
};

const char* const kInPlayRows = "SELECT Record, CAST(GameData AS TEXT) FROM GameInPlay ORDER BY Record";

class FileFaultTest : public FaultyStorageTest {
 protected:
  QStringList Errors() const { return mMessages.filter("Database Error"); }
  void StartAgain() {
    gPrefsDatabase.reset();
    faultyfile::Count();
    RemoveFile(PrefsPath());
    mMessages.clear();
  }
  static void RemoveFile(const QString& path) {
    QFile::remove(path + "-journal");
    QFile::remove(path);
  }
  // Another process killed in the middle of a commit to path: its journal is left hot, and
  // pages of its change already in the file. Its rows are the favourites "Half 1" and on.
  static testing::AssertionResult KilledInACommit(const QString& path) {
    ChildProcess child([&path]() -> QString {
      sqlite3* db = nullptr;
      sqlite3_open(path.toUtf8().constData(), &db);
      // Far more than the cache holds: pages go to the file before the commit.
      const int rc = sqlite3_exec(db,
                                  "PRAGMA cache_size = 1; BEGIN; "
                                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
                                  "INSERT INTO Favorites SELECT 'Half ' || i, zeroblob(2000) FROM n",
                                  nullptr, nullptr, nullptr);
      if (rc != SQLITE_OK) return QString::fromUtf8(sqlite3_errmsg(db));
      _exit(0);
    });
    if (child.Wait() != 0) return testing::AssertionFailure() << "the change failed: " << child.Report().toStdString();
    // Hot only with SQLite's magic at its head: a journal whose header is still zero was
    // never synced, nothing of the change reached the file, and SQLite just deletes it.
    const QByteArray journal = BytesOf(path + "-journal");
    const QByteArray magic("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    if (!journal.startsWith(magic))
      return testing::AssertionFailure() << "no hot journal: " << journal.size() << " bytes, head "
                                         << journal.left(8).toHex().toStdString();
    return testing::AssertionSuccess();
  }
};

TEST_F(FileFaultTest, AFileThatCannotTakeAChangeKeepsEveryOneAndGetsThemOnceItCan) {
  enum class Cause { DiskFull, FolderCannotBeWritten, IoError, AnotherProgram };
  struct Case {
    Cause cause;
    const char* name;
    Fault fault;
    QString told;
  };
  const Case cases[] = {
      {Cause::DiskFull, "a full disk", Fault::DiskFull, kFull},
      {Cause::FolderCannotBeWritten, "a folder where no journal can be made", Fault::NoJournal, kCannotWrite},
      {Cause::IoError, "an I/O error", Fault::IoError, kIoError},
      {Cause::AnotherProgram, "another program's lock", Fault::None, kInUse},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAgain();
    PrefsDatabaseClass& db = Open();
    PlayedGame game(db);
    game.Deal();
    game.Move();
    ASSERT_TRUE(WaitUntilWritten(db));

    std::unique_ptr<Holder> holder;
    if (c.cause == Cause::AnotherProgram)
      holder = std::make_unique<Holder>(PrefsPath());
    else
      faultyfile::Set(c.fault);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 3; ++i) game.Move();
    db.SetPref("CardBack", 3);
    db.UpdateStats("Klondike", CountAGame);
    db.AddFavorite("Spider");
    // Nothing waits for the file, and play reads what it did.
    EXPECT_LT(clock.elapsed(), 500);
    EXPECT_EQ(db.GetPref("CardBack").toInt(), 3);
    EXPECT_EQ(db.GetStats("Klondike").mTotal, 1);
    EXPECT_TRUE(db.IsFavorite("Spider"));

    // Told once the file has refused for 2 s, not before, and in words for the cause.
    Deliver(1500);
    EXPECT_TRUE(mMessages.isEmpty()) << mMessages.join(" / ").toStdString();
    QElapsedTimer waited;
    waited.start();
    while (mMessages.isEmpty() && waited.elapsed() < 5000) Deliver(50);
    EXPECT_EQ(mMessages, QStringList{c.told});
    game.Move();
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM GameInPlay"), QStringList{"2"});

    holder.reset();
    faultyfile::Count();
    ASSERT_TRUE(WaitUntilWritten(db));
    EXPECT_EQ(Rows(kInPlayRows), game.Rows());
    EXPECT_EQ(Rows("SELECT PrefValue FROM Prefs WHERE PrefName = 'CardBack'"), QStringList{"3"});
    EXPECT_EQ(Rows("SELECT Total FROM Stats WHERE GameName = 'Klondike'"), QStringList{"1"});
    EXPECT_EQ(Rows("SELECT GameName FROM Favorites"), QStringList{"Spider"});
    gPrefsDatabase.reset();
    EXPECT_EQ(mMessages, QStringList{c.told});
  }
}

// A disk really full (a small file system, filled), its reads failing too: the player is
// told the disk is full, not that the file cannot be written or that the disk errs; and
// everything lands once there is room and the disk reads again.
TEST_F(FileFaultTest, AFullDiskIsToldAsFullAlsoWhenItsReadsFail) {
  const QString small = mDir.filePath("small");
  const SmallDisk disk(small, "size=1m");
  if (!disk.Mounted()) GTEST_SKIP() << "no file system can be mounted here";
  StartAgain();
  FolderItem::SetPreferencesFolderOverride(small);
  PrefsDatabaseClass& db = Open();
  ASSERT_TRUE(db.IsOpen());
  db.SetPref("CardBack", 2);
  ASSERT_TRUE(WaitUntilWritten(db));
  auto fill = [&small] {
    QFile filler(small + "/filler");
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray chunk(4096, 'x');
    while (filler.write(chunk) == chunk.size() && filler.flush()) {
    }
  };
  fill();
  faultyfile::Set(Fault::ReadError);
  db.SetPref("CardBack", 3);
  db.AddFavorite("Spider");
  QElapsedTimer waited;
  waited.start();
  while (mMessages.isEmpty() && waited.elapsed() < 10000) Deliver(50);
  EXPECT_EQ(mMessages, QStringList{kFull});
  faultyfile::Count();
  QFile::remove(small + "/filler");
  ASSERT_TRUE(WaitUntilWritten(db));
  gPrefsDatabase.reset();
  const QString path = small + "/" + PrefsDatabaseClass::kFileName;
  sqlite3* file = nullptr;
  ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &file, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* s = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(file,
                               "SELECT (SELECT PrefValue FROM Prefs WHERE PrefName = 'CardBack'), "
                               "(SELECT COUNT(*) FROM Favorites WHERE GameName = 'Spider')",
                               -1, &s, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(s, 0), 3);
  EXPECT_EQ(sqlite3_column_int(s, 1), 1);
  sqlite3_finalize(s);
  sqlite3_close(file);

  // A start on that disk full again, a page of the file unreadable: the refusal says the
  // disk is full.
  fill();
  mExplanations.clear();
  faultyfile::Set(Fault::BadSector, 2);
  EXPECT_FALSE(Open().IsOpen());
  faultyfile::Count();
  gPrefsDatabase.reset();
  ASSERT_FALSE(mExplanations.isEmpty());
  EXPECT_TRUE(mExplanations[0].startsWith("The disk that holds the preferences file is full:"))
      << mExplanations[0].toStdString();
}

// A disk really full while playing (a small file system, filled by another program):
// the notice as ever, and the moves made since wait; the stop lands every one of them in
// the room kept beside the file, and leaves nothing of that room behind.
TEST_F(FileFaultTest, AStopOnAFullDiskLandsWhatWaitedForRoom) {
  const QString small = mDir.filePath("small");
  const SmallDisk disk(small, "size=8m");
  if (!disk.Mounted()) GTEST_SKIP() << "no file system can be mounted here";
  StartAgain();
  FolderItem::SetPreferencesFolderOverride(small);
  const QString path = small + "/" + PrefsDatabaseClass::kFileName;
  PrefsDatabaseClass& db = Open();
  ASSERT_TRUE(db.IsOpen());
  PlayedGame game(db);
  game.Deal();
  game.Move();
  ASSERT_TRUE(WaitUntilWritten(db));
  const QStringList before = Rows(kInPlayRows, path);
  // At most a quarter of the room there was.
  const QString reserve = FileReserve::PathFor(path);
  struct statvfs fs {};
  ASSERT_EQ(::statvfs(QFile::encodeName(small).constData(), &fs), 0);
  ASSERT_TRUE(QFileInfo(reserve).isFile());
  EXPECT_LE(4 * QFileInfo(reserve).size(), qint64(fs.f_bfree * fs.f_frsize) + QFileInfo(reserve).size());
  {
    QFile filler(small + "/filler");
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray chunk(4096, 'x');
    while (filler.write(chunk) == chunk.size() && filler.flush()) {
    }
  }
  for (int i = 0; i < 6; ++i) game.Move();
  db.SetPref("CardBack", 3);
  QElapsedTimer waited;
  waited.start();
  while (mMessages.isEmpty() && waited.elapsed() < 10000) Deliver(50);
  EXPECT_EQ(mMessages, QStringList{kFull});
  // Playing on, nothing is spent: the changes wait.
  EXPECT_EQ(Rows(kInPlayRows, path), before);
  EXPECT_TRUE(QFileInfo(reserve).isFile());

  db.WaitBrieflyForTheFile();
  gPrefsDatabase.reset();
  EXPECT_EQ(mMessages, QStringList{kFull});
  EXPECT_EQ(Rows(kInPlayRows, path), game.Rows());
  EXPECT_EQ(Rows("SELECT PrefValue FROM Prefs WHERE PrefName = 'CardBack'", path), QStringList{"3"});
  EXPECT_EQ(Rows("PRAGMA integrity_check", path), QStringList{"ok"});
  EXPECT_EQ(QDir(small).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{PrefsDatabaseClass::kFileName, "filler"}));
}

// The room is kept under the file's name, beside it, and goes at the end. The one a
// killed run left goes at the start, as the files a build left do, and the run keeps its
// own; anything else at that name is not the program's, and stays as it is. What is at
// the path going aside leaves the room where it is: it is never taken for a companion.
TEST_F(FileFaultTest, TheRoomKeptForTheEndIsTheProgramsOwnAndGoesAtTheEnd) {
  enum class There { Nothing, LeftByAKill, AFolder, ALargerFile };
  struct Case {
    const char* name;
    There there;
  };
  const Case cases[] = {
      {"nothing", There::Nothing},
      {"one a killed run left", There::LeftByAKill},
      {"a folder", There::AFolder},
      {"a file larger than the program makes one", There::ALargerFile},
  };
  const QString reserve = FileReserve::PathFor(PrefsPath());
  auto inode = [&reserve] {
    struct stat st {};
    return ::lstat(QFile::encodeName(reserve).constData(), &st) == 0 ? st.st_ino : ino_t(0);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAgain();
    QByteArray bytes;
    if (c.there == There::LeftByAKill) bytes = QByteArray(FileReserve::kLeast, '\0');
    if (c.there == There::ALargerFile) bytes = QByteArray(FileReserve::kMost + 1, 'x');
    if (c.there == There::AFolder) {
      ASSERT_TRUE(QDir().mkpath(reserve));
    }
    if (!bytes.isEmpty()) {
      ASSERT_TRUE(WriteFile(reserve, bytes));
    }
    // Held open, the one left keeps its inode to itself: whether it was removed shows.
    QFile left(reserve);
    if (c.there == There::LeftByAKill) {
      ASSERT_TRUE(left.open(QIODevice::ReadOnly));
    }
    PrefsDatabaseClass& db = Open();
    ASSERT_TRUE(db.IsOpen());
    db.SetPref("CardBack", 3);
    ASSERT_TRUE(WaitUntilWritten(db));
    const QFileInfo kept(reserve);
    if (c.there == There::Nothing || c.there == There::LeftByAKill) {
      ASSERT_TRUE(kept.isFile());
      EXPECT_GE(kept.size(), FileReserve::kLeast);
      EXPECT_LE(kept.size(), FileReserve::kMost);
    }
    if (c.there == There::LeftByAKill) {
      struct stat st {};
      ASSERT_EQ(::fstat(left.handle(), &st), 0);
      EXPECT_EQ(st.st_nlink, 0u);
      EXPECT_NE(inode(), st.st_ino);
      left.close();
    }
    gPrefsDatabase.reset();
    if (c.there == There::AFolder) {
      EXPECT_TRUE(QFileInfo(reserve).isDir());
      QDir(reserve).removeRecursively();
    } else if (c.there == There::ALargerFile) {
      EXPECT_EQ(BytesOf(reserve), bytes);
      QFile::remove(reserve);
    } else {
      EXPECT_FALSE(QFileInfo::exists(reserve));
    }
    EXPECT_EQ(Rows("SELECT PrefValue FROM Prefs WHERE PrefName = 'CardBack'"), QStringList{"3"});
  }

  SCOPED_TRACE("what is at the path goes aside");
  StartAgain();
  mMessages.clear();
  PrefsDatabaseClass& db = Open();
  db.SetPref("CardBack", 2);
  ASSERT_TRUE(WaitUntilWritten(db));
  const ino_t held = inode();
  ASSERT_NE(held, ino_t(0));
  ASSERT_TRUE(WriteFile(mDir.filePath("noise"), QByteArray(8192, '\x33')));
  ASSERT_EQ(::rename(QFile::encodeName(mDir.filePath("noise")).constData(), QFile::encodeName(PrefsPath()).constData()),
            0);
  db.SetPref("CardBack", 4);
  ASSERT_TRUE(WaitUntilWritten(db));
  EXPECT_EQ(mMessages, QStringList{"moved aside: not a database to " + PrefsPath() + ".not-a-database"});
  EXPECT_EQ(inode(), held);
  EXPECT_FALSE(QFileInfo::exists(PrefsPath() + ".not-a-database-reserve"));
  gPrefsDatabase.reset();
  EXPECT_FALSE(QFileInfo::exists(reserve));
  EXPECT_EQ(Rows("SELECT PrefValue FROM Prefs WHERE PrefName = 'CardBack'"), QStringList{"4"});
}

// As SQLite's own I/O-error tests do: a fault at each I/O call of one stretch of play in
// turn, for a few calls, then gone. Whatever call it hits, nothing is lost or made twice.
TEST_F(FileFaultTest, AFaultAtAnyIOCallOfAStretchOfPlayLosesNothing) {
  auto stretch = [](PrefsDatabaseClass& db, PlayedGame& game) {
    game.Move();
    PrefsDatabaseTesting::FinishWriting(db);
    game.Move();
    db.SetPref("CardBack", 4);
    PrefsDatabaseTesting::FinishWriting(db);
    db.UpdateStats("Klondike", CountAGame);
    PrefsDatabaseTesting::FinishWriting(db);
    game.Undo();
    PrefsDatabaseTesting::FinishWriting(db);
    game.Move();
    db.AddFavorite("Spider");
    PrefsDatabaseTesting::FinishWriting(db);
  };
  const Fault faults[] = {Fault::DiskFull,      Fault::NoJournal, Fault::IoError,  Fault::GoneButFailed,
                          Fault::ReadError,     Fault::LockError, Fault::SizeError};
  for (const Fault fault : faults) {
    // The stretch once without a fault: the calls this fault can fail, and what it leaves.
    QStringList expected;
    int calls = 0;
    {
      StartAgain();
      PrefsDatabaseClass& db = Open();
      PlayedGame game(db);
      game.Deal();
      ASSERT_TRUE(WaitUntilWritten(db));
      faultyfile::Set(fault, INT_MAX, 0);
      stretch(db, game);
      ASSERT_TRUE(WaitUntilWritten(db));
      calls = faultyfile::CallsFailedBy(fault);
      faultyfile::Count();
      expected = game.Rows();
      ASSERT_EQ(Rows(kInPlayRows), expected);
    }
    ASSERT_GT(calls, 0) << int(fault);
    // A fault of a few calls at each call in turn; one that lasts, from the middle on.
    for (int call = 0; call <= calls; ++call) {
      const bool lasting = call == calls;
      const int from = lasting ? calls / 2 : call;
      SCOPED_TRACE(testing::Message() << "call " << from << " of " << calls << ", fault " << int(fault)
                                      << (lasting ? ", lasting" : ""));
      StartAgain();
      PrefsDatabaseClass& db = Open();
      PlayedGame game(db);
      game.Deal();
      ASSERT_TRUE(WaitUntilWritten(db));
      faultyfile::Set(fault, from, lasting ? INT_MAX : 3);
      stretch(db, game);
      faultyfile::Count();
      ASSERT_TRUE(WaitUntilWritten(db));
      EXPECT_EQ(Rows(kInPlayRows), expected);
      EXPECT_EQ(Rows("SELECT PrefValue FROM Prefs WHERE PrefName = 'CardBack'"), QStringList{"4"});
      EXPECT_EQ(Rows("SELECT Total FROM Stats WHERE GameName = 'Klondike'"), QStringList{"1"});
      EXPECT_EQ(Rows("SELECT GameName FROM Favorites"), QStringList{"Spider"});
      EXPECT_TRUE(Errors().isEmpty()) << Errors().join(" / ").toStdString();
      if (HasFailure()) return;
    }
  }
}

TEST_F(FileFaultTest, AnOlderCopyWrittenBackInPlaceGetsTheGameAsTheTableHoldsIt) {
  PrefsDatabaseClass& db = Open();
  PlayedGame game(db);
  game.Deal();
  for (int i = 0; i < 3; ++i) game.Move();
  ASSERT_TRUE(WaitUntilWritten(db));
  const QByteArray older = BytesOf(PrefsPath());
  for (int i = 0; i < 3; ++i) game.Move();
  ASSERT_TRUE(WaitUntilWritten(db));
  // A backup restored, a sync tool: the same file, its old content.
  ASSERT_TRUE(WriteBack(PrefsPath(), older));
  for (int i = 0; i < 2; ++i) game.Move();
  ASSERT_TRUE(WaitUntilWritten(db));
  EXPECT_EQ(Rows(kInPlayRows), game.Rows());
  EXPECT_EQ(game.Rows().size(), 9);
  PrefsDatabaseClass::InPlayCopy copy;
  ASSERT_TRUE(db.ReadGameInPlay(copy));
  EXPECT_EQ(copy.records.size(), 8u);
  EXPECT_TRUE(Errors().isEmpty()) << Errors().join(" / ").toStdString();
}

TEST_F(FileFaultTest, AFileReplacedUnderTheProgramIsTakenAsAnotherProgramsChange) {
  const QString other = mDir.filePath("other.prefs");
  {
    PrefsDatabaseClass elsewhere(other);
    StatClass stats;
    stats.mTotal = 5;
    elsewhere.SetStats("Spider", stats);
  }
  PrefsDatabaseClass& db = Open();
  PlayedGame game(db);
  game.Deal();
  for (int i = 0; i < 3; ++i) game.Move();
  db.SetPref("CardBack", 2);
  ASSERT_TRUE(WaitUntilWritten(db));
  // Moved over it, as sync tools and restores write.
  ASSERT_EQ(::rename(other.toUtf8().constData(), PrefsPath().toUtf8().constData()), 0);
  for (int i = 0; i < 3; ++i) game.Move();
  ASSERT_TRUE(WaitUntilWritten(db));
  EXPECT_EQ(Rows(kInPlayRows), game.Rows());
  EXPECT_EQ(Rows("SELECT Total FROM Stats WHERE GameName = 'Spider'"), QStringList{"5"});
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM Prefs WHERE PrefName = 'CardBack'"), QStringList{"0"});
  // The copy follows the file it now writes.
  EXPECT_EQ(db.GetStats("Spider").mTotal, 5);
  db.SetPref("After", 1);
  ASSERT_TRUE(WaitUntilWritten(db));
  EXPECT_EQ(Rows("SELECT PrefValue FROM Prefs WHERE PrefName = 'After'"), QStringList{"1"});
  EXPECT_TRUE(Errors().isEmpty()) << Errors().join(" / ").toStdString();
}

TEST_F(FileFaultTest, AFileDeletedUnderTheProgramIsMadeAgainWithEverythingItHolds) {
  for (const bool whileItPlays : {true, false}) {
    SCOPED_TRACE(whileItPlays ? "deleted while it plays" : "deleted just before it closes");
    StartAgain();
    PrefsDatabaseClass& db = Open();
    PlayedGame game(db);
    db.SetPref("CardBack", 2);
    db.AddFavorite("Yukon");
    game.Deal();
    for (int i = 0; i < 3; ++i) game.Move();
    ASSERT_TRUE(WaitUntilWritten(db));
    RemoveFile(PrefsPath());
    if (whileItPlays) {
      for (int i = 0; i < 3; ++i) game.Move();
      db.SetPref("After", 1);
      ASSERT_TRUE(WaitUntilWritten(db));
      EXPECT_EQ(Rows(kInPlayRows), game.Rows());
      EXPECT_EQ(Rows("SELECT PrefValue FROM Prefs WHERE PrefName = 'After'"), QStringList{"1"});
    }
    db.SetSaveGame("Klondike", "the game at its end", 11, false);
    gPrefsDatabase.reset();
    EXPECT_EQ(Rows("SELECT CAST(GameData AS TEXT) FROM SaveGame").size(), 1);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM GameInPlay"), QStringList{"0"});
    EXPECT_EQ(Rows("SELECT PrefValue FROM Prefs WHERE PrefName = 'CardBack'"), QStringList{"2"});
    EXPECT_EQ(Rows("SELECT GameName FROM Favorites"), QStringList{"Yukon"});
    EXPECT_TRUE(mMessages.isEmpty()) << mMessages.join(" / ").toStdString();
  }
}

// Whatever comes to be at the path after a change, the program ends with a file of its own
// there holding everything it held, and never writes into nor loses what is not its own.
TEST_F(FileFaultTest, WhateverIsPutAtThePathTheProgramKeepsEverythingAndLeavesTheRestAside) {
  enum class Left { Nothing, Kept, Empty, Damaged, Link };
  struct Case {
    const char* name;
    std::function<QByteArray(const QString& path, const QString& dir)> change;  // what is put aside
    Left left;
    const char* suffix;
    // What another program has beside the path, checked once the program has closed.
    std::function<void()> untouched = {};
  };
  auto moveOver = [](const QString& from, const QString& path) {
    return ::rename(from.toUtf8().constData(), path.toUtf8().constData()) == 0;
  };
  auto database = [](const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc == SQLITE_OK;
  };
  const std::vector<Case> cases = {
      {"truncated in place", [](const QString& path, const QString&) {
         EXPECT_EQ(::truncate(path.toUtf8().constData(), 0), 0);
         return QByteArray();
       }, Left::Empty, ".empty"},
      {"a 0-byte file moved over it", [&](const QString& path, const QString& dir) {
         EXPECT_TRUE(WriteFile(dir + "/zero", {}));
         EXPECT_TRUE(moveOver(dir + "/zero", path));
         return QByteArray();
       }, Left::Empty, ".empty"},
      {"an empty database moved over it", [&](const QString& path, const QString& dir) {
         EXPECT_TRUE(database(dir + "/empty.db", "PRAGMA user_version = 7"));
         const QByteArray bytes = BytesOf(dir + "/empty.db");
         EXPECT_TRUE(moveOver(dir + "/empty.db", path));
         return bytes;
       }, Left::Kept, ".empty"},
      {"another program's database", [&](const QString& path, const QString& dir) {
         EXPECT_TRUE(database(dir + "/notes.db", "CREATE TABLE Notes (Text); INSERT INTO Notes VALUES ('mine')"));
         const QByteArray bytes = BytesOf(dir + "/notes.db");
         EXPECT_TRUE(moveOver(dir + "/notes.db", path));
         return bytes;
       }, Left::Kept, ".other-database"},
      {"random bytes", [&](const QString& path, const QString& dir) {
         QByteArray bytes(8192, '\0');
         for (int i = 0; i < bytes.size(); ++i) bytes[i] = char((i * 7919 + 13) % 251);
         EXPECT_TRUE(WriteFile(dir + "/noise", bytes));
         EXPECT_TRUE(moveOver(dir + "/noise", path));
         return bytes;
       }, Left::Kept, ".not-a-database"},
      {"a directory", [](const QString& path, const QString&) {
         RemoveFile(path);
         EXPECT_TRUE(QDir().mkdir(path));
         QFile inside(path + "/kept");
         EXPECT_TRUE(inside.open(QIODevice::WriteOnly));
         inside.write("a folder's own file");
         return QByteArray("a folder's own file");
       }, Left::Kept, ".folder"},
      {"its folder removed", [](const QString& path, const QString&) {
         EXPECT_TRUE(QDir(QFileInfo(path).absolutePath()).removeRecursively());
         return QByteArray();
       }, Left::Nothing, nullptr},
      {"a link whose target and its folder are gone", [](const QString&, const QString& dir) {
         EXPECT_TRUE(QDir(dir + "/real").removeRecursively());
         return QByteArray();
       }, Left::Nothing, nullptr},
      {"a copy of its own file moved over it", [&](const QString& path, const QString& dir) {
         EXPECT_TRUE(WriteFile(dir + "/copy", BytesOf(path)));
         EXPECT_TRUE(moveOver(dir + "/copy", path));
         return QByteArray();
       }, Left::Nothing, nullptr},
      // The player's own folder (a synced one, say) linked at the path: it keeps its name
      // and what is in it; only the link goes aside.
      {"the player's folder linked at the path", [&](const QString& path, const QString&) {
         EXPECT_TRUE(QDir().mkpath(mDir.filePath("photos")));
         EXPECT_TRUE(WriteFile(mDir.filePath("photos/beach.jpg"), "a photo"));
         RemoveFile(path);
         EXPECT_TRUE(QFile::link(mDir.filePath("photos"), path));
         return QByteArray();
       }, Left::Link, ".link", [&] {
         EXPECT_EQ(BytesOf(mDir.filePath("photos/beach.jpg")), QByteArray("a photo"));
         EXPECT_EQ(QDir(mDir.filePath("photos")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                   QStringList{"beach.jpg"});
         EXPECT_FALSE(QFileInfo::exists(mDir.filePath("photos.folder")));
       }},
      {"a loop of links at the path", [&](const QString& path, const QString&) {
         RemoveFile(path);
         EXPECT_TRUE(QFile::link(path, path));
         return QByteArray();
       }, Left::Link, ".link"},
      {"another program's database with a Version table", [&](const QString& path, const QString& dir) {
         EXPECT_TRUE(database(dir + "/tool.db",
                              "CREATE TABLE Version (VersionNumber TEXT, Timestamp TEXT); "
                              "INSERT INTO Version VALUES ('1.0', 'today'); CREATE TABLE Notes (Text)"));
         const QByteArray bytes = BytesOf(dir + "/tool.db");
         EXPECT_TRUE(moveOver(dir + "/tool.db", path));
         return bytes;
       }, Left::Kept, ".other-database"},
      // A bad sector, a torn copy: a page the program's writes never touch, found by the close.
      {"a page damaged in place", [&](const QString& path, const QString&) {
         const int page = PageOf(path, "CardSizes");
         QByteArray bytes = BytesOf(path);
         EXPECT_GE(bytes.size(), page * 4096);
         for (qsizetype i = (page - 1) * 4096; i < page * 4096; ++i) bytes[i] = char((i * 7919 + 13) % 251);
         EXPECT_TRUE(WriteBack(path, bytes));
         return QByteArray();
       }, Left::Damaged, ".damaged"},
      {"a damaged copy moved over it", [&](const QString& path, const QString& dir) {
         const int page = PageOf(path, "CardSizes");
         QByteArray bytes = BytesOf(path);
         for (qsizetype i = (page - 1) * 4096; i < page * 4096; ++i) bytes[i] = char((i * 31 + 5) % 253);
         EXPECT_TRUE(WriteFile(dir + "/torn", bytes));
         EXPECT_TRUE(moveOver(dir + "/torn", path));
         return bytes;
       }, Left::Kept, ".damaged"},
      // A backup taken in the middle of a commit, or a copy whose writer was killed.
      {"a copy with a hot journal beside it", [&](const QString& path, const QString& dir) {
         EXPECT_TRUE(WriteFile(dir + "/copy", BytesOf(path)));
         EXPECT_TRUE(KilledInACommit(dir + "/copy"));
         EXPECT_GT(QFileInfo(dir + "/copy-journal").size(), 0);
         EXPECT_TRUE(moveOver(dir + "/copy-journal", path + "-journal"));
         EXPECT_TRUE(moveOver(dir + "/copy", path));
         return QByteArray();
       }, Left::Nothing, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAgain();
    QTemporaryDir other;
    const bool linked = QByteArray(c.name).startsWith("a link");
    // The prefs folder lives inside the test's own, so that removing it leaves a place to look.
    const QString folder = mDir.filePath("config");
    QDir(folder).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder));
    FolderItem::SetPreferencesFolderOverride(folder);
    const QString path = folder + "/" + PrefsDatabaseClass::kFileName;
    if (linked) {
      ASSERT_TRUE(QDir().mkpath(other.filePath("real")));
      ASSERT_TRUE(QFile::link(other.filePath("real/") + PrefsDatabaseClass::kFileName, path));
    }
    QString target = linked ? other.filePath("real/") + PrefsDatabaseClass::kFileName : path;
    QFile::remove(path + ".link");
    QDir(mDir.filePath("photos")).removeRecursively();
    {
      PrefsDatabaseClass& db = Open();
      PlayedGame game(db);
      StatClass spider;
      spider.mTotal = 7;
      spider.mWins = 3;
      db.SetStats("Spider", spider);
      db.AddFavorite("Yukon");
      db.SetPref("CardBack", 2);
      game.Deal();
      for (int i = 0; i < 3; ++i) game.Move();
      ASSERT_TRUE(WaitUntilWritten(db));
      const QByteArray aside = c.change(path, linked ? other.path() : folder);
      for (int i = 0; i < 3; ++i) game.Move();
      ASSERT_TRUE(WaitUntilWritten(db));
      EXPECT_EQ(db.GetStats("Spider").mWins, 3);
      EXPECT_EQ(db.GetPref("CardBack").toInt(), 2);
      gPrefsDatabase.reset();
      // Kept beside the path, untouched.
      const QString asideAt = target + (c.suffix ? c.suffix : "");
      if (c.left == Left::Nothing) {
        EXPECT_TRUE(QDir(QFileInfo(target).absolutePath())
                        .entryList({"*.empty", "*.*-database", "*.folder", "*.damaged", "*.link"}, QDir::System | QDir::AllEntries)
                        .isEmpty());
        EXPECT_FALSE(QFileInfo::exists(target + "-journal"));
      } else if (c.left == Left::Link) {
        EXPECT_TRUE(QFileInfo(asideAt).isSymLink());
        EXPECT_TRUE(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
      } else if (c.left == Left::Damaged) {
        SqlConnection kept;
        ASSERT_TRUE(kept.ConnectToRead(asideAt));
        EXPECT_EQ(kept.Check(), SqlConnection::Soundness::Damaged);
      } else if (QByteArray(c.name) == "a directory") {
        EXPECT_EQ(BytesOf(asideAt + "/kept"), aside);
      } else {
        EXPECT_TRUE(QFileInfo(asideAt).isFile());
        if (c.left == Left::Kept) {
          EXPECT_EQ(BytesOf(asideAt), aside);
        }
        if (c.left == Left::Empty) {
          EXPECT_EQ(QFileInfo(asideAt).size(), 0);
        }
      }
      if (QByteArray(c.name) == "another program's database") {
        sqlite3* kept = nullptr;
        ASSERT_EQ(sqlite3_open_v2(asideAt.toUtf8().constData(), &kept, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(kept, "SELECT group_concat(name) FROM sqlite_master", -1, &s, nullptr);
        ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "Notes");
        sqlite3_finalize(s);
        sqlite3_close(kept);
      }
      // Found by the close, it is told by the next start: a notice now would go unread.
      const bool byTheClose = c.left == Left::Damaged;
      const QStringList told = mMessages.filter("moved aside: ");
      EXPECT_EQ(told.size(), c.left == Left::Nothing || byTheClose ? 0 : 1) << mMessages.join(" / ").toStdString();
      if (told.size() == 1) {
        EXPECT_TRUE(told.front().endsWith(" to " + asideAt)) << told.front().toStdString();
      }
      EXPECT_TRUE(Errors().isEmpty()) << Errors().join(" / ").toStdString();
      {
        SqlConnection file;
        ASSERT_TRUE(file.ConnectToRead(path));
        EXPECT_EQ(file.Check(), SqlConnection::Soundness::Sound);
        if (QByteArray(c.name) == "a copy with a hot journal beside it") {
          // Rolled back: the killed writer's rows are not in it.
          SqlStatement half = file.Prepare("SELECT COUNT(*) FROM Favorites WHERE GameName LIKE 'Half%'");
          ASSERT_EQ(half.Next(), SqlStatement::Step::Row);
          EXPECT_EQ(half.Value(0).toInt(), 0);
        }
      }
      if (c.untouched) c.untouched();
      // The next start opens what is at the path (through the link) and resumes the game.
      mMessages.clear();
      PrefsDatabaseClass& again = Open();
      ASSERT_TRUE(again.IsOpen());
      Deliver(0);
      const QStringList toldNow = mMessages.filter("moved aside: ");
      EXPECT_EQ(toldNow, byTheClose ? QStringList{"moved aside: a damaged file to " + asideAt} : QStringList());
      EXPECT_FALSE(again.GetPref("MovedAsideUntold").isValid());
      EXPECT_EQ(again.GetStats("Spider").mTotal, 7);
      EXPECT_EQ(again.GetStats("Spider").mWins, 3);
      EXPECT_EQ(again.GetFavorites(), QStringList{"Yukon"});
      EXPECT_EQ(again.GetPref("CardBack").toInt(), 2);
      PrefsDatabaseClass::InPlayCopy copy;
      ASSERT_TRUE(again.ReadGameInPlay(copy));
      EXPECT_EQ(copy.position, QByteArray("position 6"));
      EXPECT_EQ(copy.records.size(), 6u);
      gPrefsDatabase.reset();
    }
    FolderItem::SetPreferencesFolderOverride(mDir.path());
    if (HasFailure()) return;
  }
}

// Damage in place on a page the next change writes: its statement meets it, the file goes
// aside as it is and is made again from the program's copy, with the moves made since.
TEST_F(FileFaultTest, DamageAChangeMeetsInTheFileSendsItAsideAndKeepsEverything) {
  PrefsDatabaseClass& db = Open();
  PlayedGame game(db);
  StatClass spider;
  spider.mTotal = 7;
  db.SetStats("Spider", spider);
  db.SetPref("CardBack", 2);
  game.Deal();
  for (int i = 0; i < 3; ++i) game.Move();
  ASSERT_TRUE(WaitUntilWritten(db));
  // The favourites, which nothing wrote yet: the writer holds no page of theirs and reads
  // the damage from the file. The header is left as it was, so no change is seen.
  const int page = PageOf(PrefsPath(), "Favorites");
  QByteArray damaged = BytesOf(PrefsPath());
  ASSERT_GE(damaged.size(), page * 4096);
  for (qsizetype i = (page - 1) * 4096; i < page * 4096; ++i) damaged[i] = char((i * 7919 + 13) % 251);
  ASSERT_TRUE(WriteBack(PrefsPath(), damaged));
  db.AddFavorite("Yukon");
  for (int i = 0; i < 3; ++i) game.Move();
  ASSERT_TRUE(WaitUntilWritten(db));
  const QString aside = PrefsPath() + ".damaged";
  EXPECT_EQ(BytesOf(aside), damaged);
  EXPECT_EQ(mMessages, QStringList{"moved aside: a damaged file to " + aside});
  {
    SqlConnection file;
    ASSERT_TRUE(file.ConnectToRead(PrefsPath()));
    EXPECT_EQ(file.Check(), SqlConnection::Soundness::Sound);
  }
  EXPECT_EQ(Rows(kInPlayRows), game.Rows());
  EXPECT_EQ(Rows("SELECT GameName FROM Favorites"), QStringList{"Yukon"});
  EXPECT_EQ(Rows("SELECT Total FROM Stats WHERE GameName = 'Spider'"), QStringList{"7"});
  EXPECT_EQ(Rows("SELECT PrefValue FROM Prefs WHERE PrefName = 'CardBack'"), QStringList{"2"});
}

// A file of the program's that a process killed in a commit left with its journal hot is
// rolled back by the look, at the start as while it plays: the program's own, as it was.
TEST_F(FileFaultTest, AFileLeftInTheMiddleOfACommitIsRolledBackAndTakenAsThePrograms) {
  for (const bool playing : {false, true}) {
    SCOPED_TRACE(playing ? "met while it plays" : "met at the start");
    StartAgain();
    QStringList inPlay;
    {
      PrefsDatabaseClass& db = Open();
      PlayedGame game(db);
      StatClass spider;
      spider.mTotal = 7;
      db.SetStats("Spider", spider);
      db.AddFavorite("Yukon");
      game.Deal();
      for (int i = 0; i < 3; ++i) game.Move();
      ASSERT_TRUE(WaitUntilWritten(db));
      if (playing) {
        // A copy put back by a backup taken in the middle of a commit, journal and all.
        const QString copy = mDir.filePath("copy");
        ASSERT_TRUE(WriteFile(copy, BytesOf(PrefsPath())));
        ASSERT_TRUE(KilledInACommit(copy));
        ASSERT_EQ(::rename((copy + "-journal").toUtf8().constData(), (PrefsPath() + "-journal").toUtf8().constData()),
                  0);
        ASSERT_EQ(::rename(copy.toUtf8().constData(), PrefsPath().toUtf8().constData()), 0);
        game.Move();
        ASSERT_TRUE(WaitUntilWritten(db));
      }
      inPlay = game.Rows();
      if (!playing) {
        gPrefsDatabase.reset();
        ASSERT_TRUE(KilledInACommit(PrefsPath()));
        ASSERT_TRUE(Open().IsOpen());
      }
    }
    EXPECT_FALSE(QFileInfo::exists(PrefsPath() + "-journal"));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Favorites WHERE GameName LIKE 'Half%'"), QStringList{"0"});
    EXPECT_EQ(Rows("SELECT GameName FROM Favorites"), QStringList{"Yukon"});
    EXPECT_EQ(Rows("SELECT Total FROM Stats WHERE GameName = 'Spider'"), QStringList{"7"});
    EXPECT_EQ(Rows(kInPlayRows), inPlay);
    EXPECT_TRUE(QDir(mDir.path())
                    .entryList({"*.empty", "*.*-database", "*.folder", "*.damaged", "*.link"},
                               QDir::System | QDir::AllEntries)
                    .isEmpty());
    EXPECT_TRUE(mMessages.isEmpty()) << mMessages.join(" / ").toStdString();
    if (HasFailure()) return;
  }
}

// A table another program dropped (a database browser "resetting" it), or a copy put
// back without one, is made again, empty, and what the program writes after it lands.
TEST_F(FileFaultTest, ATableAnotherProgramDroppedIsMadeAgainAndTakesWhatComesAfter) {
  struct Case {
    const char* name;
    std::function<void()> drop;
    std::function<void(PrefsDatabaseClass&)> after;
    const char* query;
    QStringList rows;
  };
  auto withoutFavorites = [this] {
    const QString copy = mDir.filePath("copy");
    ASSERT_TRUE(WriteFile(copy, BytesOf(PrefsPath())));
    Sql("DROP TABLE Favorites", copy);
    ASSERT_EQ(::rename(copy.toUtf8().constData(), PrefsPath().toUtf8().constData()), 0);
  };
  const std::vector<Case> cases = {
      {"Stats dropped, then a loss counted", [this] { Sql("DROP TABLE Stats"); },
       [](PrefsDatabaseClass& db) { db.UpdateStats("Canfield", CountAGame); },
       "SELECT GameName, Total FROM Stats", {"Canfield|1"}},
      {"SaveGame dropped, then the game in play counted lost", [this] { Sql("DROP TABLE SaveGame"); },
       [](PrefsDatabaseClass& db) {
         PrefsDatabaseClass::WritesTogether together(&db);
         db.UpdateStats("Klondike", CountAGame);
         db.ClearSaveGame("Klondike");
       },
       "SELECT COUNT(*) FROM GameInPlay", {"0"}},
      {"Prefs dropped, then a setting", [this] { Sql("DROP TABLE Prefs"); },
       [](PrefsDatabaseClass& db) { db.SetPref("SaveGames", 1); },
       "SELECT PrefName, PrefValue FROM Prefs", {"SaveGames|1"}},
      {"a copy without Favorites put back, then a favourite", withoutFavorites,
       [](PrefsDatabaseClass& db) { db.AddFavorite("Yukon"); }, "SELECT GameName FROM Favorites", {"Yukon"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAgain();
    {
      PrefsDatabaseClass& db = Open();
      PlayedGame game(db);
      game.Deal();
      for (int i = 0; i < 3; ++i) game.Move();
      ASSERT_TRUE(WaitUntilWritten(db));
      c.drop();
      c.after(db);
      ASSERT_TRUE(WaitUntilWritten(db));
      EXPECT_EQ(Rows(c.query), c.rows);
      EXPECT_TRUE(Errors().isEmpty()) << Errors().join(" / ").toStdString();
      gPrefsDatabase.reset();
    }
    EXPECT_EQ(Rows(c.query), c.rows);
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join(" / ").toStdString();
    PrefsDatabaseClass& again = Open();
    ASSERT_TRUE(again.IsOpen());
    EXPECT_EQ(again.State(), PrefsDatabaseClass::OpenState::Opened);
    // A game counted lost never comes back.
    PrefsDatabaseClass::InPlayCopy copy;
    EXPECT_EQ(again.ReadGameInPlay(copy), QByteArray(c.name).startsWith("SaveGame") ? false : true);
    gPrefsDatabase.reset();
    if (HasFailure()) return;
  }
}

// A file put back older just after a game ended or a new one was dealt never brings the
// game it held back: the file holds what the table plays, none included.
TEST_F(FileFaultTest, AnOlderCopyPutBackAfterTheGameEndedDoesNotBringItBack) {
  for (const bool dealtAgain : {false, true}) {
    // With no move after it, the file is looked at all the same: a kill a few seconds
    // later finds the game gone.
    for (const bool writeAfter : {true, false}) {
      SCOPED_TRACE(dealtAgain ? "a new deal" : "a game ended");
      SCOPED_TRACE(writeAfter ? "a write after it" : "nothing written after it");
      StartAgain();
      PrefsDatabaseClass& db = Open();
      PlayedGame game(db);
      game.Deal();
      for (int i = 0; i < 3; ++i) game.Move();
      ASSERT_TRUE(WaitUntilWritten(db));
      const QByteArray older = BytesOf(PrefsPath());
      if (dealtAgain) {
        PlayedGame next(db);
        next.Deal();
        next.Move();
        ASSERT_TRUE(WaitUntilWritten(db));
      } else {
        // Won or counted lost: its count and the end of its copy go together.
        db.ClearSaveGame("Klondike");
        ASSERT_TRUE(WaitUntilWritten(db));
      }
      const QString back = mDir.filePath("older");
      ASSERT_TRUE(WriteFile(back, older));
      ASSERT_EQ(::rename(back.toUtf8().constData(), PrefsPath().toUtf8().constData()), 0);
      const QStringList expected = dealtAgain ? QStringList({"0|position 1", "1|move 1"}) : QStringList();
      if (writeAfter) {
        db.SetPref("After", 1);
        ASSERT_TRUE(WaitUntilWritten(db));
      } else {
        QElapsedTimer clock;
        clock.start();
        while (Rows(kInPlayRows) != expected && clock.elapsed() < 20000) Deliver(50);
      }
      EXPECT_EQ(Rows(kInPlayRows), expected);
      gPrefsDatabase.reset();
      EXPECT_EQ(Rows(kInPlayRows), expected);
      EXPECT_EQ(Rows("SELECT PrefValue FROM Prefs WHERE PrefName = 'After'"),
                writeAfter ? QStringList{"1"} : QStringList());
    }
  }
}

// A saved game this run resumed and then won, put back by an older copy of the file,
// never comes back: the next start does not offer it. One only read, never taken up,
// stays the player's.
TEST_F(FileFaultTest, ASavedGameTakenUpNeverComesBackFromAnOlderCopy) {
  {
    PrefsDatabaseClass& db = Open();
    db.SetSaveGame("Forty Thieves", "one move from the win", 42, false);
    db.SetSaveGame("Klondike", "a game for later", 7, false);
    gPrefsDatabase.reset();
  }
  const QByteArray older = BytesOf(PrefsPath());
  PrefsDatabaseClass& db = Open();
  QByteArray block;
  QDateTime savedAt;
  qint32 number = 0;
  bool winnable = false;
  ASSERT_TRUE(db.GetSaveGame("Klondike", block, savedAt, number, winnable, PrefsDatabaseClass::AfterRead::Leave));
  ASSERT_TRUE(db.GetSaveGame("Forty Thieves", block, savedAt, number, winnable, PrefsDatabaseClass::AfterRead::Leave));
  // Won: its count and its end.
  db.UpdateStats("Forty Thieves", CountAGame);
  db.ClearSaveGame("Forty Thieves");
  ASSERT_TRUE(WaitUntilWritten(db));
  const QString back = mDir.filePath("older");
  ASSERT_TRUE(WriteFile(back, older));
  ASSERT_EQ(::rename(back.toUtf8().constData(), PrefsPath().toUtf8().constData()), 0);
  // No move after it: the file is looked at all the same.
  QElapsedTimer clock;
  clock.start();
  const QStringList kept{"Klondike"};
  while (Rows("SELECT GameName FROM SaveGame") != kept && clock.elapsed() < 20000) Deliver(50);
  EXPECT_EQ(Rows("SELECT GameName FROM SaveGame"), kept);
  // Saved again by the player, it stays.
  db.SetSaveGame("Forty Thieves", "played on", 42, false);
  ASSERT_TRUE(WaitUntilWritten(db));
  gPrefsDatabase.reset();
  EXPECT_EQ(Rows("SELECT CAST(GameData AS TEXT) FROM SaveGame WHERE GameName = 'Forty Thieves'").size(), 1);
}

// The writer's own look at a file another program changed asks nothing of the player: a
// file held meanwhile tells nobody, and the end does not wait for it.
TEST_F(FileFaultTest, ALookAtAChangedFileThatIsHeldTellsNobody) {
  {
    PrefsDatabaseClass& db = Open();
    db.SetPref("CardBack", 2);
    ASSERT_TRUE(WaitUntilWritten(db));
    Sql("UPDATE Prefs SET PrefValue = 3 WHERE PrefName = 'CardBack'");
    Holder holder(PrefsPath());
    // Past the time a change waits before it is told, the look refused all along.
    Deliver(3500);
    EXPECT_TRUE(db.AllWritten());
    gPrefsDatabase.reset();
  }
  EXPECT_TRUE(mMessages.isEmpty()) << mMessages.join(" / ").toStdString();
  EXPECT_EQ(Rows("SELECT PrefValue FROM Prefs WHERE PrefName = 'CardBack'"), QStringList{"3"});
}

// The close looks at the path once more: what came there since the last write is moved
// aside, and a reader that only holds the file asks for nothing when nothing waits.
TEST_F(FileFaultTest, TheCloseLooksAtThePathOnceMore) {
  {
    PrefsDatabaseClass& db = Open();
    db.SetPref("CardBack", 2);
    ASSERT_TRUE(WaitUntilWritten(db));
    QFile noise(mDir.filePath("noise"));
    ASSERT_TRUE(noise.open(QIODevice::WriteOnly));
    noise.write(QByteArray(8192, '\x33'));
    noise.close();
    ASSERT_EQ(::rename(noise.fileName().toUtf8().constData(), PrefsPath().toUtf8().constData()), 0);
  }
  gPrefsDatabase.reset();
  EXPECT_EQ(Rows("SELECT PrefValue FROM Prefs WHERE PrefName = 'CardBack'"), QStringList{"2"});
  EXPECT_EQ(FileHash(PrefsPath() + ".not-a-database"), QCryptographicHash::hash(QByteArray(8192, '\x33'),
                                                                               QCryptographicHash::Sha256));
  // Nobody saw it go aside: the next start tells it.
  mMessages.clear();
  {
    PrefsDatabaseClass& db = Open();
    EXPECT_EQ(db.GetPref("CardBack").toInt(), 2);
    ASSERT_TRUE(WaitUntilWritten(db));
    EXPECT_EQ(mMessages, QStringList{"moved aside: not a database to " + PrefsPath() + ".not-a-database"});
    mMessages.clear();
    // A database browser's open read.
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open(PrefsPath().toUtf8().constData(), &reader), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT COUNT(*) FROM Prefs", nullptr, nullptr, nullptr), SQLITE_OK);
    gPrefsDatabase.reset();
    sqlite3_exec(reader, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(reader);
  }
  EXPECT_TRUE(mMessages.isEmpty()) << mMessages.join(" / ").toStdString();
}

// A reader's open transaction (a database browser) lets no commit through: each try that
// cannot get the file writes nothing and syncs nothing.
TEST_F(FileFaultTest, ATryThatCannotGetTheFileCostsTheDiskNothing) {
  PrefsDatabaseClass& db = Open();
  PlayedGame game(db);
  game.Deal();
  ASSERT_TRUE(WaitUntilWritten(db));
  sqlite3* reader = nullptr;
  ASSERT_EQ(sqlite3_open(PrefsPath().toUtf8().constData(), &reader), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT COUNT(*) FROM Prefs", nullptr, nullptr, nullptr), SQLITE_OK);
  faultyfile::Count();
  for (int i = 0; i < 3; ++i) {
    game.Move();
    Deliver(400);
  }
  EXPECT_EQ(faultyfile::Calls(), 0);
  sqlite3_exec(reader, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(reader);
  ASSERT_TRUE(WaitUntilWritten(db));
  EXPECT_GT(faultyfile::Calls(), 0);
  EXPECT_EQ(Rows(kInPlayRows), game.Rows());
}

// An older file of another deal of the same game put back: the next step, which builds on
// the records this deal wrote, is left out of it, and the deal written whole instead. No
// commit ever leaves the records of two deals in the file.
TEST_F(FileFaultTest, AnOlderFileOfAnotherDealPutBackNeverMixesTwoDeals) {
  std::mutex mutex;
  QStringList mixed;
  const QString path = PrefsPath();
  SqlConnection::SetAfterCommitForTesting([&] {
    sqlite3* file = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &file, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
      sqlite3_close(file);
      return;
    }
    sqlite3_stmt* s = nullptr;
    QStringList deals;
    if (sqlite3_prepare_v2(file,
                           "SELECT (SELECT GameNumber FROM GameInPlay WHERE Record = 0), CAST(GameData AS TEXT) "
                           "FROM GameInPlay WHERE Record > 0",
                           -1, &s, nullptr) == SQLITE_OK) {
      while (sqlite3_step(s) == SQLITE_ROW) {
        const int deal = sqlite3_column_int(s, 0);
        const QString record = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)));
        if ((deal == 11) != record.startsWith("move ")) deals << QString::number(deal) + ": " + record;
      }
    }
    sqlite3_finalize(s);
    sqlite3_close(file);
    std::lock_guard lock(mutex);
    mixed << deals;
  });
  PrefsDatabaseClass& db = Open();
  {
    PlayedGame first(db, 11);
    first.Deal();
    for (int i = 0; i < 3; ++i) first.Move();
  }
  ASSERT_TRUE(WaitUntilWritten(db));
  const QByteArray older = BytesOf(path);
  PlayedGame second(db, 12);
  second.Deal();
  for (int i = 0; i < 3; ++i) second.Move();
  ASSERT_TRUE(WaitUntilWritten(db));
  ASSERT_TRUE(WriteBack(path, older));
  second.Move();
  ASSERT_TRUE(WaitUntilWritten(db));
  second.Move();
  ASSERT_TRUE(WaitUntilWritten(db));
  SqlConnection::SetAfterCommitForTesting({});
  EXPECT_EQ(Rows(kInPlayRows), second.Rows());
  std::lock_guard lock(mutex);
  EXPECT_TRUE(mixed.isEmpty()) << mixed.join(" / ").toStdString();
}

// A change that makes SQLite end the whole transaction (its own ROLLBACK) is told as
// wrong, and every other change of the transaction is still written.
TEST_F(FileFaultTest, AChangeThatEndsTheWholeTransactionLeavesTheOthersWritten) {
  const QString path = PrefsPath();
  sqlite3* outside = nullptr;
  ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &outside), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(outside, "CREATE TABLE T (X UNIQUE); INSERT INTO T VALUES (0)", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(outside);
  QStringList wrong;
  FileWriter::Events events;
  events.wrong = [&wrong](int, const QString& message) { wrong << message; };
  FileWriter writer(path, FileChangeCounter(path), [](SqlConnection&) { return true; }, {}, events);
  auto insert = [](const char* sql) { return FileWriter::Batch{{[sql](SqlConnection& db) { db.Execute(sql); }}}; };
  {
    // Put while another program holds the file, so that the three go in one transaction.
    Holder holder(path);
    writer.Put(insert("INSERT INTO T VALUES (1)"));
    writer.Put(insert("INSERT OR ROLLBACK INTO T VALUES (0)"));
    writer.Put(insert("INSERT INTO T VALUES (2)"));
    QThread::msleep(300);
  }
  ASSERT_TRUE(writer.Drain(5000));
  EXPECT_EQ(writer.Written(), 3u);
  EXPECT_EQ(wrong.size(), 1) << wrong.join(" / ").toStdString();
  EXPECT_EQ(Rows("SELECT X FROM T ORDER BY X"), QStringList({"0", "1", "2"}));
}

// A file made again counts only once its folder's sync worked: until then a power cut may
// take the new file with everything in it, and what was written to it still waits.
TEST_F(FileFaultTest, AFileMadeAgainCountsOnlyOnceItsFolderIsSynced) {
  std::atomic<bool> syncs{false};
  FilePlace::SetAfterFolderSyncForTesting([&syncs](const QString&) { return syncs.load(); });
  PrefsDatabaseClass& db = Open();
  PlayedGame game(db);
  game.Deal();
  game.Move();
  ASSERT_TRUE(WaitUntilWritten(db));
  RemoveFile(PrefsPath());
  game.Move();
  game.Move();
  EXPECT_FALSE(WaitUntilWritten(db, 1500));
  EXPECT_TRUE(QFileInfo::exists(PrefsPath()));  // made, but not yet for good
  syncs = true;
  ASSERT_TRUE(WaitUntilWritten(db));
  EXPECT_EQ(Rows(kInPlayRows), game.Rows());
  EXPECT_TRUE(Errors().isEmpty()) << Errors().join(" / ").toStdString();
}

// A folder removed while a remake in it waited for its sync: nothing is left to make
// last, and the folder and the file are made again.
TEST_F(FileFaultTest, AFolderRemovedWhileItsSyncWaitedIsMadeAgain) {
  std::atomic<bool> syncs{false};
  FilePlace::SetAfterFolderSyncForTesting([&syncs](const QString&) { return syncs.load(); });
  const QString folder = mDir.filePath("config");
  ASSERT_TRUE(QDir().mkpath(folder));
  FolderItem::SetPreferencesFolderOverride(folder);
  const QString path = folder + "/" + PrefsDatabaseClass::kFileName;
  {
    PrefsDatabaseClass& db = Open();
    PlayedGame game(db);
    game.Deal();
    ASSERT_TRUE(WaitUntilWritten(db));
    RemoveFile(path);
    game.Move();
    EXPECT_FALSE(WaitUntilWritten(db, 1000));
    ASSERT_TRUE(QDir(folder).removeRecursively());
    syncs = true;
    game.Move();
    ASSERT_TRUE(WaitUntilWritten(db));
    gPrefsDatabase.reset();
    sqlite3* file = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &file, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(file, "SELECT COUNT(*) FROM GameInPlay", -1, &s, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(s, 0), 3);  // the position and both moves
    sqlite3_finalize(s);
    sqlite3_close(file);
  }
  FolderItem::SetPreferencesFolderOverride(mDir.path());
  EXPECT_TRUE(Errors().isEmpty()) << Errors().join(" / ").toStdString();
}

// Following the file costs the same descriptors however often it is replaced, and no
// file replaced stays held open.
TEST_F(FileFaultTest, AFileReplacedAgainAndAgainCostsNoDescriptorMore) {
  auto descriptors = [] { return QDir("/proc/self/fd").entryList(QDir::Files | QDir::System).size(); };
  auto heldDeleted = [] {
    int held = 0;
    for (const QFileInfo& fd : QDir("/proc/self/fd").entryInfoList(QDir::Files | QDir::System))
      if (fd.symLinkTarget().endsWith(" (deleted)")) ++held;
    return held;
  };
  PrefsDatabaseClass& db = Open();
  PlayedGame game(db);
  game.Deal();
  game.Move();
  ASSERT_TRUE(WaitUntilWritten(db));
  const int before = descriptors();
  const QString copy = mDir.filePath("copy");
  for (int i = 0; i < 200; ++i) {
    ASSERT_TRUE(QFile::copy(PrefsPath(), copy));
    ASSERT_EQ(::rename(copy.toUtf8().constData(), PrefsPath().toUtf8().constData()), 0);
    game.Move();
    ASSERT_TRUE(WaitUntilWritten(db));
  }
  EXPECT_LE(descriptors(), before + 5);
  EXPECT_EQ(heldDeleted(), 0);
  EXPECT_EQ(Rows(kInPlayRows), game.Rows());
}

// The start never refuses a file this program wrote.
TEST_F(FileFaultTest, TheStartTakesWhatARunOfTheProgramLeft) {
  {
    PrefsDatabaseClass& db = Open();
    StatClass spider;
    spider.mTotal = 7;
    db.SetStats("Spider", spider);
    PlayedGame game(db);
    game.Deal();
    game.Move();
  }
  gPrefsDatabase.reset();
  // A remake whose move in a power cut cut short: beside the path, nothing at it.
  ASSERT_EQ(::rename(PrefsPath().toUtf8().constData(), (PrefsPath() + "-new").toUtf8().constData()), 0);
  {
    PrefsDatabaseClass& db = Open();
    ASSERT_TRUE(db.IsOpen());
    EXPECT_EQ(db.GetStats("Spider").mTotal, 7);
    EXPECT_FALSE(QFileInfo::exists(PrefsPath() + "-new"));
  }
  gPrefsDatabase.reset();
  // Only the game in play written into it: the rest of its tables are made again.
  for (const QString& table : Rows("SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'GameInPlay'"))
    Sql("DROP TABLE " + table);
  ASSERT_EQ(Rows("SELECT name FROM sqlite_master WHERE type = 'table'"), QStringList{"GameInPlay"});
  PrefsDatabaseClass& db = Open();
  ASSERT_TRUE(db.IsOpen());
  EXPECT_TRUE(mMessages.isEmpty()) << mMessages.join(" / ").toStdString();
  PrefsDatabaseClass::InPlayCopy copy;
  EXPECT_TRUE(db.ReadGameInPlay(copy));
  db.SetPref("CardBack", 3);
  db.AddFavorite("Yukon");
  ASSERT_TRUE(WaitUntilWritten(db));
  EXPECT_EQ(Rows("SELECT PrefValue FROM Prefs WHERE PrefName = 'CardBack'"), QStringList{"3"});
  EXPECT_TRUE(Errors().isEmpty()) << Errors().join(" / ").toStdString();
}

// Once the writer counts a change written, a power cut leaves it in the file: the journal's
// removal that makes the commit has outlived it too.
TEST_F(FileFaultTest, EveryCommitOutlivesAPowerCutOnceItIsWritten) {
  PrefsDatabaseClass& db = Open();
  PlayedGame game(db);
  game.Deal();
  ASSERT_TRUE(WaitUntilWritten(db));
  faultyfile::Follow(mDir.path().toUtf8().constData());
  FilePlace::SetAfterFolderSyncForTesting([](const QString& folder) {
    faultyfile::FolderSynced(folder.toUtf8());
    return true;
  });
  for (int round = 1; round <= 4; ++round) {
    SCOPED_TRACE(round);
    // Round 2: each journal's removal done, its folder's sync failed; only a later sync of
    // the folder makes the commit outlive a power cut.
    if (round == 2) faultyfile::Set(Fault::GoneButFailed);
    game.Move();
    db.SetPref("Round", round);
    if (round == 3) db.UpdateStats("Klondike", CountAGame);
    ASSERT_TRUE(WaitUntilWritten(db));
    faultyfile::Count();
    QTemporaryDir cut;
    ASSERT_TRUE(faultyfile::PowerCutInto(cut.path().toUtf8().constData()));
    sqlite3* file = nullptr;
    ASSERT_EQ(sqlite3_open(cut.filePath(PrefsDatabaseClass::kFileName).toUtf8().constData(), &file), SQLITE_OK);
    auto value = [file](const char* sql) {
      sqlite3_stmt* s = nullptr;
      QStringList rows;
      if (sqlite3_prepare_v2(file, sql, -1, &s, nullptr) == SQLITE_OK)
        while (sqlite3_step(s) == SQLITE_ROW)
          rows << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))) + "|" +
                      QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)));
      sqlite3_finalize(s);
      return rows;
    };
    EXPECT_EQ(value("SELECT PrefName, PrefValue FROM Prefs WHERE PrefName = 'Round'"),
              QStringList{"Round|" + QString::number(round)});
    EXPECT_EQ(value(kInPlayRows), game.Rows());
    EXPECT_EQ(value("SELECT GameName, Total FROM Stats"), round >= 3 ? QStringList{"Klondike|1"} : QStringList{});
    sqlite3_close(file);
  }
  // The stop's own last commit too.
  db.SetSaveGame("Klondike", "at the stop", 11, false);
  gPrefsDatabase.reset();
  QTemporaryDir cut;
  ASSERT_TRUE(faultyfile::PowerCutInto(cut.path().toUtf8().constData()));
  sqlite3* file = nullptr;
  ASSERT_EQ(sqlite3_open(cut.filePath(PrefsDatabaseClass::kFileName).toUtf8().constData(), &file), SQLITE_OK);
  sqlite3_stmt* s = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(file, "SELECT GameNumber FROM SaveGame WHERE GameName = 'Klondike'", -1, &s, nullptr),
            SQLITE_OK);
  EXPECT_EQ(sqlite3_step(s), SQLITE_ROW);
  sqlite3_finalize(s);
  sqlite3_close(file);
}

// The writer tells another program's commit from its own by the file's change counter: a
// commit of its own that wrote no page is no other program's.
TEST_F(FileFaultTest, ACommitThatWritesNoPageIsNotTakenForAnotherProgramsChange) {
  const QString path = PrefsPath();
  sqlite3* outside = nullptr;
  ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &outside), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(outside, "CREATE TABLE T (X)", nullptr, nullptr, nullptr), SQLITE_OK);
  int copies = 0;
  FileWriter::Events events;
  events.changedOutside = [&copies](std::unique_ptr<SqlConnection>, uint64_t) { ++copies; };
  FileWriter writer(path, FileChangeCounter(path), [](SqlConnection&) { return true; }, {}, events);
  auto put = [&writer](const char* sql) {
    writer.Put({{[sql](SqlConnection& db) { db.Execute(sql); }}});
    writer.Finish();
  };
  for (const char* sql : {"DELETE FROM T", "CREATE TABLE IF NOT EXISTS T (X)", "INSERT INTO T VALUES (1)",
                          "DELETE FROM T WHERE X = 2"}) {
    SCOPED_TRACE(sql);
    put(sql);
    EXPECT_EQ(copies, 0);
    EXPECT_EQ(writer.CounterAfterLastWrite(), std::optional<quint32>(FileChangeCounter(path)));
  }
  ASSERT_EQ(sqlite3_exec(outside, "INSERT INTO T VALUES (3)", nullptr, nullptr, nullptr), SQLITE_OK);
  put("DELETE FROM T WHERE X = 2");
  EXPECT_EQ(copies, 1);
  sqlite3_close(outside);
}

// A file another program turned to WAL counts its commits in the WAL's index, not in the
// header: the writer's own commits are still its own, and another program's are seen.
TEST_F(FileFaultTest, InAFileAnotherProgramTurnedToWALEachCommitIsToldForWhoseItIs) {
  const QString path = PrefsPath();
  sqlite3* outside = nullptr;
  ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &outside), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(outside, "PRAGMA journal_mode = WAL; CREATE TABLE T (X)", nullptr, nullptr, nullptr),
            SQLITE_OK);
  SqlConnection reader;
  ASSERT_TRUE(reader.Connect(path));
  int copies = 0;
  FileWriter::Events events;
  events.changedOutside = [&copies](std::unique_ptr<SqlConnection>, uint64_t) { ++copies; };
  FileWriter writer(path, reader.ChangeCounter(), [](SqlConnection&) { return true; }, {}, events);
  for (int i = 0; i < 10; ++i) {
    writer.Put({{[i](SqlConnection& db) { db.Execute(("INSERT INTO T VALUES (" + std::to_string(i) + ")").c_str()); }}});
    writer.Finish();
    ASSERT_EQ(writer.Written(), uint64_t(i + 1));
    EXPECT_EQ(writer.CounterAfterLastWrite(), std::optional<quint32>(reader.ChangeCounter()));
  }
  EXPECT_EQ(copies, 0);
  const quint32 before = reader.ChangeCounter();
  ASSERT_EQ(sqlite3_exec(outside, "INSERT INTO T VALUES (99)", nullptr, nullptr, nullptr), SQLITE_OK);
  // Seen at once by a reader, before the writer writes again.
  EXPECT_NE(reader.ChangeCounter(), before);
  writer.Put({{[](SqlConnection& db) { db.Execute("INSERT INTO T VALUES (100)"); }}});
  writer.Finish();
  EXPECT_EQ(copies, 1);
  sqlite3_close(outside);
}

// The program reads another program's change in a WAL file without writing anything itself.
TEST_F(FileFaultTest, AnotherProgramsChangeInAWALFileIsReadAtOnce) {
  PrefsDatabaseClass& db = Open();
  db.SetPref("CardBack", 1);
  ASSERT_TRUE(WaitUntilWritten(db));
  sqlite3* outside = nullptr;
  ASSERT_EQ(sqlite3_open(PrefsPath().toUtf8().constData(), &outside), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(outside, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr), SQLITE_OK);
  PlayedGame game(db);
  game.Deal();
  for (int i = 0; i < 5; ++i) game.Move();
  ASSERT_TRUE(WaitUntilWritten(db));
  EXPECT_EQ(db.GetPref("CardBack").toInt(), 1);
  ASSERT_EQ(sqlite3_exec(outside, "UPDATE Prefs SET PrefValue = 4 WHERE PrefName = 'CardBack'", nullptr, nullptr,
                         nullptr),
            SQLITE_OK);
  EXPECT_EQ(db.GetPref("CardBack").toInt(), 4);
  game.Move();
  ASSERT_TRUE(WaitUntilWritten(db));
  sqlite3_close(outside);
  EXPECT_EQ(Rows(kInPlayRows), game.Rows());
  EXPECT_TRUE(Errors().isEmpty()) << Errors().join(" / ").toStdString();
}

}  // namespace
