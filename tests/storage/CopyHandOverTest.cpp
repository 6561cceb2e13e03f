#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <atomic>
#include <cstdio>

#include "storage/FileWriter.h"
#include "tests/storage/StorageTestSupport.h"

// A copy of the file put over the path while the player plays: the writer's look brings
// it, made on its own thread, while moves go on and land in the writes beside it.
namespace {

class CopyHandOverTest : public StorageTest {
 protected:
  void TearDown() override {
    mHeld = false;
    gPrefsDatabase.reset();
    FileWriter::SetBeforeWriteForTesting({});
    StorageTest::TearDown();
  }
  std::atomic<bool> mHeld{false};
};

// Every read after a move sees the move, whichever copy is on its way, the one made with
// the moves that waited for the writer included; what the copy put back holds comes
// through, and every move lands in it.
TEST_F(CopyHandOverTest, AReadRightAfterEachMoveSeesItWhileACopyPutOverThePathComes) {
  const struct {
    const char* name;
    bool renamedOver;
  } cases[] = {{"renamed over the path", true}, {"written back in place", false}};
  // Moves made while the writer is held go into the first write that meets the copy.
  FileWriter::SetBeforeWriteForTesting([this] {
    while (mHeld) QThread::msleep(1);
  });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    gPrefsDatabase.reset();
    QFile::remove(PrefsPath());
    PrefsDatabaseClass& db = Open();
    db.SetPref("FromTheOtherCopy", 1);
    ASSERT_TRUE(WaitUntilWritten(db));
    const QString other = mDir.filePath("other");
    QFile::remove(other);
    ASSERT_TRUE(QFile::copy(PrefsPath(), other));
    Sql("UPDATE Prefs SET PrefValue = 7 WHERE PrefName = 'FromTheOtherCopy'", other);
    mHeld = true;
    for (int n = 1; n <= 5; ++n) db.SetPref(QString("Move%1").arg(n), n);

    if (c.renamedOver) {
      ASSERT_EQ(std::rename(other.toUtf8().constData(), PrefsPath().toUtf8().constData()), 0);
    } else {
      QFile bytes(other);
      ASSERT_TRUE(bytes.open(QIODevice::ReadOnly));
      ASSERT_TRUE(WriteBack(PrefsPath(), bytes.readAll()));
    }
    mHeld = false;
    int moves = 5, movesSinceSeen = -1;
    QElapsedTimer clock;
    clock.start();
    while (movesSinceSeen < 20 && clock.elapsed() < 30000) {
      Deliver();
      ++moves;
      db.SetPref(QString("Move%1").arg(moves), moves);
      for (int m = 1; m <= moves; ++m) ASSERT_EQ(db.GetPref(QString("Move%1").arg(m)).toInt(), m) << "move " << m;
      if (movesSinceSeen >= 0)
        ++movesSinceSeen;
      else if (db.GetPref("FromTheOtherCopy").toInt() == 7)
        movesSinceSeen = 0;
      QThread::msleep(3);
    }
    EXPECT_EQ(movesSinceSeen, 20) << "the copy put back never came through";
    ASSERT_TRUE(WaitUntilWritten(db));
    EXPECT_EQ(db.GetPref("FromTheOtherCopy").toInt(), 7);
    EXPECT_EQ(Rows("SELECT PrefValue FROM Prefs WHERE PrefName = 'FromTheOtherCopy'"), QStringList{"7"});
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Prefs WHERE PrefName LIKE 'Move%'"), QStringList{QString::number(moves)});
    EXPECT_TRUE(mMessages.isEmpty()) << mMessages.join(" / ").toStdString();
  }
}

}  // namespace
