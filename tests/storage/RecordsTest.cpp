/*
 * Checks the per-game records kept beside the preferences: statistics, saved games, favourites,
 * recent games, card sizes, winnable deals and the queue of wins waiting for upload. SetUp opens
 * the database, the tests call it through Db(), and raw SQL inspects rows or plants values that
 * the normal calls would not write. Break() installs triggers that make chosen writes fail, which
 * shows whether a change of several steps is undone as a whole. Failures are counted in mMessages,
 * and kTypographic and kAscii serve as two similar names whose records must stay apart.
 */
#include "platform/Base64.h"
#include "tests/storage/StorageTestSupport.h"

namespace {

class RecordsTest : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    Open();
  }
  // Looks up gPrefsDatabase on each call, so it is valid only while the database is open.
  PrefsDatabaseClass& Db() { return *gPrefsDatabase; }
  // Makes every change of a table fail from now on, as a full disk would.
  void Break(const char* table, const char* event, const char* when = "1") {
    // The trigger is named after table and event, for example BreakSaveGameDELETE, and that name
    // is needed to drop it. A condition of 1 hits every row. ABORT undoes just the failing
    // statement and leaves a transaction open, so the code under test must roll back its earlier
    // steps itself.
    Sql(QString("CREATE TRIGGER Break%1%2 BEFORE %2 ON %1 WHEN %3 BEGIN SELECT RAISE(ABORT, 'broken'); END")
            .arg(table, event, when));
  }
};

// Gives twelve counters the distinct values 1 to 12, so two columns swapped on the way to or from
// the table would show up. The scores and mMostWinMoves cover negative numbers and both ends of
// the 32-bit range.
StatClass SampleStats() {
  StatClass s;
  qint32 n = 1;
  for (qint32* f : {&s.mTotal, &s.mWins, &s.mShortestWinTime, &s.mLongestWinTime, &s.mLongestWinStreak,
                    &s.mLongestLossStreak, &s.mCurrentStreak, &s.mTotalWithoutUndo, &s.mTotalGameTime,
                    &s.mTotalWinTime, &s.mWinnableGamesWins, &s.mFewestWinMoves})
    *f = n++;
  s.mCurrentStreakDirection = 2;
  s.mScore = -52;
  s.mHighestScore = 2147483647;
  s.mLowestScore = -2147483647 - 1;
  s.mMostWinMoves = 2147483647;
  return s;
}

TEST_F(RecordsTest, StatisticsRoundTripPerGameAndNeverPlayedReadsZero) {
  EXPECT_EQ(Db().GetStats(kTypographic), StatClass());
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM Stats"), QStringList{"0"});

  const StatClass sample = SampleStats();
  Db().SetStats(kTypographic, sample);
  Db().SetStats(kAscii, StatClass());
  EXPECT_EQ(Db().GetStats(kTypographic), sample);
  StatClass changed = sample;
  changed.mTotal = 99;
  // With both rows backdated, only the game written next may get a new stamp. The stamps are text
  // with the year first, so comparing them with '2002' orders them by date.
  Sql("UPDATE Stats SET Timestamp = '2001-01-01 00:00:00'");
  Db().SetStats(kTypographic, changed);
  EXPECT_EQ(Db().GetStats(kTypographic), changed);
  EXPECT_EQ(Db().GetStats(kAscii), StatClass());
  EXPECT_EQ(Rows("SELECT GameName, Timestamp > '2002' FROM Stats ORDER BY rowid"),
            (QStringList{kTypographic + "|1", kAscii + "|0"}));

  // Clearing stores an empty record instead of deleting the row. That is why Yukon, never played,
  // gains a row and the count becomes 3.
  Db().ClearStats(kTypographic);
  Db().ClearStats("Yukon");
  EXPECT_EQ(Db().GetStats(kTypographic), StatClass());
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM Stats"), QStringList{"3"});
  EXPECT_TRUE(mMessages.isEmpty());
}

TEST_F(RecordsTest, ImpossibleStoredCountersReadAsZero) {
  Db().SetStats("Klondike", SampleStats());
  // Each column gets a different kind of bad value: missing, negative, out of range, text, beyond
  // 32 bits, fractional and binary. Score is the exception, since -9 is a valid score and must
  // survive. A bad column reads as zero without spoiling its neighbours, as mMostWinMoves shows.
  Sql("UPDATE Stats SET Total = NULL, Wins = -4, Score = -9, CurrentStreakDirection = 7, TotalGameTime = 'lots', "
      "LongestWinTime = 99999999999, ShortestWinTime = 2.5, HighestScore = x'00'");
  const StatClass s = Db().GetStats("Klondike");
  EXPECT_EQ(s.mTotal, 0);
  EXPECT_EQ(s.mWins, 0);
  EXPECT_EQ(s.mScore, -9);
  EXPECT_EQ(s.mCurrentStreakDirection, 0);
  EXPECT_EQ(s.mTotalGameTime, 0);
  EXPECT_EQ(s.mLongestWinTime, 0);
  EXPECT_EQ(s.mShortestWinTime, 0);
  EXPECT_EQ(s.mHighestScore, 0);
  EXPECT_EQ(s.mMostWinMoves, 2147483647);
}

TEST_F(RecordsTest, FailedStatisticsWriteKeepsTheOldRecordAndReportsOnce) {
  Db().SetStats("Klondike", SampleStats());
  Break("Stats", "UPDATE");
  Db().SetStats("Klondike", StatClass());
  ASSERT_EQ(mMessages.size(), 1);
  // 19 is SQLite's code for a constraint failure, which RAISE(ABORT) produces along with the
  // trigger's own text.
  EXPECT_EQ(mMessages[0], "Database Error 19: broken");
  EXPECT_EQ(Db().GetStats("Klondike"), SampleStats());
}

TEST_F(RecordsTest, SavedGameIsStoredAsBase64LinesAndResumedOnce) {
  struct Case {
    int size;
    int lines;
  };
  // A line of 76 characters carries 57 bytes, so 57 bytes fill one line and 58 need a second.
  // 53666 bytes make 941 full lines and one of 29 bytes, 942 in all. Size 0 is empty but not null,
  // so it is still stored, and splitting the empty text gives one line.
  for (const Case c : {Case{57, 1}, Case{58, 2}, Case{0, 1}, Case{53666, 942}}) {
    SCOPED_TRACE(c.size);
    QByteArray block(c.size, '\0');
    for (int i = 0; i < c.size; ++i) block[i] = static_cast<char>(i * 7 + 3);
    Db().SetSaveGame(kTypographic, block, 999999999, true);

    const QStringList stored = Rows("SELECT GameData FROM SaveGame").value(0).split('\n');
    EXPECT_EQ(stored.size(), c.lines);
    for (int i = 0; i + 1 < stored.size(); ++i) EXPECT_EQ(stored[i].size(), 76);
    EXPECT_LE(stored.last().size(), 76);

    QByteArray back;
    QDateTime when;
    qint32 deal = 0;
    bool winnable = false;
    // Taken after the save, so the stored time may lie slightly earlier. This second and the one
    // subtracted in the check below give two seconds of slack.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    ASSERT_TRUE(Db().GetSaveGame(kTypographic, back, when, deal, winnable));
    EXPECT_EQ(back, block);
    EXPECT_EQ(deal, 999999999);
    EXPECT_TRUE(winnable);
    EXPECT_TRUE(when.isValid() && when >= before.addSecs(-1) && when <= QDateTime::currentDateTime());

    winnable = false;
    // A successful read also removes the row, so a second one must fail and hand back an empty
    // block, an invalid time and deal 0.
    EXPECT_FALSE(Db().GetSaveGame(kTypographic, back, when, deal, winnable));
    EXPECT_TRUE(back.isEmpty());
    EXPECT_FALSE(when.isValid());
    EXPECT_EQ(deal, 0);
    EXPECT_FALSE(winnable);
  }
  EXPECT_TRUE(mMessages.isEmpty());
}

TEST_F(RecordsTest, SavedGamesAreReplacedPerNameAndIndependent) {
  Db().SetSaveGame(kAscii, "first", 1, true);
  Db().SetSaveGame(kAscii, "second", 2, false);
  Db().SetSaveGame(kTypographic, "other", 3, true);
  Db().SetSaveGame("Yukon", QByteArray(), 4, true);  // a null block stores nothing
  EXPECT_EQ(Rows("SELECT GameName, GameData, GameNumber, IsWinnable FROM SaveGame ORDER BY GameNumber"),
            (QStringList{kAscii + "|" + EncodeBase64Lines("second") + "|2|0",
                         kTypographic + "|" + EncodeBase64Lines("other") + "|3|1"}));
  QByteArray block;
  QDateTime when;
  qint32 deal;
  // Starts as true so that the stored false has to be written to it.
  bool winnable = true;
  ASSERT_TRUE(Db().GetSaveGame(kAscii, block, when, deal, winnable));
  EXPECT_EQ(block, "second");
  EXPECT_FALSE(winnable);
  Db().ClearSaveGame(kTypographic);
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM SaveGame"), QStringList{"0"});
}

TEST_F(RecordsTest, SavedGameSurvivesFailedWritesAndFailedReads) {
  Db().SetSaveGame("Klondike", "keep me", 5, true);
  Break("SaveGame", "UPDATE");
  Db().SetSaveGame("Klondike", "lost", 6, false);
  EXPECT_EQ(mMessages.size(), 1);

  // A save that cannot be removed must not be handed out, or the same game could be resumed twice.
  // The read therefore fails, reports an error and leaves the row for a later try.
  Break("SaveGame", "DELETE");
  QByteArray block;
  QDateTime when;
  qint32 deal;
  bool winnable = false;
  EXPECT_FALSE(Db().GetSaveGame("Klondike", block, when, deal, winnable));
  EXPECT_EQ(mMessages.size(), 2);
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM SaveGame"), QStringList{"1"});

  Sql("DROP TRIGGER BreakSaveGameDELETE");
  ASSERT_TRUE(Db().GetSaveGame("Klondike", block, when, deal, winnable));
  EXPECT_EQ(block, "keep me");
  EXPECT_EQ(deal, 5);

  // Data that is not Base64 can never be resumed, so it goes.
  Sql("INSERT INTO SaveGame VALUES ('Yukon', '2020-01-01 00:00:00', '@@not base64@@', 1, 0)");
  EXPECT_FALSE(Db().GetSaveGame("Yukon", block, when, deal, winnable));
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM SaveGame"), QStringList{"0"});
}

TEST_F(RecordsTest, FavouritesAreSortedUniqueAndMatchedWithoutCase) {
  EXPECT_TRUE(Db().GetFavorites().isEmpty());
  EXPECT_FALSE(Db().IsFavorite("Yukon"));
  for (const QString& name : {QString("Yukon"), kTypographic, kAscii, QString("Aces Up"), QString("Yukon")})
    Db().AddFavorite(name);
  EXPECT_TRUE(mMessages.isEmpty());
  // The second Yukon was dropped without an error, and the two similar names both stay in the
  // list.
  EXPECT_EQ(Db().GetFavorites(), (QStringList{"Aces Up", kAscii, kTypographic, "Yukon"}));
  EXPECT_TRUE(Db().IsFavorite("yukon"));
  EXPECT_TRUE(Db().IsFavorite(kTypographic));
  Db().DeleteFavorite(kAscii);
  EXPECT_FALSE(Db().IsFavorite(kAscii));
  EXPECT_TRUE(Db().IsFavorite(kTypographic));
  Db().ClearFavorites();
  EXPECT_TRUE(Db().GetFavorites().isEmpty());
}

TEST_F(RecordsTest, RecentGamesKeepTheTenLatestMostRecentFirst) {
  for (const char* name : {"A", "B", "C"}) Db().AddRecentGame(name);
  EXPECT_EQ(Db().GetRecentGames(), (QStringList{"C", "B", "A"}));
  // Matching ignores case: b replaces B, moves to the front and brings its new spelling with it.
  Db().AddRecentGame("b");
  EXPECT_EQ(Db().GetRecentGames(), (QStringList{"b", "C", "A"}));

  QStringList expected;
  for (int i = 0; i < 11; ++i) {
    const QString name = i % 2 ? kAscii + QString::number(i) : kTypographic + QString::number(i);
    Db().AddRecentGame(name);
    expected.prepend(name);
  }
  // Eleven names went in, so the first of them falls off, along with b, C and A from before.
  expected = expected.mid(0, 10);
  EXPECT_EQ(Db().GetRecentGames(), expected);
  EXPECT_EQ(Rows("SELECT Sequence FROM RecentGames ORDER BY Sequence"),
            (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));

  Db().DeleteRecentGame(expected[4]);
  expected.removeAt(4);
  EXPECT_EQ(Db().GetRecentGames(), expected);
  EXPECT_TRUE(mMessages.isEmpty());
}

TEST_F(RecordsTest, FailedRecentGamesRewriteKeepsTheOldList) {
  for (const char* name : {"A", "B", "C"}) Db().AddRecentGame(name);
  // A is already in the list, so the failure strikes while an old entry is being written back for
  // the new list. The rewrite must then be undone, leaving neither D nor gaps behind.
  Break("RecentGames", "INSERT", "NEW.GameName = 'A'");
  Db().AddRecentGame("D");
  EXPECT_EQ(mMessages.size(), 1);
  EXPECT_EQ(Db().GetRecentGames(), (QStringList{"C", "B", "A"}));
  Db().ClearRecentGames();
  EXPECT_TRUE(Db().GetRecentGames().isEmpty());
}

TEST_F(RecordsTest, CardSizesPerGameAndUnusableValuesReadAsNone) {
  EXPECT_EQ(Db().GetCardSize(kTypographic), 0);
  Db().SetCardSize(kTypographic, 1);
  Db().SetCardSize(kTypographic, 3);
  Db().SetCardSize(kAscii, 2);
  EXPECT_EQ(Db().GetCardSize(kTypographic), 3);
  EXPECT_EQ(Db().GetCardSize(kAscii), 2);
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM CardSizes"), QStringList{"2"});
  for (const char* bad : {"7", "0", "NULL", "'large'"}) {
    // The doubled quote is SQL's way of writing an apostrophe, and the name is that of kAscii. If
    // it matched no row, the size would still read 2 and the check would fail.
    Sql(QString("UPDATE CardSizes SET CardSize = %1 WHERE GameName = 'Baker''s Dozen'").arg(bad));
    EXPECT_EQ(Db().GetCardSize(kAscii), 0) << bad;
  }
}

TEST_F(RecordsTest, KnownWinnableDealsAreListedCountedAndMarked) {
  const QString game = kTypographic;
  EXPECT_TRUE(Db().GetWinnableGames(game).isEmpty());
  EXPECT_EQ(Db().GetWinnableGameTotalCount(game), 0);
  Db().AddWinnableGames(game, {5, 3, 5});
  Db().AddWinnableGames(kAscii, {8});
  Db().AddWinnableGames(game, {});
  EXPECT_EQ(Db().GetWinnableGames(game), (QList<qint32>{3, 5}));
  Db().AddWinnableGame(game, 3, true);  // known already: stays not won
  Db().AddWinnableGame(game, 9, true);
  // The list holds deals not yet won, in ascending order and without the repeated 5. Deal 9 was
  // added as won, so it is missing here but counted below: 3 in total, 1 won, 2 unwon.
  EXPECT_EQ(Db().GetWinnableGames(game), (QList<qint32>{3, 5}));
  EXPECT_EQ(Db().GetWinnableGameTotalCount(game), 3);
  EXPECT_EQ(Db().GetWinnableGameWonCount(game), 1);
  EXPECT_EQ(Db().GetWinnableGameUnwonCount(game), 2);

  Db().MarkWinnableGameAsWon(game, 3);
  Db().MarkWinnableGameAsWon(game, 4);  // not listed: nothing
  EXPECT_EQ(Db().GetWinnableGames(game), QList<qint32>{5});
  EXPECT_EQ(Db().GetWinnableGameUnwonCount(game), 1);
  EXPECT_EQ(Db().GetWinnableGameTotalCount(game), 3);

  // Takes back the won marks but keeps the deals, so 3 and 9 return to the list beside 5.
  Db().ClearWinnableGamesWon(game);
  EXPECT_EQ(Db().GetWinnableGames(game), (QList<qint32>{3, 5, 9}));
  EXPECT_EQ(Db().GetWinnableGames(kAscii), QList<qint32>{8});
  EXPECT_TRUE(mMessages.isEmpty());
}

TEST_F(RecordsTest, UploadQueueTakesOffExactlyTheDealsSent) {
  const QString game = kTypographic;
  Db().AddUnsyncedWinnableGame(game, 1234);
  Db().AddUnsyncedWinnableGame(game, 1234);
  Db().AddUnsyncedWinnableGame(game, 777);
  Db().AddUnsyncedWinnableGame(kAscii, 55);
  EXPECT_EQ(Rows("SELECT Code1 FROM UnsyncedWinnableGames ORDER BY rowid LIMIT 1"), QStringList{"MTIzNA=="});
  // Unlike the winnable list, the queue keeps repeats and the order in which wins were added.
  EXPECT_EQ(Db().GetUnsyncedWinnableGames(game), (QList<qint32>{1234, 1234, 777}));
  EXPECT_EQ(Db().GetUnsyncedWinnableGameCount(game), 3);

  // Sent while a third win of 1234 and a win of 999 were not yet queued.
  const QList<qint32> sent = Db().GetUnsyncedWinnableGames(game);
  Db().AddUnsyncedWinnableGame(game, 999);
  Db().AddUnsyncedWinnableGame(game, 1234);
  // The queue now holds 1234, 1234, 777, 999, 1234. One row goes for each entry sent, oldest
  // first, which leaves 999 and the last 1234; deleting by number would lose that unsent win. The
  // sent deals are also recorded as won, and 1234 counts once, hence 2.
  Db().RecordUploadedWinnableGames(game, sent);
  EXPECT_EQ(Db().GetUnsyncedWinnableGames(game), (QList<qint32>{999, 1234}));
  EXPECT_EQ(Db().GetWinnableGameWonCount(game), 2);
  EXPECT_EQ(Db().GetUnsyncedWinnableGames(kAscii), QList<qint32>{55});

  Db().DeleteUnsyncedWinnableGamesForGame(game);
  EXPECT_EQ(Db().GetUnsyncedWinnableGameCount(game), 0);
  EXPECT_EQ(Db().GetUnsyncedWinnableGameCount(kAscii), 1);
  Db().DeleteUnsyncedWinnableGames();
  EXPECT_EQ(Db().GetUnsyncedWinnableGameCount(kAscii), 0);
  EXPECT_TRUE(mMessages.isEmpty());
}

TEST_F(RecordsTest, FailedUploadRecordKeepsTheQueueWhole) {
  Db().AddUnsyncedWinnableGame("Yukon", 1);
  Db().AddUnsyncedWinnableGame("Yukon", 2);
  // Deal 1 can be recorded before deal 2 fails, so the checks below prove that recording and
  // removal from the queue succeed or fail together.
  Break("WinnableGames", "INSERT", "NEW.GameNumber = 2");
  Db().RecordUploadedWinnableGames("Yukon", {1, 2});
  EXPECT_EQ(mMessages.size(), 1);
  EXPECT_EQ(Db().GetUnsyncedWinnableGames("Yukon"), (QList<qint32>{1, 2}));
  EXPECT_EQ(Db().GetWinnableGameTotalCount("Yukon"), 0);
}

// Tables another program dropped read empty, as that program left them, and take the
// program's writes again: nothing is refused for it.
TEST_F(RecordsTest, TablesAnotherProgramDroppedReadEmptyAndTakeWritesAgain) {
  Db().AddFavorite("Spider");
  Db().AddWinnableGame("Yukon", 3, false);
  Sql("DROP TABLE WinnableGames; DROP TABLE UnsyncedWinnableGames; DROP TABLE Favorites");
  EXPECT_TRUE(Db().GetWinnableGames("Yukon").isEmpty());
  EXPECT_EQ(Db().GetUnsyncedWinnableGameCount("Yukon"), 0);
  EXPECT_TRUE(Db().GetUnsyncedWinnableGames("Yukon").isEmpty());
  EXPECT_FALSE(Db().IsFavorite("Spider"));
  // The first write has to bring the dropped table back. Spider went with the old one, so Yukon is
  // the only row found below.
  Db().AddFavorite("Yukon");
  Db().AddUnsyncedWinnableGame("Yukon", 8);
  EXPECT_TRUE(Db().IsFavorite("Yukon"));
  EXPECT_EQ(Rows("SELECT GameName FROM Favorites"), QStringList{"Yukon"});
  EXPECT_EQ(Rows("SELECT GameName FROM UnsyncedWinnableGames"), QStringList{"Yukon"});
  EXPECT_TRUE(mMessages.isEmpty()) << mMessages.join(" / ").toStdString();
}

}  // namespace
