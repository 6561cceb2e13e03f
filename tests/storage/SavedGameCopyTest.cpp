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

}  // namespace
