#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <climits>

#include <sqlite3.h>

#include "storage/FilePlace.h"
#include "tests/storage/FaultyFile.h"
#include "tests/storage/StorageTestSupport.h"
#include "tests/support/SmallDisk.h"

// The journal the program leaves at the path, killed in the middle of a commit, is always
// rolled back as SQLite's own rollback would, whatever the transaction's size and however
// the disk reads it; a disk that fails now and then is read again.
namespace {

using faultyfile::Fault;

const QByteArray kSaved = "saved game after 6 draws";

class OwnJournalTest : public FaultyStorageTest {
 protected:
  // The player's file: settings, a statistics record, a favourite and a saved game.
  void MakeThePlayersFile(const QByteArray& saved = kSaved) {
    PrefsDatabaseClass& db = Open();
    db.SetPref("CardBack", 2);
    db.SetPref("ShowQuickStart", 0);
    StatClass canfield;
    canfield.mTotal = 5;
    canfield.mWins = 2;
    db.SetStats("Canfield", canfield);
    db.AddFavorite("Yukon");
    db.SetSaveGame("Klondike", saved, 11, false);
    ASSERT_TRUE(WaitUntilWritten(db));
    gPrefsDatabase.reset();
  }
  QStringList ThePlayersRows() {
    return Rows("SELECT PrefName || '=' || PrefValue FROM Prefs WHERE PrefName IN ('CardBack', 'ShowQuickStart') "
                "UNION ALL SELECT GameName || ' ' || Total || '/' || Wins FROM Stats "
                "UNION ALL SELECT 'favourite ' || GameName FROM Favorites");
  }
  static QByteArray Offered(PrefsDatabaseClass& db) {
    QByteArray block;
    QDateTime savedAt;
    qint32 number = 0;
    bool winnable = false;
    if (!db.GetSaveGame("Klondike", block, savedAt, number, winnable, PrefsDatabaseClass::AfterRead::Leave))
      return "<none>";
    return block;
  }
  QStringList Beside() const {
    QStringList names = QDir(mDir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    names.removeAll(PrefsDatabaseClass::kFileName);
    return names;
  }
  // What is beside the file but a journal whose header never began (no journal to SQLite).
  QStringList BesideButAnUnbegunJournal() const {
    QStringList names = Beside();
    if (!JournalBegun()) names.removeAll(PrefsDatabaseClass::kFileName + "-journal");
    return names;
  }
  void ClearBeside() {
    for (const QString& name : Beside()) QFile::remove(mDir.filePath(name));
  }
  bool JournalBegun() const {
    return BytesOf(PrefsPath() + "-journal").left(1) == QByteArray(1, '\xd9');
  }
  // The file as it was, and body killed at its changing call at.
  void KillAt(const QByteArray& sound, const std::function<void()>& body, int at) {
    ClearBeside();
    ASSERT_TRUE(WriteFile(PrefsPath(), sound));
    ChildProcess child([&]() -> QString {
      faultyfile::Set(Fault::Exit, at, 1);
      body();
      return QString();
    });
    child.Wait();
  }
  // The file and its journal as a kill inside one of body's commits leaves them, the
  // commit's pages already in the file: the latest such kill. False when none is.
  bool LeaveAHotJournal(const std::function<void()>& body) {
    const QByteArray sound = BytesOf(PrefsPath());
    const int calls = CallsFaultCouldFail(Fault::Exit, body);
    for (int at = calls - 1; at >= 0; --at) {
      KillAt(sound, body, at);
      if (JournalBegun() && BytesOf(PrefsPath()) != sound) return true;
    }
    return false;
  }
  // A start, told of everything, and its stop: the saved game it offers.
  QByteArray StartAndStop() {
    mMessages.clear();
    mExplanations.clear();
    PrefsDatabaseClass& db = Open();
    const QByteArray offered = db.IsOpen() ? Offered(db) : QByteArray("<not open>");
    Deliver();
    gPrefsDatabase.reset();
    return offered;
  }
  // A run that saves the game again, then ends.
  std::function<void()> SavesAgain(const QByteArray& game) {
    return [this, game] {
      PrefsDatabaseClass& db = Open();
      db.SetSaveGame("Klondike", game, 11, false);
      WaitUntilWritten(db);
      gPrefsDatabase.reset();
    };
  }
  static QByteArray ALongGame(char seed) {
    // About 3 MB once stored: more than SQLite's page cache holds.
    QByteArray game(2'400'000, '\0');
    for (qsizetype i = 0; i < game.size(); ++i) game[i] = char((i * 131 + seed) % 251);
    return game;
  }
};

bool AnyStartsWith(const QStringList& list, const QString& head) {
  return std::any_of(list.begin(), list.end(), [&](const QString& s) { return s.startsWith(head); });
}

// A long game's saved game written again at the same length changes more pages than the
// cache holds, and no page but its own: killed anywhere in its commit, the next start
// rolls the journal back and offers the old game or the new one byte for byte, with
// nothing set aside.
TEST_F(OwnJournalTest, ALongSavedGameRewrittenInPlaceAndKilledAnywhereComesBackWhole) {
  const QByteArray before = ALongGame(1), after = ALongGame(2);
  MakeThePlayersFile(before);
  const QStringList rows = ThePlayersRows();
  const QByteArray sound = BytesOf(PrefsPath());
  const auto body = SavesAgain(after);
  const int calls = CallsFaultCouldFail(Fault::Exit, body);
  ASSERT_GT(calls, 100);
  int hot = 0;
  for (int k = 1; k <= 24; ++k) {
    const int at = calls * k / 25;
    SCOPED_TRACE("killed at change " + std::to_string(at) + " of " + std::to_string(calls));
    KillAt(sound, body, at);
    if (JournalBegun()) ++hot;
    const QByteArray offered = StartAndStop();
    EXPECT_TRUE(offered == before || offered == after) << offered.left(40).toHex().toStdString();
    EXPECT_EQ(mMessages, QStringList());
    EXPECT_EQ(BesideButAnUnbegunJournal(), QStringList());
    EXPECT_EQ(ThePlayersRows(), rows);
    EXPECT_EQ(Rows("PRAGMA integrity_check"), QStringList{"ok"});
    if (HasFailure()) return;
  }
  EXPECT_GT(hot, 0);
}

// A journal read as SQLite reads it: a first header whose count is 0 ends its records,
// which are then none. One that leaves the file's size as it is changes nothing, and is
// the file's; one that would cut the file to another size is not.
TEST_F(OwnJournalTest, AJournalWhoseHeaderCountsNoRecordsIsReadAsSQLiteReadsIt) {
  MakeThePlayersFile();
  const QStringList rows = ThePlayersRows();
  const QByteArray sound = BytesOf(PrefsPath());
  const quint32 pages = quint32(sound.size() / 4096);
  auto journal = [](quint32 originalPages) {
    QByteArray j(512, '\0');
    j.replace(0, 8, QByteArray::fromHex("d9d505f920a163d7"));
    auto put = [&j](int at, quint32 v) {
      for (int i = 0; i < 4; ++i) j[at + i] = char(v >> (24 - 8 * i));
    };
    put(8, 0);            // records
    put(12, 0x1234567);   // nonce
    put(16, originalPages);
    put(20, 512);         // sector
    put(24, 4096);        // page size
    // What follows a count of 0 was never synced: a record SQLite would not read.
    j += QByteArray(4096 + 8, 'r');
    return j;
  };
  struct Case {
    const char* name;
    quint32 originalPages;
    QStringList beside;
  };
  for (const Case& c : {Case{"the file's size", pages, {}},
                        Case{"another size", pages / 2, {PrefsDatabaseClass::kFileName + ".left-journal"}}}) {
    SCOPED_TRACE(c.name);
    ClearBeside();
    ASSERT_TRUE(WriteFile(PrefsPath(), sound));
    ASSERT_TRUE(WriteFile(PrefsPath() + "-journal", journal(c.originalPages)));
    EXPECT_EQ(StartAndStop(), kSaved);
    EXPECT_EQ(Beside(), c.beside);
    EXPECT_EQ(ThePlayersRows(), rows);
  }
}

// The program's own journal, left by a kill, read at the next start by a disk that fails:
// one failed read at each of the start's reads in turn is read again, the journal rolled
// back and the old game offered, nothing set aside; a journal the disk never reads stays
// beside its file, nothing moved, and the start says it is the disk.
TEST_F(OwnJournalTest, AJournalTheDiskFailsToReadIsTheDisksNeverAVerdict) {
  MakeThePlayersFile();
  const QStringList rows = ThePlayersRows();
  const QString filler(1500, QLatin1Char('x'));
  ASSERT_TRUE(LeaveAHotJournal([&] {
    PrefsDatabaseClass& db = Open();
    for (int i = 0; i < 12; ++i) db.SetPref(QStringLiteral("Filler%1").arg(i), filler);
    WaitUntilWritten(db);
    gPrefsDatabase.reset();
  }));
  const QByteArray file = BytesOf(PrefsPath()), journal = BytesOf(PrefsPath() + "-journal");
  auto putBack = [&] {
    ClearBeside();
    ASSERT_TRUE(WriteFile(PrefsPath(), file));
    ASSERT_TRUE(WriteFile(PrefsPath() + "-journal", journal));
  };
  auto fillers = [&] { return Rows("SELECT COUNT(*) FROM Prefs WHERE PrefName LIKE 'Filler%'"); };
  // The writer may have committed some of them before the transaction killed.
  const int reads = CallsFaultCouldFail(Fault::ReadError, [&] {
    putBack();
    StartAndStop();
  });
  const QStringList committed = fillers();
  ASSERT_NE(committed, QStringList{"12"});
  ASSERT_GT(reads, 10);
  for (int read = 0; read < reads; ++read) {
    SCOPED_TRACE("read " + std::to_string(read));
    putBack();
    faultyfile::Set(Fault::ReadError, read, 1);
    const QByteArray offered = StartAndStop();
    faultyfile::Count();
    EXPECT_EQ(offered, kSaved) << mExplanations.join(" / ").toStdString();
    EXPECT_EQ(Beside(), QStringList());
    EXPECT_FALSE(AnyStartsWith(mMessages, "moved aside")) << mMessages.join(" / ").toStdString();
    EXPECT_EQ(ThePlayersRows(), rows);
    EXPECT_EQ(fillers(), committed);
    if (HasFailure()) return;
  }

  putBack();
  faultyfile::Set(Fault::BadJournal);
  EXPECT_EQ(StartAndStop(), "<not open>");
  faultyfile::Count();
  EXPECT_EQ(BytesOf(PrefsPath()), file);
  EXPECT_EQ(BytesOf(PrefsPath() + "-journal"), journal);
  EXPECT_EQ(Beside(), QStringList{PrefsDatabaseClass::kFileName + "-journal"});
  ASSERT_FALSE(mExplanations.isEmpty());
  EXPECT_TRUE(mExplanations[0].startsWith("The disk reports an error reading the preferences file:"))
      << mExplanations[0].toStdString();
  // Once the disk reads it again, the next start rolls it back.
  EXPECT_EQ(StartAndStop(), kSaved);
  EXPECT_EQ(Beside(), QStringList());
}

// The program's own journal on a disk with less room left than the file: rolled back in
// place, as SQLite does, with no copy of the file; the start plays the old game.
TEST_F(OwnJournalTest, TheProgramsOwnJournalNeedsNoRoomBesideIt) {
  const QString small = mDir.filePath("small");
  const SmallDisk disk(small, "size=8m");
  if (!disk.Mounted()) GTEST_SKIP() << "no file system can be mounted here";
  FolderItem::SetPreferencesFolderOverride(small);
  const QString path = small + "/" + PrefsDatabaseClass::kFileName;
  const QByteArray before = ALongGame(1), after = ALongGame(2);
  MakeThePlayersFile(before);
  const QByteArray sound = BytesOf(path);
  const auto body = SavesAgain(after);
  const int calls = CallsFaultCouldFail(Fault::Exit, body);
  bool hot = false;
  // The last kill inside the commit whose pages are in the file.
  for (int at = calls - 1; at >= 0 && !hot; --at) {
    QFile::remove(path + "-journal");
    ASSERT_TRUE(WriteFile(path, sound));
    ChildProcess child([&]() -> QString {
      faultyfile::Set(Fault::Exit, at, 1);
      body();
      return QString();
    });
    child.Wait();
    hot = BytesOf(path + "-journal").left(1) == QByteArray(1, '\xd9') && BytesOf(path) != sound;
  }
  ASSERT_TRUE(hot);
  // Less room than the file is left.
  {
    QFile filler(small + "/filler");
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray chunk(4096, 'x');
    struct statvfs fs {};
    while (::statvfs(QFile::encodeName(small).constData(), &fs) == 0 &&
           qint64(fs.f_bavail) * qint64(fs.f_frsize) > QFileInfo(path).size() / 2 &&
           filler.write(chunk) == chunk.size() && filler.flush()) {
    }
  }
  mMessages.clear();
  mExplanations.clear();
  PrefsDatabaseClass& db = Open();
  EXPECT_TRUE(db.IsOpen()) << mExplanations.join(" / ").toStdString();
  if (db.IsOpen()) {
    EXPECT_EQ(Offered(db), before);
  }
  gPrefsDatabase.reset();
  EXPECT_FALSE(QFileInfo::exists(path + "-journal"));
  QStringList beside = QDir(small).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  beside.removeAll(PrefsDatabaseClass::kFileName);
  beside.removeAll("filler");
  EXPECT_EQ(beside, QStringList());
}

// SQLite's check of a sound file with one index page the disk never gives: its rows say
// the page could not be read, twice alike. That is the disk's word: nothing moves, and
// the start says it is the disk.
TEST_F(OwnJournalTest, ACheckThatCannotReadAnIndexPageCannotTellAndMovesNothing) {
  MakeThePlayersFile();
  const QByteArray sound = BytesOf(PrefsPath());
  const int page = PageOf(PrefsPath(), "Index_WinnableGames");
  ASSERT_GT(page, 1);
  faultyfile::Set(Fault::BadSector, page);
  EXPECT_EQ(StartAndStop(), "<not open>");
  faultyfile::Count();
  EXPECT_FALSE(AnyStartsWith(mMessages, "moved aside")) << mMessages.join(" / ").toStdString();
  ASSERT_FALSE(mExplanations.isEmpty());
  EXPECT_TRUE(mExplanations[0].startsWith("The disk reports an error reading the preferences file:"))
      << mExplanations[0].toStdString();
  EXPECT_EQ(BytesOf(PrefsPath()), sound);
  EXPECT_EQ(Beside(), QStringList());
}

// A disk that fails one read in twenty (a failing stick, a flaky cable): every read it
// fails is tried again, so each start plays, with everything, nothing beside the path.
TEST_F(OwnJournalTest, ADiskThatFailsNowAndThenLetsThePlayerPlay) {
  MakeThePlayersFile();
  const QStringList rows = ThePlayersRows();
  for (int start = 0; start < 10; ++start) {
    SCOPED_TRACE("start " + std::to_string(start));
    faultyfile::Set(Fault::NowAndThen, start);
    const QByteArray offered = StartAndStop();
    const int failed = faultyfile::CallsFailedBy(Fault::NowAndThen);
    faultyfile::Count();
    EXPECT_GT(failed, 20);
    EXPECT_EQ(offered, kSaved) << mExplanations.join(" / ").toStdString();
    EXPECT_EQ(Beside(), QStringList());
    EXPECT_EQ(ThePlayersRows(), rows);
    if (HasFailure()) return;
  }
}

// What a build left beside the path is removed at the start, its journal too when the
// build's file never reached the disk.
TEST_F(OwnJournalTest, ABuildsJournalWithoutItsFileIsRemovedAtTheStart) {
  MakeThePlayersFile();
  ASSERT_TRUE(WriteFile(PrefsPath() + "-new-journal", QByteArray(512, '\xd9')));
  ASSERT_TRUE(WriteFile(PrefsPath() + "-new-2-journal", QByteArray(512, '\xd9')));
  EXPECT_EQ(StartAndStop(), kSaved);
  EXPECT_EQ(Beside(), QStringList());
}

}  // namespace

// The program's reads of the file beside SQLite's (the rolled-back view, a journal's
// header) never drop a lock a connection of this process holds on it: the kernel drops
// every lock of a process on a file when any descriptor of it closes.
TEST_F(OwnJournalTest, AReadBesideAConnectionLeavesItsLockHeld) {
  MakeThePlayersFile();
  SqlConnection reader;
  ASSERT_TRUE(reader.ConnectToRead(PrefsPath()));
  ASSERT_TRUE(reader.Execute("BEGIN"));
  ASSERT_EQ(reader.Prepare("SELECT COUNT(*) FROM Prefs").Next(), SqlStatement::Step::Row);
  // Seen as another program sees the file, through a descriptor kept open to the end:
  // closing it would drop the lock too.
  const int probe = ::open(QFile::encodeName(PrefsPath()).constData(), O_RDWR);
  ASSERT_GE(probe, 0);
  auto locked = [probe] {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return ::fcntl(probe, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
  };
  ASSERT_TRUE(locked());
  {
    const DiskFile file(PrefsPath());
    char first = 0;
    EXPECT_EQ(file.Read(0, &first, 1), SQLITE_OK);
  }
  EXPECT_TRUE(locked());
  reader.Rollback();
  ::close(probe);
}
