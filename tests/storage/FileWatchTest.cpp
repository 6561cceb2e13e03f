#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <atomic>
#include <cstdio>
#include <functional>

#include "storage/FileWriter.h"
#include "tests/storage/StorageTestSupport.h"

// An idle program sleeps: its writer wakes for what the player does or for a change at
// the file, never to look on its own, and such a change is met without a move.
namespace {

class FileWatchTest : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    FileWriter::SetWokenForTesting([this] { ++mWakes; });
    // A folder of its own, which a test may remove.
    ASSERT_TRUE(QDir().mkpath(Folder()));
    FolderItem::SetPreferencesFolderOverride(Folder());
  }
  void TearDown() override {
    gPrefsDatabase.reset();
    FileWriter::SetWokenForTesting({});
    StorageTest::TearDown();
  }
  QString Folder() const { return mDir.filePath("config"); }
  QString Path() const { return Folder() + "/" + PrefsDatabaseClass::kFileName; }

  // Lets what the writer tells run until check holds, for a generous while.
  static bool WaitUntil(const std::function<bool()>& check) {
    QElapsedTimer clock;
    clock.start();
    while (!check()) {
      if (clock.elapsed() > 20000) return false;
      Deliver(20);
    }
    return true;
  }
  // Until the writer has not woken for half a second: asleep, with nothing left to do.
  bool WaitUntilQuiet() {
    return WaitUntil([this] {
      const int before = mWakes;
      Deliver(500);
      return mWakes == before;
    });
  }

  std::atomic<int> mWakes{0};
};

quint32 ChangeCounterOf(const QByteArray& file) {
  if (file.size() < 28) return 0;
  return (quint32(uchar(file[24])) << 24) | (quint32(uchar(file[25])) << 16) | (quint32(uchar(file[26])) << 8) |
         quint32(uchar(file[27]));
}

// The game the table plays, kept whole after moves moves.
void Keep(PrefsDatabaseClass& db, int moves) {
  PrefsDatabaseClass::InPlayStep step;
  step.whole = true;
  step.name = "Klondike";
  step.gameNumber = 11;
  step.position = "position " + QByteArray::number(moves);
  for (int i = 1; i <= moves; ++i) step.records.push_back("move " + QByteArray::number(i));
  db.KeepGameInPlay(std::move(step));
}

// The position of the game in play the file holds, read as another program would: what
// the program reads comes from its copy, which would look at the file itself.
QString PositionIn(const QString& path) {
  sqlite3* db = nullptr;
  QString position;
  if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_busy_timeout(db, 1000);
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT CAST(GameData AS TEXT) FROM GameInPlay WHERE Record = 0", -1, &s,
                           nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW)
      position = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
  }
  sqlite3_close(db);
  return position;
}

TEST_F(FileWatchTest, AWriterWithNothingToDoNeverWakes) {
  PrefsDatabaseClass& db = Open();
  db.SetPref("CardBack", 1);
  db.AddFavorite("Yukon");
  ASSERT_TRUE(WaitUntilQuiet());
  const int before = mWakes;
  Deliver(2500);
  EXPECT_EQ(mWakes - before, 0);
  // Still awake to the player.
  db.SetPref("CardBack", 2);
  PrefsDatabaseTesting::FinishWriting(db);
  EXPECT_GT(mWakes - before, 0);
}

// Put back in place or moved over the path, also after the file or its folder was made
// again under the program (the watch follows the new ones): the game in play goes back
// into it as the table holds it, with no move to bring it.
TEST_F(FileWatchTest, AnOlderCopyPutBackWhileIdleIsMetWithoutAMove) {
  enum class Before { Nothing, FileDeleted, FolderRemoved };
  const struct {
    const char* name;
    Before before;
    bool renamedOver;
  } cases[] = {
      {"written back in place", Before::Nothing, false},
      {"renamed over the path", Before::Nothing, true},
      {"written back in place into a file made again", Before::FileDeleted, false},
      {"renamed over the path in a folder made again", Before::FolderRemoved, true},
      {"written back in place in a folder made again", Before::FolderRemoved, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    gPrefsDatabase.reset();
    ASSERT_TRUE(QDir(Folder()).removeRecursively() && QDir().mkpath(Folder()));
    PrefsDatabaseClass& db = Open();
    Keep(db, 1);
    PrefsDatabaseTesting::FinishWriting(db);
    const QByteArray older = BytesOf(Path());
    const QString olderPath = mDir.filePath("older");
    ASSERT_TRUE(WriteFile(olderPath, older));
    ASSERT_EQ(PositionIn(olderPath), "position 1");
    Keep(db, 2);
    Keep(db, 3);
    PrefsDatabaseTesting::FinishWriting(db);
    if (c.before == Before::FileDeleted) {
      ASSERT_EQ(std::remove(Path().toUtf8().constData()), 0);
    } else if (c.before == Before::FolderRemoved) {
      ASSERT_TRUE(QDir(Folder()).removeRecursively());
    }
    // Met without a move too: made again from what the program holds.
    ASSERT_TRUE(WaitUntil([&] { return PositionIn(Path()) == "position 3"; }));
    ASSERT_TRUE(WaitUntilQuiet());
    // Otherwise the file would look like the one written last.
    ASSERT_NE(ChangeCounterOf(older), ChangeCounterOf(BytesOf(Path())));

    if (c.renamedOver) {
      const QString back = Folder() + "/older";
      ASSERT_TRUE(WriteFile(back, older));
      ASSERT_EQ(std::rename(back.toUtf8().constData(), Path().toUtf8().constData()), 0);
    } else {
      ASSERT_TRUE(WriteBack(Path(), older));
    }
    EXPECT_TRUE(WaitUntil([&] { return PositionIn(Path()) == "position 3"; }));
    EXPECT_TRUE(mMessages.isEmpty()) << mMessages.join(" / ").toStdString();
  }
}

}  // namespace
