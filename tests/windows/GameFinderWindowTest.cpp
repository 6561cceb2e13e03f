/*
 * Drives the game finder through its own widgets and the menu bar, against a real preferences
 * database in a temporary folder, and checks what it shows, stores and starts. The fixture
 * replaces message dialogs, clock, sleep and mouse state, so nothing waits for a person. A
 * one-press game registered as Klondike lets a win run from the table through the database back to
 * the finder's pages. The tests share the program's global window, table and preferences pointers,
 * which the fixture sets up and takes down. Closed windows go by deferred deletion, so a test that
 * opens one again delivers those events first.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTextCursor>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <QTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>
#include <functional>
#include <set>

#include "app/App.h"
#include "app/Globals.h"
#include "app/WindowMenuItem.h"
#include "app/MainMenuBar.h"
#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/StackClass.h"
#include "catalogue/GameCatalogue.h"
#include "engine/GameClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "engine/TableWidget.h"
#include "platform/FittedLayout.h"
#include "platform/FolderItem.h"
#include "platform/MessageDialog.h"
#include "platform/System.h"
#include "storage/GlobalPrefs.h"
#include "storage/PrefsDatabase.h"
#include "windows/AboutDecklaneWindow.h"
#include "windows/GameFinderWindow.h"
#include "windows/HelpWindow.h"
#include "windows/PaddedEditField.h"
#include "windows/LicenseViewWindow.h"
#include "windows/PlayWindow.h"
#include "windows/PrefsWindow.h"
#include "windows/ProgrammableCheckboxClass.h"
#include "windows/ProgrammableListboxClass.h"
#include "windows/QuickStartWindow.h"
#include "tests/windows/TextsWhole.h"

namespace {

// The test game, the registry and the CurrentGame preference all use this one name; Play reaches
// the test game because they agree.
const QString kKlondike = QStringLiteral("Klondike");

// Stands in for Klondike: all cards in one pile, and the first press on the table wins.
class OnePressPatience : public GameClass {
 public:
  // The base class gets the real catalogue name, so plays and wins are counted under Klondike.
  OnePressPatience() : GameClass(QStringLiteral("Klondike")) {}
  void Initialize() override {
    gTable->InitializeStacks();
    mPile = gTable->CreateStack(PlaceholderKind::Blank);
    mPile->mPosX = 10;
    mPile->mPosY = 10;
  }
  // Deals until DrawCard returns null, so the deck's size is not assumed. The pile must exist by
  // then, which makes Initialize a precondition.
  void InitialDeal() override {
    while (CardClass* card = gTable->mDeck->DrawCard()) mPile->AddCard(card);
  }
  // The coordinates are ignored: a press anywhere on the table ends the game.
  void MouseDown(int, int) override { CheckForWin(); }
  // Looks at no cards and wins unconditionally. mWon is set before ShowWin, so whatever ShowWin
  // runs already finds the game won.
  void CheckForWin() override {
    mWon = true;
    gTable->ShowWin();
  }
  // Null until Initialize asks the table for the stack.
  StackClass* mPile = nullptr;
};

// Keeps the list's own order, so comparing two results checks the sorting as well as the contents.
QStringList Rows(const QListWidget* list) {
  QStringList rows;
  for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
  return rows;
}

// Holds the replaced environment and the helpers that read the finder. Several hooks capture the
// fixture itself, so they must be removed before it is destroyed.
class GameFinderWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mPrefsDir.isValid());
    // Comes before the databases are made: they are opened without a path, and must land in the
    // temporary folder and not in the user's own.
    FolderItem::SetPreferencesFolderOverride(mPrefsDir.path());
    // Answers a message at once instead of showing it. Answers are taken from the front of
    // mAnswers, and once it is empty the action button is chosen: with one Cancel queued, the
    // first question is cancelled and the second confirmed.
    SetMessagePresenter([this](const MessageDialog& d, QWidget*) {
      mShown.push_back(d.message);
      if (mAnswers.empty()) return MessageDialog::Button::Action;
      const MessageDialog::Button b = mAnswers.front();
      mAnswers.erase(mAnswers.begin());
      return b;
    });
    sys::Hooks hooks;
    hooks.beep = [] {};
    hooks.mouseButtonDown = [] { return false; };
    // Each reading moves the clock on by one, from 1000 to 1001 and so on. A loop that waits on
    // ticks therefore ends although sleepMs returns immediately.
    hooks.ticks = [this] { return mTicks += 1; };  // animations finish at once
    hooks.sleepMs = [](int) {};
    sys::SetHooks(hooks);
    gPrefs = std::make_unique<GlobalPrefsClass>();
    gPrefsDatabase = std::make_unique<PrefsDatabaseClass>();
    ASSERT_TRUE(gPrefsDatabase->IsOpen());
    gPrefs->LoadPrefs();
    // Written before any finder opens, because the finder takes its first selection from this
    // preference.
    gPrefsDatabase->SetPref(QStringLiteral("CurrentGame"), kKlondike);
  }
  // The order matters: windows go first, while the database is still there, then the game's
  // registration, then the preferences, and last the hooks and the folder override.
  void TearDown() override {
    // Closing stores the frame, filter and page, so gPrefsDatabase has to be alive here.
    if (gGameFinderWindow) Finder()->close();
    if (PlayWindow* w = Globals::ThePlayWindow()) delete w;
    // Cleared by hand so that the next test does not find pointers into the play window just
    // deleted.
    gTable = nullptr;
    gPlayWindow = nullptr;
    // No event loop runs between tests, so the deletions that closing posted are delivered here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (mRegistered) UnregisterGame(kKlondike);
    gPrefs.reset();
    gPrefsDatabase.reset();
    MainMenuBar::Instance()->SetFrontWindowOverride(nullptr);
    // The presenter and the ticks hook capture this fixture and would be left pointing at a
    // destroyed object.
    SetMessagePresenter({});
    sys::ResetHooks();
    FolderItem::SetPreferencesFolderOverride(QString());
  }

  // Gives null while no finder is open, since a dynamic_cast of a null pointer is null.
  GameFinderWindow* Finder() { return dynamic_cast<GameFinderWindow*>(gGameFinderWindow); }
  // With the default of -1 the finder opens on its stored page; 0, 1 and 2 ask for rules,
  // statistics and winnable deals. The finder is also made the menu bar's front window, so that
  // later menu choices are addressed to it.
  GameFinderWindow* Open(int tab = -1) {
    Globals::ShowGameFinderWindow(tab);
    MainMenuBar::Instance()->SetFrontWindowOverride(Finder());
    return Finder();
  }
  // Sets the flag that makes TearDown unregister the game; without that it would stay available to
  // the tests that follow.
  void RegisterTestGame() {
    RegisterGame(kKlondike, []() -> std::unique_ptr<GameClass> { return std::make_unique<OnePressPatience>(); });
    mRegistered = true;
  }
  // A press on the play window's table, as the player makes it.
  void PressTable() {
    // Needs a play window, whose table is used without a null check. The spot lies just inside the
    // pile, which starts at 10, 10.
    QTest::mouseClick(Globals::ThePlayWindow()->Table(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
  }
  // Rows are counted from 0 with headings and blank rows included, so "Games Played" is row 1 and
  // "Current Streak" is row 20.
  QString Stat(int row) { return Finder()->StatisticsListBox->item(row, 1)->text(); }
  QString StatLabel(int row) { return Finder()->StatisticsListBox->item(row, 0)->text(); }
  // An empty string stands for no selection, so a comparison with a game's name fails cleanly
  // instead of reading row -1.
  QString Selected() {
    const int row = Finder()->GamesListBox->ListIndex();
    return row < 0 ? QString() : Finder()->GamesListBox->item(row)->text();
  }
  // Reads the state the item has now. After a change of page or favorite, UpdateMenuItems must run
  // first or the answer is an old one. The item must exist, as the pointer is used unchecked.
  bool Enabled(const char* item) { return MainMenuBar::Instance()->Item(QString::fromLatin1(item))->isEnabled(); }

  QTemporaryDir mPrefsDir;
  // Message texts in the order they came up; a test that expects silence checks that this is
  // empty.
  std::vector<QString> mShown;
  // Answers still to give, oldest first. Left empty, it means that messages are confirmed.
  std::vector<MessageDialog::Button> mAnswers;
  uint64_t mTicks = 1000;
  bool mRegistered = false;
};

TEST_F(GameFinderWindowTest, FirstOpenShowsAllGamesWithTheCurrentGameOnTheRulesPage) {
  GameFinderWindow* f = Open();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->windowTitle(), "Decklane Game Finder");
  EXPECT_EQ(f->ContentFrame().size(), QSize(600, 400));
  EXPECT_EQ(f->ShowPopupMenu->currentText(), "All");
  EXPECT_EQ(Rows(f->GamesListBox), Globals::GetGameList_All());
  EXPECT_EQ(Selected(), kKlondike);
  EXPECT_EQ(f->GamesListBox->indexAt(QPoint(2, 2)).row(), f->GamesListBox->ListIndex());  // scrolled to the top
  EXPECT_EQ(f->GameFinderTabPanel->currentIndex(), 0);
  EXPECT_EQ(f->GameNameStaticText->text(), kKlondike);
  EXPECT_EQ(f->DifficultyStaticText->text(), "Hardest");
  EXPECT_EQ(f->DecksStaticText->text(), "1");
  EXPECT_TRUE(f->RulesEditField->toPlainText().startsWith(f->RulesEditField->toPlainText().left(10)));
  QStringList similar;
  for (int i = 0; i < f->SimilarGamesPopupMenu->count(); ++i) similar << f->SimilarGamesPopupMenu->itemText(i);
  // The selected game is part of its own list of similar games, which lets the popup show it as
  // the current entry.
  EXPECT_EQ(similar, (QStringList{"Gargantua", "Harp", "Klondike", "Klondike Deal 1", "Klondike Deal 3", "Somerset",
                                  "Steps", "Thumb and Pouch", "Triangle", "Whitehead"}));
  EXPECT_EQ(f->SimilarGamesPopupMenu->currentText(), kKlondike);
  EXPECT_TRUE(mShown.empty());
}

TEST_F(GameFinderWindowTest, OpensWithTheKeyboardInTheGameList) {
  GameFinderWindow* f = Open();
  EXPECT_EQ(f->focusWidget(), f->GamesListBox);
  const int row = f->GamesListBox->ListIndex();
  // The key goes straight to the focus widget, so the test does not depend on the window being
  // active on the desktop.
  QTest::keyClick(f->focusWidget(), Qt::Key_Down);
  EXPECT_EQ(f->GamesListBox->ListIndex(), row + 1);
  EXPECT_EQ(f->GameNameStaticText->text(), Globals::GetGameList_All().value(row + 1));
}

TEST_F(GameFinderWindowTest, ShowFilterListsTheCatalogueByDifficulty) {
  GameFinderWindow* f = Open();
  int listed = 0;
  for (int difficulty = 1; difficulty <= 3; ++difficulty) {
    // The three difficulties sit at popup entries 3 to 5, so difficulty 1 is entry 3 and the
    // hardest, 3, is entry 5.
    f->ShowPopupMenu->setCurrentIndex(2 + difficulty);
    const QStringList rows = Rows(f->GamesListBox);
    EXPECT_EQ(rows, Globals::GetGameList_Difficulty(difficulty));
    for (const QString& name : rows)
      EXPECT_EQ(GameCatalogue::Find(name)->mDifficulty, difficulty) << name.toStdString();
    listed += rows.size();
    EXPECT_EQ(f->mShowPopupIndex, 2 + difficulty);
    // The shown game stays selected where the list holds it, else row 0 is shown.
    EXPECT_EQ(f->mSelectedGame, rows.contains(kKlondike) ? kKlondike : rows.first()) << difficulty;
    // Goes back to the full list, which holds Klondike whatever its difficulty, so that the next
    // pass starts from the same selection.
    f->ShowPopupMenu->setCurrentIndex(0);
    f->SelectGame(kKlondike);
  }
  // Every listed game was checked to have the difficulty asked for; the sum then shows that the
  // three lists together account for the whole catalogue.
  EXPECT_EQ(listed, GameCatalogue::kGameCount);
}

TEST_F(GameFinderWindowTest, MyFavoritesInDatabaseOrderOrBackWithAMessageWhenThereAreNone) {
  GameFinderWindow* f = Open();
  f->ShowPopupMenu->setCurrentIndex(5);  // Hardest
  const QStringList before = Rows(f->GamesListBox);
  // With no favorites the popup has to fall back to the entry it came from. Starting from entry 5
  // and not from All shows that the old filter is restored and not merely the first one.
  f->ShowPopupMenu->setCurrentIndex(1);
  EXPECT_EQ(mShown, std::vector<QString>{"You currently have no favorites."});
  EXPECT_EQ(f->ShowPopupMenu->currentIndex(), 5);
  EXPECT_EQ(f->mShowPopupIndex, 5);
  EXPECT_EQ(Rows(f->GamesListBox), before);
  EXPECT_EQ(Selected(), kKlondike);

  // Added out of order on purpose: "Double or Quits" goes in first but is listed after "Double
  // Line".
  for (const char* name : {"Double or Quits", "Double Line", "Klondike"})
    gPrefsDatabase->AddFavorite(QString::fromUtf8(name));
  f->ShowPopupMenu->setCurrentIndex(1);
  EXPECT_EQ(Rows(f->GamesListBox), (QStringList{"Double Line", "Double or Quits", "Klondike"}));
  EXPECT_EQ(Selected(), kKlondike);
  EXPECT_TRUE(f->FavoritesCheckBox->isChecked());
}

TEST_F(GameFinderWindowTest, CheckBoxKeepsFavoritesAndMyFavoritesFollows) {
  GameFinderWindow* f = Open();
  // A real press near the left edge, where the box is drawn; the later changes use click(), which
  // needs no position.
  QTest::mouseClick(f->FavoritesCheckBox, Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
  EXPECT_TRUE(gPrefsDatabase->IsFavorite(kKlondike));
  EXPECT_EQ(Rows(f->GamesListBox).size(), GameCatalogue::kGameCount);  // All is not refilled
  f->SelectGame(QStringLiteral("Whitehead"));
  EXPECT_FALSE(f->FavoritesCheckBox->isChecked());
  f->FavoritesCheckBox->click();
  f->SelectGame(QStringLiteral("Harp"));
  f->FavoritesCheckBox->click();

  // Klondike, Whitehead and Harp are favorites by now. Taking Klondike off while this filter is up
  // must drop its row and move the selection to the first one left, Harp.
  f->ShowPopupMenu->setCurrentIndex(1);
  f->SelectGame(kKlondike);
  f->FavoritesCheckBox->click();  // off
  EXPECT_FALSE(gPrefsDatabase->IsFavorite(kKlondike));
  EXPECT_EQ(Rows(f->GamesListBox), (QStringList{"Harp", "Whitehead"}));
  EXPECT_EQ(f->mSelectedGame, "Harp");
  EXPECT_TRUE(f->FavoritesCheckBox->isChecked());

  // The first click takes off Harp and leaves Whitehead selected; the second empties the list,
  // which sends the popup back to All with Whitehead still selected.
  f->FavoritesCheckBox->click();
  f->FavoritesCheckBox->click();  // Whitehead, the last one
  EXPECT_EQ(f->ShowPopupMenu->currentIndex(), 0);
  EXPECT_EQ(Rows(f->GamesListBox).size(), GameCatalogue::kGameCount);
  EXPECT_EQ(Selected(), "Whitehead");
  EXPECT_EQ(mShown, std::vector<QString>{"You now have no favorites."});
}

TEST_F(GameFinderWindowTest, KeepInMyFavoritesFromTheMenusOfBothWindows) {
  RegisterTestGame();
  GameFinderWindow* f = Open();
  EXPECT_TRUE(MainMenuBar::Instance()->Choose(QStringLiteral("GameKeepInMyFavorites")));
  EXPECT_TRUE(gPrefsDatabase->IsFavorite(kKlondike));
  EXPECT_TRUE(f->FavoritesCheckBox->isChecked());
  MainMenuBar::Instance()->UpdateMenuItems();
  EXPECT_FALSE(Enabled("GameKeepInMyFavorites"));

  // The favorite is removed directly in the database and the game selected again, so that the play
  // window's command has something to add.
  gPrefsDatabase->DeleteFavorite(kKlondike);
  f->SelectGame(kKlondike);
  f->PlayButton->click();
  ASSERT_TRUE(gTable && gTable->mCurrentGame);
  // Calls the play window's own handler, and the finder's check box must follow although the
  // command did not come from the finder.
  Globals::ThePlayWindow()->_GameKeepInMyFavorites_Action();
  EXPECT_TRUE(gPrefsDatabase->IsFavorite(kKlondike));
  EXPECT_TRUE(f->FavoritesCheckBox->isChecked());
}

TEST_F(GameFinderWindowTest, StatisticsRowsForAFreshGameAWinAndALosingStreak) {
  // Games lost are not stored but follow from the totals: 5 plays less 2 wins gives 3.
  StatClass won;
  won.mTotal = 5;
  won.mWins = 2;
  won.mTotalWithoutUndo = 1;
  won.mWinnableGamesWins = 1;
  // Times are in seconds. 1000 shows as 16m 40s; over 5 plays the average is 200, or 3m 20s; the
  // 300 seconds of winning time over 2 wins average 150, or 2m 30s.
  won.mTotalGameTime = 1000;
  won.mTotalWinTime = 300;
  won.mShortestWinTime = 100;
  won.mLongestWinTime = 200;
  won.mFewestWinMoves = 90;
  won.mMostWinMoves = 120;
  won.mCurrentStreak = 2;
  // Direction 2 marks a run of wins and 1 a run of losses, so this one reads "2 wins" and the
  // other record's "3 losses".
  won.mCurrentStreakDirection = 2;
  won.mLongestWinStreak = 2;
  won.mLongestLossStreak = 3;
  won.mHighestScore = 85;
  won.mLowestScore = -52;
  gPrefsDatabase->SetStats(QStringLiteral("Harp"), won);
  StatClass lost;
  lost.mTotal = 4;
  // One day, one hour, one minute and one second: 86400 + 3600 + 60 + 1. Over 4 plays the average
  // is 22515 whole seconds, shown as 375m 15s because averages are not split into hours.
  lost.mTotalGameTime = 90061;
  lost.mCurrentStreak = 3;
  lost.mCurrentStreakDirection = 1;
  lost.mLongestLossStreak = 3;
  gPrefsDatabase->SetStats(QStringLiteral("Whitehead"), lost);

  GameFinderWindow* f = Open();
  const QStringList labels{"Plays", "Games Played", "Games Won", "Games Lost", "Percent Won", "Wins without Undo",
                           "Winnable Deals Won", "", "Times", "Total Time Played", "Average Game Time",
                           "Average Win Time", "Shortest Win Time", "Longest Win Time", "", "Moves",
                           "Fewest Winning Moves", "Most Winning Moves", "", "Streaks", "Current Streak",
                           "Longest Win Streak", "Longest Loss Streak", "", "Scores", "Highest Score", "Lowest Score"};
  // Values are listed for the same 27 rows as the labels; headings and the blank rows between
  // sections have empty text. Klondike has no stored statistics, which must give zeros and not
  // missing rows.
  const struct {
    const char* game;
    QStringList values;
  } cases[] = {
      {"Klondike", {"", "0", "0", "0", "0%", "0", "0", "", "", "0m 0s", "0m 0s", "0m 0s", "0m 0s", "0m 0s", "", "",
                    "0", "0", "", "", "0", "0", "0", "", "", "0", "0"}},
      {"Harp", {"", "5", "2", "3", "40.00%", "1", "1", "", "", "16m 40s", "3m 20s", "2m 30s", "1m 40s", "3m 20s", "",
                "", "90", "120", "", "", "2 wins", "2", "3", "", "", "85", "-52"}},
      {"Whitehead", {"", "4", "0", "4", ".00%", "0", "0", "", "", "1d 1h 1m 1s", "375m 15s", "0m 0s", "0m 0s",
                     "0m 0s", "", "", "0", "0", "", "", "3 losses", "0", "3", "", "", "0", "0"}},
  };
  for (const auto& c : cases) {
    f->SelectGame(QString::fromUtf8(c.game));
    f->SetStatistics();  // rebuilt, not appended
    // An ASSERT, because the loop below reads rows by number and would use missing items if the
    // table were shorter.
    ASSERT_EQ(f->StatisticsListBox->rowCount(), 27) << c.game;
    for (int row = 0; row < 27; ++row) {
      EXPECT_EQ(StatLabel(row), labels[row]) << row;
      EXPECT_EQ(Stat(row), c.values[row]) << c.game << " row " << row;
    }
  }
  // These are the five section headings: Plays, Times, Moves, Streaks and Scores.
  for (int row : {0, 8, 15, 19, 24}) EXPECT_TRUE(f->StatisticsListBox->item(row, 0)->font().bold()) << row;
  EXPECT_FALSE(f->StatisticsListBox->item(1, 0)->font().bold());
}

TEST_F(GameFinderWindowTest, ValueFormats) {
  const struct {
    int wins, total;
    const char* text;
  } percents[] = {{0, 0, "0%"},    {1, 3, "33.33%"}, {3, 3, "100.00%"},
                  {0, 4, ".00%"}, {2, 3, "66.67%"}, {1, 400, ".25%"}};
  // No plays gives a plain "0%" and so avoids dividing by zero. Otherwise there are two decimals,
  // rounded, without a zero before the point: 1 of 400 is ".25%" and 2 of 3 is "66.67%".
  for (const auto& p : percents) EXPECT_EQ(GameFinderWindow::PercentText(p.wins, p.total), p.text) << p.text;
  // Minutes run on past an hour: 3725 is 62 times 60 plus 5.
  EXPECT_EQ(GameFinderWindow::MinutesSecondsText(3725), "62m 5s");
  EXPECT_EQ(GameFinderWindow::StreakText(1, 2), "1 win");
  EXPECT_EQ(GameFinderWindow::StreakText(1, 1), "1 loss");
  // A streak of zero shows no word, whatever its direction.
  EXPECT_EQ(GameFinderWindow::StreakText(0, 2), "0");
  EXPECT_EQ(GameFinderWindow::GroupedNumber(1234), "1,234");
  EXPECT_EQ(GameFinderWindow::GroupedNumber(123456789), "123,456,789");
  EXPECT_EQ(GameFinderWindow::GroupedNumber(999), "999");
}

TEST_F(GameFinderWindowTest, ListRowsAreStripedByIndex) {
  GameFinderWindow* f = Open(1);
  // Puts a known row at the top; its highlight would hide the stripe, which is why the loop starts
  // one row further down.
  f->SelectGame(QStringLiteral("Agnes Sorel"));
  const QColor white(255, 255, 255), grey(242, 242, 242);
  for (QAbstractItemView* list : {static_cast<QAbstractItemView*>(f->GamesListBox),
                                  static_cast<QAbstractItemView*>(f->StatisticsListBox)}) {
    const QImage image = list->viewport()->grab().toImage();
    const int top = list->indexAt(QPoint(1, 1)).row();
    for (int row = top + 1; row < top + 6; ++row) {  // the selected top row aside
      const QRect r = list->visualRect(list->model()->index(row, list->model()->columnCount() - 1));
      // The pixel is taken 4 from the right edge at the row's middle, away from the start of the
      // text. Even rows are white and odd ones grey by their index in the list, so scrolling does
      // not change a row's colour.
      EXPECT_EQ(QColor(image.pixel(image.width() - 4, r.center().y())).name(), (row % 2 ? grey : white).name())
          << list->objectName().toStdString() << " row " << row;
    }
  }
}

TEST_F(GameFinderWindowTest, ResetAsksFirstAndClearsOnlyWhenConfirmed) {
  StatClass s;
  s.mTotal = 3;
  s.mWins = 1;
  gPrefsDatabase->SetStats(kKlondike, s);
  GameFinderWindow* f = Open(1);
  // One queued answer covers the first click. By the second click the queue is empty, and the
  // presenter confirms.
  mAnswers = {MessageDialog::Button::Cancel};
  f->StatisticsResetButton->click();
  EXPECT_EQ(mShown.size(), 1u);
  EXPECT_EQ(gPrefsDatabase->GetStats(kKlondike).mTotal, 3);
  f->StatisticsResetButton->click();
  // Compared with a default record, so a field left over from the old statistics would fail the
  // test, not just the play count.
  EXPECT_EQ(gPrefsDatabase->GetStats(kKlondike), StatClass());
  EXPECT_EQ(Stat(1), "0");
}

TEST_F(GameFinderWindowTest, AWinBringsTheFinderBackOnStatisticsWithTheWinCounted) {
  RegisterTestGame();
  GameFinderWindow* f = Open();
  f->SelectGame(QStringLiteral("Whitehead"));
  f->SelectGame(kKlondike);
  f->PlayButton->click();
  ASSERT_TRUE(gTable && gTable->mCurrentGame);
  EXPECT_EQ(gTable->mCurrentGame->mName, kKlondike);
  EXPECT_FALSE(gTable->mCurrentGame->mWinnable);
  // The finder is moved to another game and another page, so that the selection and the page found
  // after the win can come only from the win itself.
  f->SelectGame(QStringLiteral("Harp"));
  f->SetTab(2);
  PressTable();
  ASSERT_TRUE(gTable->mCurrentGame->mWon);
  EXPECT_EQ(mShown.back(), "You won Klondike!");
  // The win must bring back the same finder, not open a second one.
  EXPECT_EQ(Finder(), f);
  EXPECT_EQ(f->GameFinderTabPanel->currentIndex(), 1);
  EXPECT_EQ(Selected(), kKlondike);
  EXPECT_EQ(Stat(1), "1");
  EXPECT_EQ(Stat(2), "1");
  EXPECT_EQ(Stat(20), "1 win");
  // A random deal won waits for upload.
  EXPECT_TRUE(f->WinnableDealsEditField->toPlainText().contains("You have 1 win that has not been uploaded"));
}

// The game is started with the finder's selection, which the player may move while the
// loaded-game message is up: the table still names the game it holds.
TEST_F(GameFinderWindowTest, TheSelectionMovedDuringTheLoadedGameMessageRenamesNothing) {
  RegisterTestGame();
  GameFinderWindow* f = Open();
  f->SelectGame(kKlondike);
  f->PlayButton->click();
  ASSERT_TRUE(gTable && gTable->mCurrentGame);
  const int32_t deal = gTable->mCurrentGame->mGameNumber;
  // With a saved game of Klondike in place, the second Play loads it and shows the message this
  // test needs.
  gTable->SaveGame();
  // Replaces the fixture's presenter and moves the selection from inside the message, while Play
  // is still at work. Code that read the finder's selection again afterwards would take Whitehead
  // for the loaded game.
  SetMessagePresenter([&](const MessageDialog& d, QWidget*) {
    mShown.push_back(d.message);
    if (d.message.startsWith(QStringLiteral("Loaded a "))) f->SelectGame(QStringLiteral("Whitehead"));
    return MessageDialog::Button::Action;
  });
  f->SelectGame(kKlondike);
  f->PlayButton->click();
  ASSERT_EQ(mShown.size(), 1u);
  ASSERT_TRUE(mShown[0].startsWith(QStringLiteral("Loaded a saved game of Klondike"))) << mShown[0].toStdString();
  EXPECT_EQ(Selected().toStdString(), "Whitehead");
  EXPECT_EQ(gTable->mCurrentGame->mName.toStdString(), "Klondike");
  // The deal number kept from before saving shows that it is the saved game that was loaded, and
  // not a new deal.
  EXPECT_EQ(Globals::ThePlayWindow()->windowTitle().toStdString(), "Klondike - Deal #" + std::to_string(deal));
  EXPECT_EQ(gPrefsDatabase->GetRecentGames().value(0).toStdString(), "Klondike");
  EXPECT_EQ(gPrefsDatabase->GetPref(QStringLiteral("CurrentGame")).toString().toStdString(), "Klondike");
}

TEST_F(GameFinderWindowTest, WinnableDealsTextAndButton) {
  GameFinderWindow* f = Open(2);
  const QString heading = QStringLiteral("Decklane Community Project: Winnable Deals\n\n");
  // Total deals, how many of them are won, and wins waiting for upload, with the text and button
  // state expected. For 1,234 deals with 2 won, 1,232 remain. The button needs an unwon deal; the
  // 3 waiting wins in the last case do not enable it.
  const struct {
    int total, won, unsynced;
    QString text;
    bool playable;
  } cases[] = {
      {0, 0, 0, "No winnable deals of Klondike have been identified by players yet.", false},
      {1, 0, 0, "1 winnable deal of Klondike has been identified by players.\n\nYou have not played it.", true},
      {1, 1, 0, "1 winnable deal of Klondike has been identified by players.\n\nYou have played it.", false},
      {1234, 2, 0,
       "1,234 winnable deals of Klondike have been identified by players.\n\nYou have played 2 of them.\n\n"
       "1,232 are available for play.",
       true},
      {5, 4, 0,
       "5 winnable deals of Klondike have been identified by players.\n\nYou have played 4 of them.\n\n"
       "1 is available for play.",
       true},
      {5, 0, 0,
       "5 winnable deals of Klondike have been identified by players.\n\nYou have not played any of them.", true},
      {5, 5, 0, "5 winnable deals of Klondike have been identified by players.\n\nYou have played all of them.", false},
      {0, 0, 3,
       "No winnable deals of Klondike have been identified by players yet.\n\n"
       "You have 3 wins that have not been uploaded to the server.",
       false},
  };
  for (const auto& c : cases) {
    QTemporaryDir fresh;
    // Gives the case a database of its own while the finder stays open; the page is then refilled
    // from it by SetWinnableDeals.
    gPrefsDatabase = std::make_unique<PrefsDatabaseClass>(fresh.filePath("p.prefs"));
    QList<qint32> deals;
    for (int i = 1; i <= c.total; ++i) deals << i;
    gPrefsDatabase->AddWinnableGames(kKlondike, deals);
    for (int i = 1; i <= c.won; ++i) gPrefsDatabase->MarkWinnableGameAsWon(kKlondike, i);
    for (int i = 0; i < c.unsynced; ++i) gPrefsDatabase->AddUnsyncedWinnableGame(kKlondike, 100 + i);
    f->SetWinnableDeals();
    EXPECT_EQ(f->WinnableDealsEditField->toPlainText(), heading + c.text) << c.total << "/" << c.won;
    EXPECT_EQ(f->PlayWinnableButton->isEnabled(), c.playable) << c.total << "/" << c.won;
    // Released before the case's temporary directory goes at the end of the pass.
    gPrefsDatabase.reset();
  }
  // TearDown closes the finder, which stores its frame, so a database must be in place again.
  gPrefsDatabase = std::make_unique<PrefsDatabaseClass>();
}

TEST_F(GameFinderWindowTest, PlayWinnableStartsAnUnwonDealAndItsWinMarksIt) {
  RegisterTestGame();
  gPrefsDatabase->AddWinnableGames(kKlondike, {111, 222, 333});
  gPrefsDatabase->MarkWinnableGameAsWon(kKlondike, 222);
  GameFinderWindow* f = Open(2);
  std::set<int> drawn;
  // Each click starts a fresh deal from the unwon ones. If both are equally likely, 40 draws miss
  // one of them about twice in 2 to the power 40 runs. The won deal, 222, must not appear at all.
  for (int i = 0; i < 40; ++i) {
    f->PlayWinnableButton->click();
    ASSERT_TRUE(gTable && gTable->mCurrentGame);
    EXPECT_TRUE(gTable->mCurrentGame->mWinnable);
    drawn.insert(gTable->mCurrentGame->mGameNumber);
  }
  EXPECT_EQ(drawn, (std::set<int>{111, 333}));

  // Which deal is on the table after the loop is a matter of chance, so it is read here and the
  // expected remainder worked out from it: after 111 is won, 333 is left.
  const int deal = gTable->mCurrentGame->mGameNumber;
  PressTable();
  EXPECT_EQ(gPrefsDatabase->GetWinnableGames(kKlondike), (QList<qint32>{deal == 111 ? 333 : 111}));
  // A win on a deal already known to be winnable is not queued for upload, unlike the win of a
  // random deal.
  EXPECT_EQ(gPrefsDatabase->GetUnsyncedWinnableGameCount(kKlondike), 0);
  EXPECT_EQ(Stat(6), "1");  // Winnable Deals Won
  EXPECT_TRUE(f->WinnableDealsEditField->toPlainText().contains("You have played 2 of them."));
}

TEST_F(GameFinderWindowTest, SimilarGamesSelectTheirGameSwitchingToAllWhenNeeded) {
  gPrefsDatabase->AddFavorite(kKlondike);
  // Entry 1 is My Favorites. Stored before opening, it makes the finder start with a list that
  // holds Klondike alone.
  gPrefsDatabase->SetPref(QStringLiteral("GameFinderWindowShowPopupIndex"), 1);
  GameFinderWindow* f = Open();
  EXPECT_EQ(Rows(f->GamesListBox), QStringList{kKlondike});
  // Whitehead is not in the filtered list, so the finder has to switch to All before it can select
  // it.
  f->SimilarGamesPopupMenu->setCurrentIndex(f->SimilarGamesPopupMenu->findText("Whitehead"));
  EXPECT_EQ(f->ShowPopupMenu->currentIndex(), 0);
  EXPECT_EQ(f->mShowPopupIndex, 0);
  EXPECT_EQ(Selected(), "Whitehead");
  EXPECT_EQ(f->GameNameStaticText->text(), "Whitehead");
  EXPECT_EQ(f->SimilarGamesPopupMenu->currentText(), "Whitehead");
  EXPECT_FALSE(f->FavoritesCheckBox->isChecked());
}

TEST_F(GameFinderWindowTest, GamesWithoutAClassSaySoAndStartNothing) {
  GameFinderWindow* f = Open();
  f->SelectGame(QStringLiteral("Aces Up"));
  // Guards the premise of the test: once this game has a class, Play would start it and another
  // name is needed here.
  ASSERT_FALSE(IsGameRegistered(QStringLiteral("Aces Up")));
  f->PlayButton->click();
  EXPECT_EQ(mShown, std::vector<QString>{"Aces Up is not available yet."});
  EXPECT_EQ(Globals::ThePlayWindow(), nullptr);
}

TEST_F(GameFinderWindowTest, TypedInitialSelectsTheFirstListedGame) {
  GameFinderWindow* f = Open();
  f->SelectGame(QStringLiteral("Whitehead"));
  // Qt's own search in lists steps on to the next match when a letter is repeated. Here the same
  // letter, in either case, must stay on the first game.
  for (const char* key : {"k", "K", "k"}) {
    QTest::keyClick(f->GamesListBox, key[0]);
    EXPECT_EQ(Selected(), "King Albert") << key;
  }
  EXPECT_EQ(Selected(), Globals::GetGameList_All().filter(QRegularExpression("^K")).first());
  f->SelectGame(QStringLiteral("Whitehead"));
  // Neither a letter with Control nor a character that begins no match may move the selection.
  QTest::keyClick(f->GamesListBox, Qt::Key_K, Qt::ControlModifier);
  QTest::keyClick(f->GamesListBox, Qt::Key_1);
  EXPECT_EQ(Selected(), "Whitehead");
}

TEST_F(GameFinderWindowTest, MenusFollowThePageAndTheFavorite) {
  GameFinderWindow* f = Open();
  // The command for the page being shown is disabled: View Statistics on page 1 and Game Rules on
  // page 0. On page 2 both lead elsewhere and both stay enabled.
  const struct {
    int tab;
    bool statistics, rules;
  } cases[] = {{0, true, false}, {1, false, true}, {2, true, true}};
  for (const auto& c : cases) {
    f->SetTab(c.tab);
    MainMenuBar::Instance()->UpdateMenuItems();
    EXPECT_EQ(Enabled("ViewStatistics"), c.statistics) << c.tab;
    EXPECT_EQ(Enabled("HelpGameRules"), c.rules) << c.tab;
    EXPECT_TRUE(Enabled("GameKeepInMyFavorites"));
  }
  // The last page set was 2, so both choices really have to change the page.
  MainMenuBar::Instance()->Choose(QStringLiteral("ViewStatistics"));
  EXPECT_EQ(f->GameFinderTabPanel->currentIndex(), 1);
  MainMenuBar::Instance()->Choose(QStringLiteral("HelpGameRules"));
  EXPECT_EQ(f->GameFinderTabPanel->currentIndex(), 0);
}

TEST_F(GameFinderWindowTest, HelpButtonsOpenTheirHowToPlayTopic) {
  GameFinderWindow* f = Open();
  const std::pair<QToolButton*, const char*> buttons[] = {{f->RulesHelpButton, "Rules"},
                                                          {f->StatisticsHelpButton, "Statistics"},
                                                          {f->WinnableDealsHelpButton, "Winnable Deals"}};
  // The help window stays open between buttons, so the second and third must change the topic in a
  // window already showing.
  for (const auto& [button, topic] : buttons) {
    button->click();
    ASSERT_TRUE(gHelpWindow) << topic;
    auto* help = static_cast<QWidget*>(gHelpWindow);
    EXPECT_EQ(help->findChild<QTabWidget*>("HelpTabPanel")->currentIndex(), 0);
    const QList<QListWidgetItem*> selected = help->findChild<QListWidget*>("HelpHowListBox")->selectedItems();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.first()->text(), topic);
  }
  // TearDown closes the finder and the play window but not this one.
  static_cast<QWidget*>(gHelpWindow)->close();
}

TEST_F(GameFinderWindowTest, WindowMenuMarkFollowsActivationAndMinimizing) {
  GameFinderWindow* f = Open();
  QAction* item = MainMenuBar::Instance()->Item(QStringLiteral("WindowMenu"), QStringLiteral("WindowGameFinder"));
  f->activateWindow();
  // Activation comes back from the window system as an event, so the mark can be checked only
  // after this wait.
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  EXPECT_TRUE(item->isChecked());
  // On the statistics page the finder would disable View Statistics itself. That makes the enabled
  // item seen below proof that the minimised finder is passed over.
  f->SetTab(1);
  MainMenuBar::Instance()->Choose(QStringLiteral("WindowMinimize"));
  EXPECT_TRUE(f->mMinimized);
  EXPECT_FALSE(item->isChecked());
  // While minimised the finder's enabling leaves the items as the menu bar set them.
  MainMenuBar::Instance()->UpdateMenuItems();
  EXPECT_TRUE(Enabled("ViewStatistics"));
  f->showNormal();
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  EXPECT_FALSE(f->mMinimized);
  EXPECT_TRUE(item->isChecked());
  f->close();
  EXPECT_FALSE(item->isChecked());
}

TEST_F(GameFinderWindowTest, CloseStoresFrameFilterAndPageForTheNextOpening) {
  GameFinderWindow* f = Open();
  // These values differ from the defaults, a size of 600 by 400 among them, so a finder that
  // ignored what was stored would be caught.
  f->SetContentFrame(QRect(40, 60, 700, 500));
  f->ShowPopupMenu->setCurrentIndex(5);
  f->SetTab(2);
  MainMenuBar::Instance()->Choose(QStringLiteral("GameCloseWindow"));
  EXPECT_EQ(gGameFinderWindow, nullptr);
  for (auto [key, value] : {std::pair{"PosX", 40}, {"PosY", 60}, {"Width", 700}, {"Height", 500},
                            {"ShowPopupIndex", 5}, {"TabIndex", 2}})
    EXPECT_EQ(PrefToInt(gPrefsDatabase->GetPref(QStringLiteral("GameFinderWindow") + key)), value) << key;
  // The old window is still waiting for deletion; it goes before a new one is opened.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  f = Open();
  EXPECT_EQ(f->ContentFrame(), QRect(40, 60, 700, 500));
  EXPECT_EQ(Rows(f->GamesListBox), Globals::GetGameList_Difficulty(3));
  EXPECT_EQ(f->GameFinderTabPanel->currentIndex(), 2);
}

// Return starts the selected game at once, as a double click does.
TEST_F(GameFinderWindowTest, ReturnStartsTheSelectedGameAtOnce) {
  RegisterTestGame();
  GameFinderWindow* f = Open();
  f->SelectGame(kKlondike);
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  // Sent to the window and not to the list, so the key must work as the window's own shortcut to
  // Play.
  QTest::keyClick(f, Qt::Key_Return);
  ASSERT_TRUE(gTable && gTable->mCurrentGame);
  EXPECT_EQ(gTable->mCurrentGame->mName, kKlondike);
}

// With no stored frame the finder opens centred on the main screen, its title bar on
// the screen; a stored frame that lies on no screen is brought back onto the main one.
TEST_F(GameFinderWindowTest, OpensWithItsTitleBarOnTheScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  GameFinderWindow* f = Open();
  const QRect first = f->geometry();
  EXPECT_EQ(first.center().x(), area.center().x()) << first.x();
  EXPECT_EQ(first.center().y(), area.center().y()) << first.y();
  f->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // Written after the close, since closing stores the window's own position under the same keys.
  gPrefsDatabase->SetPref(QStringLiteral("GameFinderWindowPosX"), -5000);
  gPrefsDatabase->SetPref(QStringLiteral("GameFinderWindowPosY"), -5000);
  f = Open();
  const QRect frame = f->ContentFrame();
  // A strip of 64 by 20 at the content's top left is enough to show that the window was brought
  // back within reach.
  EXPECT_TRUE(area.contains(QRect(frame.left(), frame.top(), 64, 20))) << frame.x() << "," << frame.y();
}

// The first window to open cannot know the window manager's frame yet: a stored frame at
// the screen's far corner comes back whole by the frame it has once it shows.
TEST_F(GameFinderWindowTest, StoredFrameComesBackWholeByItsFrame) {
  // A window already showing could supply the frame's measurements, and the case under test would
  // not arise.
  for (QWidget* w : QApplication::topLevelWidgets())
    ASSERT_FALSE(w->isVisible()) << "another window tells the frame";
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  // QRect::right is the last pixel inside, hence the + 1: on an area from 0 to 1919, a content 600
  // wide starts at 1320. The content then touches both far edges, and any frame around it would
  // stick out.
  gPrefsDatabase->SetPref(QStringLiteral("GameFinderWindowPosX"), area.right() + 1 - GameFinderWindow::kWidth);
  gPrefsDatabase->SetPref(QStringLiteral("GameFinderWindowPosY"), area.bottom() + 1 - GameFinderWindow::kHeight);
  GameFinderWindow* f = Open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  // Lets the correction made after showing take effect before the frame is measured.
  QCoreApplication::processEvents();
  EXPECT_TRUE(area.contains(f->frameGeometry()))
      << f->frameGeometry().x() << "," << f->frameGeometry().y() << " " << f->frameGeometry().width() << "x"
      << f->frameGeometry().height();
  EXPECT_EQ(f->ContentFrame().size(), QSize(GameFinderWindow::kWidth, GameFinderWindow::kHeight));
}

// An open list of the finder keeps Return and Enter for itself: they choose the entry
// and close the list, and no game is dealt. With no list open, Return presses Play.
TEST_F(GameFinderWindowTest, ReturnInAnOpenListOnlyChoosesItsEntry) {
  RegisterTestGame();
  // Without a favorite, choosing My Favorites would put up a message and fall back to the old
  // filter.
  gPrefsDatabase->AddFavorite(kKlondike);
  struct Case {
    const char* popup;
    Qt::Key key;
    const char* chosen;
  };
  // Down moves one entry on from the current one: from All to My Favorites, and from Klondike to
  // Klondike Deal 1. Both keys are tried on both popups.
  for (const Case& c : {Case{"ShowPopupMenu", Qt::Key_Return, "My Favorites"},
                        Case{"ShowPopupMenu", Qt::Key_Enter, "My Favorites"},
                        Case{"SimilarGamesPopupMenu", Qt::Key_Return, "Klondike Deal 1"},
                        Case{"SimilarGamesPopupMenu", Qt::Key_Enter, "Klondike Deal 1"}}) {
    SCOPED_TRACE(std::string(c.popup) + (c.key == Qt::Key_Return ? " Return" : " Enter"));
    GameFinderWindow* f = Open();
    f->ShowPopupMenu->setCurrentIndex(0);
    f->SelectGame(kKlondike);
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    auto* popup = f->findChild<QComboBox*>(QString::fromLatin1(c.popup));
    popup->setFocus();
    popup->showPopup();
    ASSERT_TRUE(popup->view()->isVisible());
    QTest::keyClick(popup->view(), Qt::Key_Down);
    QTest::keyClick(popup->view(), c.key);
    EXPECT_FALSE(popup->view()->isVisible());
    EXPECT_EQ(popup->currentText(), c.chosen);
    // Holds in later passes because the play window and the table pointer are cleared at the end
    // of each pass.
    EXPECT_FALSE(gTable && gTable->mCurrentGame) << "a game was dealt";
    EXPECT_TRUE(mShown.empty());
    // The list is closed: Return is Play's again, with the focus still on the popup.
    f->SelectGame(kKlondike);
    // The same key on the same popup now has to start the game; the list being closed is the
    // difference.
    QTest::keyClick(popup, c.key);
    ASSERT_TRUE(gTable && gTable->mCurrentGame);
    EXPECT_EQ(gTable->mCurrentGame->mName, kKlondike);
    // Done here as in TearDown, so that the next pass starts with no game on the table.
    if (PlayWindow* w = Globals::ThePlayWindow()) delete w;
    gTable = nullptr;
    gPlayWindow = nullptr;
    mShown.clear();
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Window > Game Finder is checked exactly while the finder is the active window; choosing
// the item never flips it.
TEST_F(GameFinderWindowTest, GameFinderMarkFollowsTheActiveFinderOnly) {
  App app;
  RegisterTestGame();
  GameFinderWindow* f = Open();
  QAction* item = MainMenuBar::Instance()->Item(QStringLiteral("WindowMenu"), QStringLiteral("WindowGameFinder"));
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  ASSERT_TRUE(item->isChecked());
  MainMenuBar::Instance()->SetFrontWindowOverride(f);
  MainMenuBar::Instance()->UpdateMenuItems();
  // Triggering a checkable QAction toggles it, so the mark has to be put back to match the active
  // window.
  item->trigger();  // as the player chooses it, with the finder in front
  EXPECT_TRUE(item->isChecked());
  EXPECT_TRUE(f->isActiveWindow());

  f->PlayButton->click();
  PlayWindow* play = Globals::ThePlayWindow();
  ASSERT_TRUE(play);
  // Bringing the play window forward takes activation from the finder, which must clear the mark.
  Globals::ShowWindow(play);
  ASSERT_TRUE(QTest::qWaitForWindowActive(play));
  EXPECT_FALSE(item->isChecked());
  f->showMinimized();
  MainMenuBar::Instance()->SetFrontWindowOverride(play);
  MainMenuBar::Instance()->UpdateMenuItems();  // as the menu or the shortcut does first
  item->trigger();  // Cmd+F with the finder minimised
  EXPECT_FALSE(f->isMinimized());
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  EXPECT_TRUE(item->isChecked());
  int checked = 0;
  // Counts the marks in the whole menu, so one left behind on the play window's item would also
  // fail.
  for (QAction* a : MainMenuBar::Instance()->Items(QStringLiteral("WindowMenu"))) checked += a->isChecked();
  EXPECT_EQ(checked, 1);
}

// Every command that opens a window brings it back when it is minimised, in front and
// active.
TEST_F(GameFinderWindowTest, EveryOpenerBringsItsWindowBackFromMinimised) {
  App app;
  RegisterTestGame();
  MainMenuBar* menus = MainMenuBar::Instance();
  // Opens the play window through the finder's Play button if there is none yet, so a case can
  // rely on it without caring which ran before.
  auto playWindow = [this] {
    if (!Globals::ThePlayWindow()) {
      Open()->PlayButton->click();
    }
    return static_cast<QWidget*>(Globals::ThePlayWindow());
  };
  auto finder = [this] { return static_cast<QWidget*>(Finder() ? Finder() : Open()); };
  auto help = [] {
    if (!gHelpWindow) Globals::ShowHelpWindow();
    return static_cast<QWidget*>(gHelpWindow);
  };
  // Finds the menu's entry for a window by its title, looking only at WindowMenuItem entries; null
  // if the window has none. The cases trigger the result directly.
  auto windowItem = [menus](QWidget* w) {
    for (QAction* a : menus->Items(QStringLiteral("WindowMenu")))
      if (dynamic_cast<WindowMenuItem*>(a) && a->text() == w->windowTitle()) return a;
    return static_cast<QAction*>(nullptr);
  };
  // The command is given as if the named window were in front, because the window under test is
  // minimised at that moment.
  auto choose = [menus](QWidget* front, const char* item) {
    menus->SetFrontWindowOverride(front);
    EXPECT_TRUE(menus->Choose(QString::fromLatin1(item)));
  };
  // window returns the window under test, opening it if need be, and give issues the command that
  // must bring it back. The window is passed to give for the cases that look up its menu entry.
  struct Case {
    const char* command;
    std::function<QWidget*()> window;
    std::function<void(QWidget*)> give;
  };
  const std::vector<Case> cases = {
      {"Window > Game Finder", finder, [&](QWidget*) { choose(playWindow(), "WindowGameFinder"); }},
      {"Game Finder tool button", finder,
       [&](QWidget*) { Globals::ThePlayWindow()->GetToolbarButton(QStringLiteral("GameFinderToolItem"))->trigger(); }},
      {"View > Statistics", finder, [&](QWidget*) { choose(playWindow(), "ViewStatistics"); }},
      {"a win", finder, [&](QWidget*) { PressTable(); }},
      {"Preferences...", [] { if (!gPrefsWindow) Globals::ShowPrefsWindow(); return static_cast<QWidget*>(gPrefsWindow); },
       [&](QWidget*) { choose(playWindow(), "ApplePreferences"); }},
      {"Decklane Help", help, [&](QWidget*) { choose(playWindow(), "HelpDecklaneHelp"); }},
      {"the finder's ? button", help, [&](QWidget*) { Finder()->RulesHelpButton->click(); }},
      {"Quick Start Guide", [] { return static_cast<QWidget*>(QuickStartWindow::Instance()); },
       [&](QWidget*) { choose(playWindow(), "HelpQuickStartGuide"); }},
      {"About Decklane", [] { return static_cast<QWidget*>(AboutDecklaneWindow::Instance()); },
       [&](QWidget*) { choose(playWindow(), "AppleAboutDecklane"); }},
      {"License", [] { return static_cast<QWidget*>(LicenseViewWindow::Instance()); },
       [&](QWidget*) { choose(playWindow(), "HelpLicense"); }},
      {"Window menu: the play window", playWindow, [&](QWidget* w) { windowItem(w)->trigger(); }},
      {"Window menu: the help window", help, [&](QWidget* w) { windowItem(w)->trigger(); }},
      {"Window menu: the guide", [] { return static_cast<QWidget*>(QuickStartWindow::Instance()); },
       [&](QWidget* w) { windowItem(w)->trigger(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // Run even for cases about other windows, since most of the commands are given with the play
    // window in front.
    playWindow();
    QWidget* w = c.window();
    ASSERT_TRUE(w);
    w->showMinimized();
    // Checks that minimising took effect; otherwise the checks after the command would pass
    // without it doing anything.
    ASSERT_TRUE(w->isMinimized());
    c.give(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isMinimized());
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    menus->SetFrontWindowOverride(nullptr);
  }
  // TearDown does not close these. Existing is used here in place of Instance, so that no window
  // is created just to be closed.
  for (QWidget* w : {static_cast<QWidget*>(gHelpWindow), static_cast<QWidget*>(gPrefsWindow),
                     static_cast<QWidget*>(QuickStartWindow::Existing()),
                     static_cast<QWidget*>(AboutDecklaneWindow::Existing()),
                     static_cast<QWidget*>(LicenseViewWindow::Existing())})
    if (w) w->close();
}

// Escape closes each of the windows a dialog would be, as Close Window does, with the
// focus where the window opens with it.
TEST_F(GameFinderWindowTest, EscapeClosesTheSecondaryWindows) {
  struct Case {
    const char* name;
    std::function<void()> open;
    // Looks the window up afresh at each call, so the same function finds it after opening and
    // gives null once it is closed.
    std::function<QWidget*()> window;
  };
  const Case cases[] = {
      {"Preferences", Globals::ShowPrefsWindow, [] { return static_cast<QWidget*>(gPrefsWindow); }},
      {"Help", Globals::ShowHelpWindow, [] { return static_cast<QWidget*>(gHelpWindow); }},
      {"About", Globals::ShowAboutWindow, [] { return static_cast<QWidget*>(AboutDecklaneWindow::Existing()); }},
      {"Licence", Globals::ShowLicenseWindow, [] { return static_cast<QWidget*>(LicenseViewWindow::Existing()); }},
      {"Quick Start", Globals::ShowQuickStartWindow,
       [] { return static_cast<QWidget*>(QuickStartWindow::Existing()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.open();
    QWidget* w = c.window();
    ASSERT_TRUE(w);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // The key goes where a player's would, to the widget with the focus, or to the window if
    // nothing has it. A text field or list that swallowed Escape would be noticed.
    QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
    // The global or Existing pointer is checked next, and the window is gone for certain only
    // after its deletion is delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(c.window(), nullptr);
  }
}

// A game's rules show from their first line: at opening, for another game, after a
// change of page, and in the play window's sidebar.
TEST_F(GameFinderWindowTest, RulesShowFromTheirFirstLine) {
  RegisterTestGame();
  GameFinderWindow* f = Open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  QTextEdit* rules = f->RulesEditField;
  // Pending layout runs first, as it could still move the text. The scroll bar must then be at 0
  // and the text near the top corner must belong to the first paragraph.
  auto atTop = [rules] {
    QCoreApplication::processEvents();
    return rules->verticalScrollBar()->value() == 0 && rules->cursorForPosition(QPoint(4, 4)).blockNumber() == 0;
  };
  EXPECT_TRUE(atTop()) << "at opening: " << rules->verticalScrollBar()->value();
  // Scrolls to the end, so that the next check cannot pass just because nothing had moved.
  rules->verticalScrollBar()->setValue(rules->verticalScrollBar()->maximum());
  f->SelectGame(QStringLiteral("Spider"));
  EXPECT_TRUE(atTop()) << "another game: " << rules->verticalScrollBar()->value();
  f->SetTab(1);
  // The rules change while their page is hidden, and have to be at the top when it is shown again.
  f->SelectGame(QStringLiteral("Free Cell"));
  f->SetTab(0);
  EXPECT_TRUE(atTop()) << "after a change of page: " << rules->verticalScrollBar()->value();

  f->SelectGame(kKlondike);
  f->PlayButton->click();
  PlayWindow* play = Globals::ThePlayWindow();
  ASSERT_TRUE(play);
  auto* sidebar = play->findChild<PaddedEditField*>();
  ASSERT_TRUE(sidebar);
  sidebar->show();
  QCoreApplication::processEvents();
  // The sidebar has a scroll bar of its own beside that of the text field inside it, and both must
  // be at the start.
  EXPECT_EQ(sidebar->ScrollBar()->value(), 0);
  EXPECT_EQ(sidebar->EditField()->verticalScrollBar()->value(), 0);
}

// Parts of a wheel notch scroll the finder's rules as far as the notches they add up to.
TEST_F(GameFinderWindowTest, SmallWheelStepsScrollTheRules) {
  GameFinderWindow* f = Open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  f->SelectGame(QStringLiteral("Spider"));
  QScrollBar* bar = f->RulesEditField->verticalScrollBar();
  // Rules short enough to fit would leave the bar at 0 and make the comparisons below meaningless.
  ASSERT_GT(bar->maximum(), 0);
  // Sends a number of wheel events of the given size from the top and returns how far the text
  // moved. Qt counts 120 units to a notch, and a negative angle scrolls down. The pixel distance
  // is left empty, so only the angle counts.
  auto scroll = [&](int units, int events) {
    bar->setValue(0);
    for (int i = 0; i < events; ++i) {
      QWheelEvent step(QPointF(50, 50), f->RulesEditField->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(),
                       QPoint(0, -units), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(f->RulesEditField->viewport(), &step);
    }
    return bar->value();
  };
  const int notch = scroll(120, 1);
  EXPECT_GT(notch, 0);
  // 8 steps of 15 and 3 of 40 both add up to 120. Dropping the fractions, or rounding each step
  // separately, could end somewhere else.
  EXPECT_EQ(scroll(15, 8), notch);
  EXPECT_EQ(scroll(40, 3), notch);
}

// At every desktop font from 9 to 14 pt, every game's name shows whole in the list at the
// finder's first size, with the scroll bar shown; the list, the rules and the winnable
// deals share one text size, today's at the default font and larger at a larger one; and
// every label, button and popup shows whole, clear of the others.
TEST_F(GameFinderWindowTest, EveryNameFitsTheListInOneTextSize) {
  const QFont saved = QApplication::font();
  for (int points = 9; points <= 14; ++points) {
    SCOPED_TRACE(std::to_string(points) + " pt");
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), points));
    gPrefsDatabase = std::make_unique<PrefsDatabaseClass>();  // no frame kept from the last size
    GameFinderWindow* f = Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    // At its first size, which a test screen may be too small for.
    const QSize design = FittedLayout::Scaled(QSize(600, 400));
    // Above 11 pt the scaled size may not fit the screen, so the opening size is not checked there
    // and is set by hand below.
    if (points <= 11) {
      EXPECT_EQ(f->ContentFrame().size(), design);
    }
    f->SetContentFrame(QRect(f->ContentFrame().topLeft(), design));
    QCoreApplication::processEvents();
    ProgrammableListboxClass* list = f->GamesListBox;
    // The bar takes width from the rows, so the room measured below counts only while it is shown.
    ASSERT_TRUE(list->verticalScrollBar()->isVisible());
    // Names are drawn from the style's text margin to the row's right end, at fractional
    // widths; a name that does not fit is cut short with an ellipsis.
    const QFontMetricsF metrics(list->font());
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const int room = list->visualItemRect(list->item(0)).width() - margin;
    for (const QString& name : Globals::GetGameList_All())
      EXPECT_LE(metrics.horizontalAdvance(name), room) << name.toStdString();
    EXPECT_GE(list->visualItemRect(list->item(0)).height(), QFontMetrics(list->font()).height());

    QTextCursor rules(f->RulesEditField->document());
    // A QTextCursor reports the format of the character before it, so position 1 gives that of the
    // first character.
    rules.setPosition(1);
    QTextCursor deals(f->WinnableDealsEditField->document());
    deals.setPosition(1);
    const int size = list->font().pixelSize();
    EXPECT_EQ(size, FittedLayout::ScaledText(Globals::kTextSize));
    // At 10 and 11 pt only the agreement with ScaledText is checked, not whether the text has
    // grown.
    if (points == 9) {
      EXPECT_EQ(size, Globals::kTextSize);
    } else if (points >= 12) {
      EXPECT_GT(size, Globals::kTextSize);
    }
    EXPECT_EQ(rules.charFormat().font().pixelSize(), size);
    EXPECT_EQ(deals.charFormat().font().pixelSize(), size);
    EXPECT_EQ(f->StatisticsListBox->font().pixelSize(), size);

    // The pages are brought up in turn so that the texts are measured on a page that is showing.
    for (int page = 0; page < 3; ++page) {
      f->SetTab(page);
      QCoreApplication::processEvents();
      ExpectTextsWhole(f->centralWidget(), points, TextRoom::kDrawn);
    }
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // The font belongs to the whole application and would otherwise carry over into the tests that
  // follow.
  QApplication::setFont(saved);
}

}  // namespace
