#include <QElapsedTimer>
#include <QFile>

#include <cstdio>


#include "tests/storage/StorageTestSupport.h"

// A saved game the start read or wrote is the player's: an older copy of the file put back
// before the game is resumed takes none of it away.
namespace {

const QString kGame = QStringLiteral("Klondike");
constexpr qint32 kDeal = 11;

QByteArray Block(int draws) { return "saved game after " + QByteArray::number(draws) + " draws"; }

// The table's whole copy of the deal after a number of stock draws, as a kill leaves it.
void KeepInPlay(PrefsDatabaseClass& db, int draws) {
  PrefsDatabaseClass::InPlayStep step;
  step.whole = true;
  step.replacesSavedGame = true;
  step.name = kGame;
  step.gameNumber = kDeal;
  step.position = "position after " + QByteArray::number(draws) + " draws";
  for (int i = 1; i <= draws; ++i) step.records.push_back("draw " + QByteArray::number(i));
  db.KeepGameInPlay(std::move(step));
}

// How the start met the saved game before the copy came.
enum class Start { Read, Settled, NotRead };

class SavedGameCopyTest : public StorageTest {
 protected:
  void StartAgain() {
    gPrefsDatabase.reset();
    QFile::remove(PrefsPath() + "-journal");
    QFile::remove(PrefsPath());
  }
  // The saved game of the deal, read and left where it is, as Play reads it.
  static QByteArray SavedBlock(PrefsDatabaseClass& db) {
    QByteArray block;
    QDateTime savedAt;
    qint32 number = 0;
    bool winnable = false;
    if (db.ReadSaveGame(kGame, block, savedAt, number, winnable, PrefsDatabaseClass::AfterRead::Leave) !=
        PrefsDatabaseClass::SaveGameRead::Read)
      return "<none>";
    return number == kDeal ? block : "<another deal>";
  }
};

TEST_F(SavedGameCopyTest, AnOlderCopyPutBackBeforePlayKeepsTheSavedGameOfTheStart) {
  for (const bool byRename : {false, true}) {
    for (const Start start : {Start::Read, Start::Settled, Start::NotRead}) {
      for (const bool olderSaved : {false, true}) {
        const bool settled = start == Start::Settled;
        SCOPED_TRACE(byRename ? "moved in by rename" : "written in place");
        SCOPED_TRACE(settled                  ? "a game left in play, settled at the start"
                     : start == Start::Read ? "a saved game read at the start"
                                            : "a saved game not read before Play");
        SCOPED_TRACE(olderSaved ? "the copy holds an older saved game" : "the copy holds the game in play");
        StartAgain();
        QByteArray older;
        {
          PrefsDatabaseClass& db = Open();
          if (olderSaved)
            db.SetSaveGame(kGame, Block(3), kDeal, false);
          else
            KeepInPlay(db, 3);
          ASSERT_TRUE(WaitUntilWritten(db));
          older = BytesOf(PrefsPath());
          // Resumed and played on; then saved, or killed while in play.
          KeepInPlay(db, 6);
          if (!settled) db.SetSaveGame(kGame, Block(6), kDeal, false);
          gPrefsDatabase.reset();
        }
        PrefsDatabaseClass& db = Open();
        if (settled) {
          PrefsDatabaseClass::InPlayCopy copy;
          ASSERT_TRUE(db.ReadGameInPlay(copy));
          ASSERT_EQ(copy.records.size(), 6u);
          ASSERT_EQ(SavedBlock(db), "<none>");
          db.KeepGameLeftInPlayAsSaved(copy, Block(6));
        }
        if (start != Start::NotRead) {
          ASSERT_EQ(SavedBlock(db), Block(6));
        }
        ASSERT_TRUE(WaitUntilWritten(db));
        const QString savedRows = "SELECT GameName, Timestamp, GameNumber, IsWinnable, GameData FROM SaveGame";
        const QStringList held = Rows(savedRows);
        ASSERT_EQ(held.size(), 1);

        if (byRename) {
          const QString back = mDir.filePath("older");
          ASSERT_TRUE(WriteFile(back, older));
          ASSERT_EQ(std::rename(back.toUtf8().constData(), PrefsPath().toUtf8().constData()), 0);
        } else {
          ASSERT_TRUE(WriteBack(PrefsPath(), older));
        }
        // Play at once: a copy written in place is met by this read, one moved in by the
        // writer's own look at the file soon after.
        EXPECT_EQ(SavedBlock(db), Block(6));
        QElapsedTimer clock;
        clock.start();
        // The copy may lack the table of games in play: none is in play then either.
        auto met = [&] {
          const QStringList inPlay = Rows("SELECT COUNT(*) FROM GameInPlay");
          return Rows(savedRows) == held && (inPlay == QStringList{"0"} || inPlay.value(0).startsWith("<error>"));
        };
        while (!met() && clock.elapsed() < 20000) Deliver(50); 
        EXPECT_EQ(Rows(savedRows), held);
        EXPECT_EQ(SavedBlock(db), Block(6));

        gPrefsDatabase.reset();
        PrefsDatabaseClass& next = Open();
        EXPECT_EQ(SavedBlock(next), Block(6));
        PrefsDatabaseClass::InPlayCopy copy;
        EXPECT_FALSE(next.ReadGameInPlay(copy));
        EXPECT_TRUE(mMessages.isEmpty()) << mMessages.join(" / ").toStdString();
              }
    }
  }
}

// Of two saved games of the deal, the one saved later is the player's, whichever side it
// is on: a copy moved in with a newer one (played on elsewhere) keeps it through the
// stop, one with an older one gets the run's back. Saved at the same second with other
// data, the run's is the one it knows.
TEST_F(SavedGameCopyTest, ACopyMovedInKeepsWhicheverSavedGameIsNewer) {
  const QString runSavedAt = QStringLiteral("2024-05-01 10:00:00");
  struct Case {
    const char* what;
    const char* copySavedAt;
    bool copyKept;
  };
  const Case cases[] = {
      {"the copy's saved a second later", "2024-05-01 10:00:01", true},
      {"the copy's saved the next day, earlier in the day", "2024-05-02 09:00:00", true},
      {"the copy's saved a second earlier", "2024-05-01 09:59:59", false},
      {"the copy's saved at the same second", "2024-05-01 10:00:00", false},
  };
  // Its saved game, as a program that saved it at that time left the file.
  auto savedAt = [this](const QByteArray& block, const QString& when) {
    Open().SetSaveGame(kGame, block, kDeal, false);
    gPrefsDatabase.reset();
    Sql(QStringLiteral("UPDATE SaveGame SET Timestamp = '%1'").arg(when));
  };
  for (const bool readFirst : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      SCOPED_TRACE(readFirst ? "read and left before the copy came" : "only found at the start");
      StartAgain();
      savedAt(Block(9), QLatin1String(c.copySavedAt));
      const QString theirs = mDir.filePath("theirs");
      QFile::remove(theirs);
      ASSERT_TRUE(QFile::copy(PrefsPath(), theirs));
      StartAgain();
      savedAt(Block(6), runSavedAt);

      PrefsDatabaseClass& db = Open();
      if (readFirst) {
        ASSERT_EQ(SavedBlock(db), Block(6));
      }
      ASSERT_EQ(std::rename(theirs.toUtf8().constData(), PrefsPath().toUtf8().constData()), 0);
      // A write meets the copy, and the stop takes what the writer brought of it.
      db.SetPref(QStringLiteral("After"), 1);
      ASSERT_TRUE(WaitUntilWritten(db));
      gPrefsDatabase.reset();

      const QString kept = c.copyKept ? QLatin1String(c.copySavedAt) : runSavedAt;
      EXPECT_EQ(Rows("SELECT GameName, Timestamp FROM SaveGame"), QStringList{kGame + "|" + kept});
      EXPECT_EQ(Rows("SELECT PrefValue FROM Prefs WHERE PrefName = 'After'"), QStringList{"1"});
      EXPECT_EQ(SavedBlock(Open()), c.copyKept ? Block(9) : Block(6));
      EXPECT_TRUE(mMessages.isEmpty()) << mMessages.join(" / ").toStdString();
    }
  }
}

}  // namespace
