/*
 * Takes the application through start-up, use and quit, and checks what it leaves in the settings,
 * the windows and the menus. Two table tests try the pure calculations; the others use a fixture
 * that empties the global settings objects, so that Event_Open has to make them. The tests then
 * look at the results through the globals, the menu items found by name, and mShown, the messages
 * shown. Settings pass from one run to the next through the file in mPrefsDir, and tests that
 * install a hook or set a global put it back themselves.
 */
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "ShellTestSupport.h"
#include "app/App.h"
#include "app/Globals.h"
#include "app/MainMenuBar.h"
#include "engine/TableClass.h"
#include "platform/FolderItem.h"
#include "platform/PlatformGlobals.h"
#include "storage/GlobalPrefs.h"
#include "storage/PrefsDatabase.h"
#include "windows/PlayWindow.h"
#include "windows/StatusTextLabel.h"

// Each answer is judged by itself, and a missing one counts as no objection: the last row has no
// version, yet its architecture still selects the old renderer. 0x1030 and 0x1029 stand on either
// side of the version limit.
TEST(SystemCheckTest, VersionAndArchitectureAnswers) {
  const struct {
    std::optional<int> version, architecture;
    bool tooOld, oldRenderer;
  } cases[] = {
      {std::nullopt, std::nullopt, false, false},  // this platform: no answers
      {0x1030, 10, false, false},
      {0x1029, 10, true, false},
      {0x1039, 2, false, true},
      {std::nullopt, 2, false, true},
  };
  for (const auto& c : cases) {
    const App::SystemCheck check = App::CheckSystem({c.version, c.architecture});
    EXPECT_EQ(check.tooOld, c.tooOld);
    EXPECT_EQ(check.useOldRenderer, c.oldRenderer);
  }
}

TEST(DefaultFramesTest, ResetPositionsFollowTheMainScreen) {
  // The play window is centred by the available size: (1280 - 780) / 2 = 250 and (778 - 520) / 2 =
  // 129. Where that turns negative, x becomes 0 and y the available top plus 80: (500 - 520) / 2 =
  // -10 gives 22 + 80 = 102. The help window goes by the whole screen, centred across and a third
  // of the spare height down: (800 - 320) / 3 = 160, and (768 - 320) / 3 = 149 rounded down.
  const struct {
    QRect screen, available, play, help;
  } cases[] = {
      {QRect(0, 0, 1280, 800), QRect(0, 22, 1280, 778), QRect(250, 129, 780, 520), QRect(390, 160, 500, 320)},
      {QRect(0, 0, 1024, 768), QRect(0, 22, 1023, 500), QRect(121, 102, 780, 520), QRect(262, 149, 500, 320)},
      {QRect(0, 0, 640, 480), QRect(0, 22, 640, 458), QRect(0, 22 + 80, 780, 520), QRect(70, 53, 500, 320)},
  };
  for (const auto& c : cases) {
    const App::DefaultFrames f = App::ComputeDefaultFrames(c.screen, c.available);
    EXPECT_EQ(f.play, c.play);
    EXPECT_EQ(f.help, c.help);
    // The finder's frame is the same on all three screens.
    EXPECT_EQ(f.finder, QRect(10, 50, 600, 400));
  }
}

// Every test starts with an App that has not been opened and with no settings objects.
class AppStartTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Start-up makes the settings and the database itself.
    gPrefs.reset();
    gPrefsDatabase.reset();
  }
  void TearDown() override {
    // Also runs after a start that failed, so Event_Close has to cope with a program that never
    // fully opened. It precedes the base class's TearDown, which ends the surroundings the App ran
    // in.
    mApp.Event_Close();
    ShellTest::TearDown();
  }
  App mApp;
};

// Two runs of the same App on one settings file: the first finds no settings, the second must take
// up what the first left.
TEST_F(AppStartTest, FirstRunThenLaterRuns) {
  ASSERT_TRUE(mApp.Event_Open());
  EXPECT_EQ(gPrefsDatabase->GetPref(QStringLiteral("RanOnce")).toString(), QStringLiteral("Yes"));
  EXPECT_EQ(gPrefsDatabase->GetPref(QStringLiteral("CurrentGame")).toString(), QStringLiteral("Klondike"));
  EXPECT_FALSE(gUseOldRenderer);
  EXPECT_TRUE(QApplication::quitOnLastWindowClosed());
  // Without the game's class the window opens on an empty table that says so.
  PlayWindow* w = Globals::ThePlayWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  // The table is empty only if Klondike's class is not linked into the test program, so the status
  // text is checked only then.
  if (!gTable->mCurrentGame) {
    EXPECT_TRUE(w->StatusText()->text().contains(QStringLiteral("Klondike")));
  }
  EXPECT_EQ(MainMenuBar::Instance()->Item(QStringLiteral("OnlineVisitDecklane"))->text(),
            QStringLiteral("&Visit decklane.example"));

  // A setting changed during the run reaches the file at quit; a later run keeps
  // CurrentGame as it was.
  gPrefs->SetShowTimer(false);
  // A name that is no game: had the second start written its first-run values again, this would
  // read Klondike.
  gPrefsDatabase->SetPref(QStringLiteral("CurrentGame"), QStringLiteral("Stale Name"));
  mApp.Event_Close();
  EXPECT_EQ(gPrefs, nullptr);
  EXPECT_EQ(gPrefsDatabase, nullptr);
  EXPECT_EQ(gPlayWindow, nullptr);
  EXPECT_EQ(gTable, nullptr);
  // Objects given to deleteLater wait for an event loop, and none runs here; sending the events by
  // hand clears the first run's objects away before the second start.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  ASSERT_TRUE(mApp.Event_Open());
  EXPECT_FALSE(gPrefs->GetShowTimer());
  EXPECT_EQ(gPrefsDatabase->GetPref(QStringLiteral("CurrentGame")).toString(), QStringLiteral("Stale Name"));
  ASSERT_NE(Globals::ThePlayWindow(), nullptr);
  EXPECT_EQ(gTable->mCurrentGame, nullptr);
  EXPECT_TRUE(Globals::ThePlayWindow()->StatusText()->text().contains(QStringLiteral("Stale Name")));
}

TEST_F(AppStartTest, WithAGameFinderStartUpOpensIt) {
  std::vector<int> opened;
  // With an opener registered, start-up calls it once with -1 and makes no play window.
  Globals::RegisterGameFinderOpener([&](int tab) { opened.push_back(tab); });
  ASSERT_TRUE(mApp.Event_Open());
  EXPECT_EQ(opened, std::vector<int>{-1});
  EXPECT_EQ(Globals::ThePlayWindow(), nullptr);
  // The opener refers to the local vector, so it must be unregistered before that goes.
  Globals::RegisterGameFinderOpener({});
}

TEST_F(AppStartTest, OnlineItemsOpenTheirPagesOnTheSite) {
  ASSERT_TRUE(mApp.Event_Open());
  QStringList opened;
  // Catches the addresses, so no browser starts. They are compared as one list, hence the expected
  // ones stand in the order of the items chosen.
  Globals::SetUrlOpenerForTesting([&](const QUrl& url) { opened << url.toString(); });
  for (const char* item : {"OnlineVisitDecklane", "OnlineCheckforUpdate", "OnlineJoinTricklore", "OnlineTellFriends",
                           "OnlineViewTotalWinnableDeals", "HelpContactBrightfen"})
    EXPECT_TRUE(MainMenuBar::Instance()->Choose(QString::fromLatin1(item))) << item;
  Globals::SetUrlOpenerForTesting({});
  EXPECT_EQ(opened, (QStringList{"http://decklane.example/", "http://decklane.example/upgrade/?version=2.7.1",
                                 "http://decklane.example/join/", "http://decklane.example/share/",
                                 "http://decklane.example/winnabledeals/", "http://decklane.example/contact/"}));
}

TEST_F(AppStartTest, TooOldSystemIsToldAndQuits) {
  // Both answers are bad ones here, so the message and the old renderer are checked in one start.
  App::SetSystemAnswersForTesting(App::SystemAnswers{0x1029, 2});
  EXPECT_TRUE(mApp.Event_Open());  // the steps go on; the quit comes after them
  App::SetSystemAnswersForTesting(std::nullopt);
  EXPECT_NE(gPrefsDatabase, nullptr);
  ASSERT_FALSE(mShown.empty());
  EXPECT_EQ(mShown[0].message, QStringLiteral("Newer Mac OS X version required."));
  EXPECT_EQ(mShown[0].actionCaption, QStringLiteral("Quit"));
  EXPECT_TRUE(gUseOldRenderer);
  // A global that outlives this test; FirstRunThenLaterRuns expects it to be false.
  gUseOldRenderer = false;
}

TEST_F(AppStartTest, UnusableDatabaseStopsStartUp) {
  // A file that is not a database where the preferences should be.
  QFile junk(mPrefsDir.filePath(PrefsDatabaseClass::kFileName));
  // WriteOnly empties a file that is already there, so nothing but the junk remains. SQLite knows
  // its files by their opening bytes, which these are not.
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write(QByteArray(4096, 'x'));
  junk.close();
  EXPECT_FALSE(mApp.Event_Open());
  ASSERT_FALSE(mShown.empty());
  EXPECT_TRUE(mShown[0].message.startsWith(QStringLiteral("Error opening preferences.")));
  EXPECT_EQ(Globals::ThePlayWindow(), nullptr);
}

TEST_F(AppStartTest, AnotherProgramsDatabaseStopsStartUpWithOneMessage) {
  const QString path = mPrefsDir.filePath(PrefsDatabaseClass::kFileName);
  {
    // Starts from no file, so that the database made here holds the other program's table alone.
    QFile::remove(path);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &other), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(other, "CREATE TABLE Notes (Body TEXT); INSERT INTO Notes VALUES ('x')", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
  }
  // Only messages of the start that follows may count towards the single one expected.
  mShown.clear();
  EXPECT_FALSE(mApp.Event_Open());
  ASSERT_EQ(mShown.size(), 1u);
  EXPECT_TRUE(mShown[0].message.startsWith(QStringLiteral("Error opening preferences.")));
  EXPECT_EQ(mShown[0].explanation,
            QStringLiteral("This file is not a preferences file of Decklane:\n") + QDir::toNativeSeparators(path) +
                QStringLiteral("\n\nMove it elsewhere or rename it, and start Decklane again: it then makes a new "
                               "preferences file."));
  EXPECT_EQ(Globals::ThePlayWindow(), nullptr);
}

// Another program dropped the settings while the game ran: the close still leaves a file
// whose next start is no first run and opens on the game last played.
TEST_F(AppStartTest, SettingsDroppedWhileRunningAreNoFirstRunNextTime) {
  ASSERT_TRUE(mApp.Event_Open());
  gPrefsDatabase->SetCurrentGame(QStringLiteral("Spider"), QStringLiteral("Spider"));
  // The game's name must be in the file before the table is dropped; a write still waiting could
  // otherwise arrive after the drop and hide the case under test.
  ASSERT_TRUE(QTest::qWaitFor([] { return gPrefsDatabase->AllWritten(); }, 5000));
  {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(gPrefsDatabase->FilePath().toUtf8().constData(), &other), SQLITE_OK);
    // If the program has the file locked, the drop waits up to five seconds instead of failing at
    // once.
    sqlite3_busy_timeout(other, 5000);
    EXPECT_EQ(sqlite3_exec(other, "DROP TABLE Prefs", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
  }
  mApp.Event_Close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // A new object on the same file shows what was really written, not what the closed one held in
  // memory.
  PrefsDatabaseClass again(mPrefsDir.filePath(PrefsDatabaseClass::kFileName));
  EXPECT_EQ(again.GetPref(QStringLiteral("RanOnce")).toString(), QStringLiteral("Yes"));
  EXPECT_EQ(again.GetPref(QStringLiteral("CurrentGame")).toString(), QStringLiteral("Spider"));
}

TEST_F(AppStartTest, AnotherCopyStartingBringsTheWindowsForward) {
  ASSERT_TRUE(mApp.Event_Open());
  PlayWindow* play = Globals::ThePlayWindow();
  ASSERT_NE(play, nullptr);
  play->showMinimized();
  // Without a window that is really minimised, the checks after BringToFront would prove nothing.
  ASSERT_TRUE(play->isMinimized());
  mApp.BringToFront();
  EXPECT_TRUE(play->isVisible());
  EXPECT_FALSE(play->isMinimized());
}

TEST_F(AppStartTest, RecentGamesFillTheRecentMenuMostRecentFirst) {
  ASSERT_TRUE(mApp.Event_Open());
  MainMenuBar* bar = MainMenuBar::Instance();
  QAction* recent = bar->Item(QStringLiteral("GameRecent"));
  bar->UpdateMenuItems();
  EXPECT_TRUE(bar->Children(recent).empty());
  // One more than the menu holds: of eleven names the ten latest stay, Game 11 first and Game 2
  // last, and Game 1 drops out.
  for (int i = 1; i <= 11; ++i) gPrefsDatabase->AddRecentGame(QStringLiteral("Game %1").arg(i));
  bar->UpdateMenuItems();
  const auto items = bar->Children(recent);
  ASSERT_EQ(items.size(), 10u);
  // As shown, without their access letters.
  EXPECT_EQ(items.front()->iconText(), QStringLiteral("Game 11"));
  EXPECT_EQ(items.back()->iconText(), QStringLiteral("Game 2"));
  // Choosing a name that is no game starts nothing and leaves the table as it was.
  items.front()->trigger();
  EXPECT_EQ(gTable->mCurrentGame, nullptr);
}

TEST_F(AppStartTest, ResetAllWritesTheTwelveKeysAndMovesTheOpenWindow) {
  ASSERT_TRUE(mApp.Event_Open());
  PlayWindow* w = Globals::ThePlayWindow();
  // A place and size far from the defaults, so that the reset has something to change.
  w->SetContentFrame(QRect(5, 5, 300, 200));
  MainMenuBar::Instance()->SetFrontWindowOverride(w);
  EXPECT_TRUE(MainMenuBar::Instance()->Choose(QStringLiteral("WindowResetAlltoDefaultPositions")));
  // Three windows with four keys each make the twelve; each key must hold a value that reads as a
  // number.
  for (const char* prefix : {"PlayWindow", "GameFinderWindow", "HelpWindow"})
    for (const char* key : {"PosX", "PosY", "Width", "Height"})
      EXPECT_TRUE(PrefToInt(gPrefsDatabase->GetPref(QString::fromLatin1(prefix) + QString::fromLatin1(key))))
          << prefix << key;
  EXPECT_EQ(PrefToInt(gPrefsDatabase->GetPref(QStringLiteral("GameFinderWindowPosY"))), 50);
  EXPECT_EQ(w->ContentWidth(), 780);
  EXPECT_EQ(w->ContentHeight(), 520);
  // Compared with the stored value, since the default left edge depends on the screen the test
  // runs on.
  EXPECT_EQ(w->ContentFrame().left(), *PrefToInt(gPrefsDatabase->GetPref(QStringLiteral("PlayWindowPosX"))));
}

TEST_F(AppStartTest, QuitAsksThePlayWindowFirstAndCancelKeepsEverythingOpen) {
  ASSERT_TRUE(mApp.Event_Open());
  QMainWindow other;
  other.show();
  PlayWindow* play = Globals::ThePlayWindow();
  ASSERT_TRUE(play && play->isVisible());
  // Quit must ask this window before it closes others: if it went the other way round, the second
  // window would already be gone.
  play->mModalDialogIsShowing = true;  // a window that refuses to close
  mApp.Quit();
  EXPECT_TRUE(other.isVisible());
  EXPECT_TRUE(play->isVisible());
  // Lets the window close again when TearDown ends the App.
  play->mModalDialogIsShowing = false;
}
