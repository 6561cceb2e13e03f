/*
 * Checks preference storage at two levels: single values kept under a key in the database, and the
 * settings object that loads them over its own defaults. Open() fills gPrefsDatabase, the tests
 * write through it, and Rows() or a fresh object shows what was stored. Errors gather in
 * mMessages, so an empty list means none were reported. Releasing the settings object writes too,
 * so gPrefs has to go before the database does.
 */
#include "storage/GlobalPrefs.h"
#include "tests/storage/StorageTestSupport.h"

namespace {

class PrefsTest : public StorageTest {};

TEST_F(PrefsTest, EveryKindOfValueReadsBackAfterFirstAndLaterWrites) {
  PrefsDatabaseClass& db = Open();
  EXPECT_FALSE(db.GetPref("Never").isValid());
  EXPECT_FALSE(PrefToBool(db.GetPref("Never"), false));
  EXPECT_EQ(db.GetPref("Never").toInt(), 0);

  // The rows share one key, so the first value inserts and the rest update, even across a change
  // of type. The smallest int is spelled as a subtraction because 2147483648 does not fit an int,
  // and negating it would give a wider type that misses the Int case.
  const QVariant sequences[][3] = {
      {true, false, true},
      {0, -2147483647 - 1, 2147483647},
      {QColor(0, 0, 0), QColor(0x26, 0x40, 0x0D), QColor(255, 255, 255)},
      {QString("Klondike"), kTypographic, kAscii},
      {QString(""), QString("Yes"), QString::fromUtf8("\u00e9\u2019'\"")},
  };
  for (const auto& values : sequences) {
    for (const QVariant& v : values) {
      SCOPED_TRACE(v.toString().toStdString());
      db.SetPref("Key", v);
      const QVariant back = db.GetPref("Key");
      switch (v.typeId()) {
        // The fallback is the opposite of the expected value, so an unreadable bool fails here
        // instead of matching by chance.
        case QMetaType::Bool: EXPECT_EQ(PrefToBool(back, !v.toBool()), v.toBool()); EXPECT_EQ(back.toBool(), v.toBool()); break;
        case QMetaType::Int: EXPECT_EQ(PrefToInt(back), v.toInt()); EXPECT_EQ(back.toInt(), v.toInt()); break;
        case QMetaType::QColor: EXPECT_EQ(PrefToColor(back), v.value<QColor>()); break;
        default: EXPECT_EQ(back.toString(), v.toString());
      }
    }
  }
  EXPECT_TRUE(mMessages.isEmpty());
  // From here on db dangles. Fifteen writes to the key must have left a single row.
  gPrefsDatabase.reset();
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM Prefs WHERE PrefName = 'Key'"), QStringList{"1"});
}

TEST_F(PrefsTest, KeysAreExactAndEachWriteRestampsItsOneRow) {
  PrefsDatabaseClass& db = Open();
  const QString perGame = "HighestServerID-" + kTypographic;
  db.SetPref(perGame, 17);
  // Differs from the first key only in letter case, yet must become its own row.
  db.SetPref("highestserverid-" + kTypographic, 3);
  db.SetPref("HighestServerID-" + kAscii, 5);
  EXPECT_EQ(db.GetPref(perGame).toInt(), 17);
  EXPECT_EQ(db.GetPref("HighestServerID-" + kAscii).toInt(), 5);
  EXPECT_FALSE(db.GetPref("HighestServerID-Baker").isValid());

  // Backdating makes a new stamp visible without waiting for the clock. Reading by rowid then
  // shows that the row was updated in place: a delete and insert would move it to the end.
  Sql("UPDATE Prefs SET Timestamp = '2001-01-01 00:00:00'");
  db.SetPref(perGame, 18);
  const QStringList rows = Rows("SELECT PrefName, Timestamp FROM Prefs ORDER BY rowid");
  ASSERT_EQ(rows.size(), 3);
  EXPECT_NE(rows[0].section('|', 1), "2001-01-01 00:00:00");
  EXPECT_EQ(rows[1].section('|', 1), "2001-01-01 00:00:00");
  EXPECT_EQ(rows[0].section('|', 0, 0), perGame);
}


TEST_F(PrefsTest, AValueAlreadyStoredIsNotWrittenAgainAndADealWritesOnce) {
  PrefsDatabaseClass& db = Open();
  auto writeAll = [&] {
    db.SetPref("CardBack", 3);
    db.SetPref("ShowTimer", true);
    db.SetPref("BackgroundColor", QColor(38, 64, 13));
    db.SetPref("Name", QStringLiteral("Baker's Game"));
    db.AddRecentGame("Klondike");
    db.SetCurrentGame("Klondike", "Klondike");
  };
  writeAll();
  const quint32 written = FileChangeCounter(PrefsPath());
  ASSERT_NE(written, 0u);
  // The same values again, including the game already heading the recent list, must not touch the
  // file.
  writeAll();
  EXPECT_EQ(FileChangeCounter(PrefsPath()), written);
  // Another game: its name and the recent games in one transaction.
  db.SetCurrentGame("Spider", "spider");
  EXPECT_EQ(FileChangeCounter(PrefsPath()), written + 1);
  // The two spellings tell the arguments apart: the first becomes the current game, the second
  // enters the recent list.
  EXPECT_EQ(db.GetPref("CurrentGame").toString(), "Spider");
  EXPECT_EQ(db.GetRecentGames(), (QStringList{"spider", "Klondike"}));
  db.SetCurrentGame("Spider", "spider");
  db.SetPref("CardBack", 4);
  EXPECT_EQ(FileChangeCounter(PrefsPath()), written + 2);
  EXPECT_EQ(db.GetPref("CardBack").toInt(), 4);
  EXPECT_TRUE(mMessages.isEmpty());
}

TEST_F(PrefsTest, ValueHelpersReadOldTextFormsAndRejectNonsense) {
  struct Case {
    QVariant stored;
    bool asBool;              // with fallback false
    std::optional<qint32> asInt;
    std::optional<QColor> asColor;
  };
  // An empty optional means the value must be refused for that type. The text 2 is no bool, so the
  // fallback answers, but it is the int 2 and, as an RGB number, a blue of 2. One shifted left by
  // 40 is non-zero, hence true, but too large for 32 bits.
  const Case cases[] = {
      {QVariant(), false, std::nullopt, std::nullopt},
      {QString("True"), true, std::nullopt, std::nullopt},
      {QString("False"), false, std::nullopt, std::nullopt},
      {QString("2"), false, 2, QColor(0, 0, 2)},
      {QString("&h0026400D"), false, std::nullopt, QColor(0x26, 0x40, 0x0D)},
      {QString("#FFFFFF"), false, std::nullopt, QColor(255, 255, 255)},
      {QString("blue"), false, std::nullopt, std::nullopt},
      {QVariant(qlonglong(1) << 40), true, std::nullopt, std::nullopt},
      {QVariant(-1), true, -1, std::nullopt},
      {QByteArray("\x01\x02"), false, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.toString().toStdString());
    EXPECT_EQ(PrefToBool(c.stored, false), c.asBool);
    EXPECT_EQ(PrefToInt(c.stored), c.asInt);
    EXPECT_EQ(PrefToColor(c.stored), c.asColor);
  }
}

class GlobalPrefsTest : public StorageTest {
 protected:
  void TearDown() override {
    // Releasing gPrefs writes settings, so it comes before the base class cleans up.
    gPrefs.reset();
    StorageTest::TearDown();
  }
};

TEST_F(GlobalPrefsTest, EmptyStoreKeepsEveryDefault) {
  Open();
  gPrefs = std::make_unique<GlobalPrefsClass>();
  gPrefs->LoadPrefs();
  EXPECT_EQ(gPrefs->GetBackgroundColor(), QColor(0x26, 0x40, 0x0D));
  EXPECT_EQ(gPrefs->GetCardBack(), 0);
  EXPECT_EQ(gPrefs->GetSaveGames(), 2);
  EXPECT_FALSE(gPrefs->GetAlwaysAutoPlay());
  EXPECT_FALSE(gPrefs->GetUseClickLock());
  for (bool on : {gPrefs->GetShowScore(), gPrefs->GetShowScoreCumulative(), gPrefs->GetShowTimer(),
                  gPrefs->GetShowMoves(), gPrefs->GetShowGameLoadedMessage(), gPrefs->GetConfirmNewGame()})
    EXPECT_TRUE(on);
}

TEST_F(GlobalPrefsTest, StoredValuesReplaceDefaultsUnlessUnusable) {
  struct Case {
    const char* key;
    QVariant stored;
    std::function<QVariant(const GlobalPrefsClass&)> read;
    QVariant expected;
  };
  auto cardBack = [](const GlobalPrefsClass& p) { return QVariant(p.GetCardBack()); };
  auto saveGames = [](const GlobalPrefsClass& p) { return QVariant(p.GetSaveGames()); };
  auto moves = [](const GlobalPrefsClass& p) { return QVariant(p.GetShowMoves()); };
  auto colour = [](const GlobalPrefsClass& p) { return QVariant(p.GetBackgroundColor()); };
  // These cases mark the limits: card back 3 is kept while 4 and -1 fall back to 0, and save mode
  // 7 falls back to 2. The text False is understood, but maybe leaves the default true.
  const Case cases[] = {
      {"ShowMoves", false, moves, false},
      {"ShowMoves", QString("False"), moves, false},
      {"ShowMoves", QString("maybe"), moves, true},
      {"CardBack", 3, cardBack, 3},
      {"CardBack", 4, cardBack, 0},
      {"CardBack", -1, cardBack, 0},
      {"CardBack", QString("green"), cardBack, 0},
      {"SaveGames", 0, saveGames, 0},
      {"SaveGames", 7, saveGames, 2},
      {"BackgroundColor", QColor(0, 0, 0), colour, QColor(0, 0, 0)},
      {"BackgroundColor", QString("dark"), colour, QColor(0x26, 0x40, 0x0D)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.stored.toString().toStdString());
    // A fresh file keeps the key stored by the previous case from being loaded here.
    QFile::remove(PrefsPath());
    PrefsDatabaseClass& db = Open();
    db.SetPref(c.key, c.stored);
    GlobalPrefsClass prefs;
    prefs.LoadPrefs();
    EXPECT_EQ(c.read(prefs), c.expected);
    if (QString(c.key) != "ShowMoves") {
      EXPECT_TRUE(prefs.GetShowMoves());
    }
    // Closes the file so that the next round can delete it. prefs is destroyed after this, with no
    // database open.
    gPrefsDatabase.reset();
  }
}

TEST_F(GlobalPrefsTest, SettersWriteThroughAndReleaseWritesAllEleven) {
  Open();
  gPrefs = std::make_unique<GlobalPrefsClass>();
  gPrefs->LoadPrefs();
  gPrefs->SetCardBack(2);
  EXPECT_EQ(gPrefsDatabase->GetPref("CardBack").toInt(), 2);
  gPrefs->SetBackgroundColor(QColor(1, 2, 3));
  EXPECT_EQ(PrefToColor(gPrefsDatabase->GetPref("BackgroundColor")), QColor(1, 2, 3));
  gPrefs->SetUseClickLock(true);
  // The setters touched three keys; after the release the other eight must be in the table as
  // well.
  gPrefs.reset();

  EXPECT_EQ(Rows("SELECT COUNT(*) FROM Prefs"), QStringList{"11"});
  GlobalPrefsClass again;
  again.LoadPrefs();
  EXPECT_EQ(again.GetCardBack(), 2);
  EXPECT_EQ(again.GetBackgroundColor(), QColor(1, 2, 3));
  EXPECT_TRUE(again.GetUseClickLock());
  EXPECT_FALSE(again.GetAlwaysAutoPlay());
  EXPECT_TRUE(mMessages.isEmpty());
}

TEST_F(GlobalPrefsTest, WithoutDatabaseNothingIsReadOrWritten) {
  GlobalPrefsClass prefs;
  // Open() was not called, so loading must cope without a database, and the setter still changes
  // the value in memory.
  prefs.LoadPrefs();
  prefs.SetCardBack(3);
  EXPECT_EQ(prefs.GetCardBack(), 3);
}

}  // namespace
