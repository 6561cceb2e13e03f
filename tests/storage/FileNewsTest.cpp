#include <QElapsedTimer>

#include "tests/storage/FaultyFile.h"
#include "tests/storage/StorageTestSupport.h"

// What the storage tells of a file that refuses changes: each stretch of refusals once,
// after 2 s, a change of cause within it, and its end; and a closing that cannot write
// what waits asks, while the writer goes on trying.
namespace {

using faultyfile::Fault;
using Blocker = SqlConnection::Blocker;
using EndAnswer = PrefsFileListener::EndAnswer;

const char* const kSavedGame = "SELECT GameNumber FROM SaveGame WHERE GameName = 'Klondike'";

// What refuses the file: another program's lock, or a fault of the disk.
struct Cause {
  const char* name;
  Fault fault;  // None: another program holds the file
  QString told;
};

class FileNewsTest : public FaultyStorageTest {
 protected:
  // Lets what the writer tells be said until the news ends with what, or ms have gone;
  // the time it took.
  qint64 DeliverUntil(const QString& what, int ms) {
    QElapsedTimer clock;
    clock.start();
    while ((mNews.isEmpty() || mNews.last() != what) && clock.elapsed() < ms) Deliver(20);
    return clock.elapsed();
  }

  void Begin(const Cause& c) {
    if (c.fault == Fault::None)
      mHolder = std::make_unique<Holder>(PrefsPath());
    else
      faultyfile::Set(c.fault);
  }
  void End() {
    mHolder.reset();
    faultyfile::Count();
  }
  // A new file, and a game saved at the quit while c refuses the file.
  void SaveAGameWhile(const Cause& c) {
    QFile::remove(PrefsPath());
    mMessages.clear();
    PrefsDatabaseClass& db = Open();
    Deliver(300);
    Begin(c);
    db.SetSaveGame("Klondike", "six moves in", 6, false);
  }

  std::unique_ptr<Holder> mHolder;
};

const Cause kCauses[] = {
    {"another program's lock", Fault::None, "another program"},
    {"a full disk", Fault::DiskFull, "a full disk"},
    {"I/O errors", Fault::IoError, "an I/O error"},
};

TEST_F(FileNewsTest, EachStretchOfRefusalsIsToldItsCauseFollowedAndItsEndSaid) {
  PrefsDatabaseClass& db = Open();
  db.SetPref("Round", 0);
  Deliver(300);
  ASSERT_TRUE(db.AllWritten());

  // A hold, told after 2 s and not before.
  Begin(kCauses[0]);
  db.SetPref("Round", 1);
  Deliver(1500);
  EXPECT_EQ(mNews, QStringList{});
  DeliverUntil("changes wait: another program", 4000);
  EXPECT_EQ(mNews, QStringList{"changes wait: another program"});

  // The hold ends, and every write meets an I/O error: the words follow the cause.
  faultyfile::Set(Fault::IoError);
  mHolder.reset();
  DeliverUntil("cause: an I/O error", 4000);
  EXPECT_EQ(mNews, (QStringList{"changes wait: another program", "cause: an I/O error"}));

  // The file takes everything: said within a second or two.
  faultyfile::Count();
  EXPECT_LT(DeliverUntil("written", 5000), 2000);
  EXPECT_EQ(mNews.last(), "written");
  EXPECT_EQ(Rows("SELECT PrefValue FROM Prefs WHERE PrefName = 'Round'"), QStringList{"1"});

  // A later cause in the same run is a stretch of its own: told again, after the same 2 s.
  mNews.clear();
  mMessages.clear();
  faultyfile::Set(Fault::DiskFull);
  db.SetPref("Round", 2);
  Deliver(1500);
  EXPECT_EQ(mNews, QStringList{});
  DeliverUntil("changes wait: a full disk", 4000);
  EXPECT_EQ(mMessages, QStringList{"changes wait: a full disk"});
  faultyfile::Count();
  DeliverUntil("written", 5000);
  EXPECT_EQ(mNews, (QStringList{"changes wait: a full disk", "written"}));
}

// The player's last word at a closing that cannot write what waits: the cause ends while
// the question is up, and the closing ends with everything in the file.
TEST_F(FileNewsTest, AClosingThatCannotWriteGetsEverythingInOnceTheCauseEndsWhileItAsks) {
  for (const Cause& c : kCauses) {
    SCOPED_TRACE(c.name);
    SaveAGameWhile(c);
    std::optional<Blocker> atFirst = Blocker::None, atLast = Blocker::None;
    mFileNews.atTheEnd = [&](Blocker, const std::function<std::optional<Blocker>()>& stillWaiting) {
      atFirst = stillWaiting();
      Deliver(1000);
      End();
      QElapsedTimer clock;
      clock.start();
      while (stillWaiting() && clock.elapsed() < 5000) Deliver(20);
      atLast = stillWaiting();
      return EndAnswer::Written;
    };
    gPrefsDatabase.reset();
    EXPECT_EQ(mMessages, (QStringList{"lost: " + c.told}));
    EXPECT_NE(atFirst, std::nullopt) << "asked with everything written";
    EXPECT_EQ(atLast, std::nullopt) << "still waiting 5 s after the cause ended";
    EXPECT_EQ(Rows(kSavedGame), QStringList{"6"});
    mFileNews.atTheEnd = {};
  }
}

// Try Again gives the file the closing's time once more, and asks again; Quit Without
// Saving ends without what waits, as a stop by a signal does at once.
TEST_F(FileNewsTest, AClosingAsksAgainAfterTryAgainAndEndsWithoutTheChangesWhenGivenUp) {
  for (const Cause& c : kCauses) {
    SCOPED_TRACE(c.name);
    SaveAGameWhile(c);
    int asked = 0;
    mFileNews.atTheEnd = [&](Blocker, const std::function<std::optional<Blocker>()>&) {
      return ++asked == 1 ? EndAnswer::TryAgain : EndAnswer::GiveUp;
    };
    gPrefsDatabase.reset();
    End();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(mMessages, (QStringList{"lost: " + c.told, "lost: " + c.told}));
    EXPECT_EQ(Rows(kSavedGame), QStringList{});
    mFileNews.atTheEnd = {};
  }
}

}  // namespace
