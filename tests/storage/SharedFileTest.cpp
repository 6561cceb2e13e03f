#include "tests/storage/StorageTestSupport.h"

namespace {

void CountAGame(StatClass& s) { s.mTotal += 1; }

class SharedFileTest : public StorageTest {};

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
  const StatClass s = db.GetStats("Klondike");
  EXPECT_EQ(s.mTotal, 2 * kGames);
  EXPECT_EQ(s.mWins, kGames);
  EXPECT_EQ(s.mTotalGameTime, 2 * kGames * 5);
  EXPECT_TRUE(mMessages.isEmpty()) << mMessages.join(" / ").toStdString();
}

}  // namespace
