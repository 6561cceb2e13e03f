#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QtEndian>
#include <QTextEdit>
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include "tests/support/PrefsDatabaseTesting.h"
#include "tests/harness/GameInFile.h"
#include "ShellTestSupport.h"
#include "app/App.h"
#include "app/Globals.h"
#include "app/MainMenuBar.h"
#include "app/RecentGameMenuItem.h"
#include "app/WindowMenuItem.h"
#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "catalogue/GameDetailsClass.h"
#include "engine/GameDetailsSource.h"
#include "engine/GameFactory.h"
#include "engine/GameFinderInterface.h"
#include "engine/GameTimerClass.h"
#include "engine/TableClass.h"
#include "engine/TableWidget.h"
#include "platform/System.h"
#include "storage/GlobalPrefs.h"
#include "storage/PrefsDatabase.h"
#include "tests/engine/HarnessPatience.h"
#include "windows/FileNotice.h"
#include "windows/PaddedEditField.h"
#include "windows/PlayGameNumberWindow.h"
#include "windows/PlayWindow.h"
#include "windows/StatusTextLabel.h"
#include "windows/PlayWindowToolbarClass.h"
#include "windows/RulesSidebarTimerClass.h"

namespace {
const QString kGame = QString::fromLatin1(HarnessPatience::kName);
const QString kSorted = QString::fromLatin1(HarnessPatience::kSortedName);
const QString kBlanks = QStringLiteral("        ");

MainMenuBar* Bar() { return MainMenuBar::Instance(); }

// What the window system delivers: the session manager's Die, and a window manager's
// close button.
void EndAsTheSessionDoes() {
  QWindowSystemInterface::handleApplicationTermination<QWindowSystemInterface::SynchronousDelivery>();
}
void CloseAsTheWindowManagerDoes(QWidget* window) {
  QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(window->windowHandle());
}
// The file holds a saved game of that name.
bool HasSavedGame(const QString& name) {
  QByteArray block;
  QDateTime at;
  qint32 deal = 0;
  bool winnable = false;
  return gPrefsDatabase->GetSaveGame(name, block, at, deal, winnable, PrefsDatabaseClass::AfterRead::Leave);
}
// The moves of the game the file holds in play, once the table's last move reached it; -1
// when it holds none.
int MovesOfGameInPlay(const QString& name) {
  int moves = -1;
  QTest::qWaitFor([&] {
    PrefsDatabaseTesting::FinishWriting(*gPrefsDatabase);
    const GameInFile g = ReadGameInFile(*gPrefsDatabase, name);
    if (!g.inPlay) return false;
    moves = g.moves;
    return moves == gTable->mCurrentGame->mMoves->GetMoves();
  });
  return moves;
}
bool Enabled(const char* item) { return Bar()->Item(QString::fromLatin1(item))->isEnabled(); }
// The end's question, once it is up, and its button of that text.
QMessageBox* EndsQuestion() {
  QMessageBox* box = nullptr;
  const bool up = QTest::qWaitFor([&] {
    box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box && box->isVisible();
  });
  return up ? box : nullptr;
}
QPushButton* ButtonOf(QMessageBox* box, const QString& text) {
  for (QAbstractButton* b : box->buttons())
    if (b->text() == text) return qobject_cast<QPushButton*>(b);
  return nullptr;
}
}  // namespace

class PlayWindowTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    sys::Hooks hooks;
    hooks.beep = [this] { ++mBeeps; };
    hooks.mouseButtonDown = [this] { return mMouseDown; };
    hooks.ticks = [this] { return mTicks += 1; };  // animations finish at once
    hooks.sleepMs = [](int) {};
    sys::SetHooks(hooks);
    // The test games are not in the catalogue: one deck, medium cards, automatic play.
    SetGameDetailsFiller([](GameDetailsClass& details, const QString& name) {
      if (name.compare(kGame, Qt::CaseInsensitive) != 0 && name.compare(kSorted, Qt::CaseInsensitive) != 0) return;
      details.mNumDecks = 1;
      details.mDifficulty = 2;
      details.mDefaultCardSize = 2;
      details.mUsesAutoplay = true;
      details.mRules = QStringLiteral("<b>Harness Patience</b> rules.");
    });
  }
  void TearDown() override {
    SetGameDetailsFiller({});
    if (PlayWindow* w = Globals::ThePlayWindow()) delete w;
    gTable = nullptr;
    gPlayWindow = nullptr;
    ShellTest::TearDown();
  }
  PlayWindow* Open() {
    Globals::ShowPlayWindow();
    PlayWindow* w = Globals::ThePlayWindow();
    Bar()->SetFrontWindowOverride(w);
    return w;
  }
  PlayWindow* OpenWithGame(const QString& name = kGame, int deal = 1234) {
    PlayWindow* w = Open();
    EXPECT_TRUE(gTable->NewGame(name, deal));
    return w;
  }
  HarnessPatience* Game() { return dynamic_cast<HarnessPatience*>(gTable->mCurrentGame.get()); }
  void ClickPile(StackClass* pile) {
    const QPoint p(pile->mPosX + 5, pile->mPosY + 5);
    QTest::mouseClick(Globals::ThePlayWindow()->Table(), Qt::LeftButton, Qt::NoModifier, p);
  }

  App mApp;  // the application's own commands and enabling
  int mBeeps = 0;
  bool mMouseDown = false;
  uint64_t mTicks = 1000;
};

TEST_F(PlayWindowTest, CreatedHiddenThenShownByTheNextCall) {
  Globals::ShowPlayWindow();
  PlayWindow* w = Globals::ThePlayWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(gPlayWindow, w);
  EXPECT_NE(gTable, nullptr);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Decklane"));
  EXPECT_EQ(w->ContentWidth(), 780);
  EXPECT_EQ(w->ContentHeight(), 520);
  Globals::ShowPlayWindow();
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(Globals::ThePlayWindow(), w);
}

TEST_F(PlayWindowTest, LayoutFollowsTheWindow) {
  PlayWindow* w = Open();
  EXPECT_EQ(w->Table()->geometry(), QRect(0, 0, 780, 490));
  EXPECT_EQ(w->RulesPaddedEditField()->geometry(), QRect(520, 0, 260, 490));
  EXPECT_EQ(w->StatusBarBgCanvas()->geometry(), QRect(0, 489, 780, 31));
  EXPECT_EQ(w->StatusText()->geometry(), QRect(20, 9, 756, 14));
  w->SetContentFrame(QRect(w->x(), w->y(), 900, 600));
  EXPECT_EQ(w->Table()->geometry(), QRect(0, 0, 900, 570));
  EXPECT_EQ(w->RulesPaddedEditField()->geometry(), QRect(640, 0, 260, 570));
  EXPECT_EQ(w->StatusBarBgCanvas()->geometry(), QRect(0, 569, 900, 31));
}

TEST_F(PlayWindowTest, StatusLine) {
  PlayWindow* w = Open();
  w->SetScoreText(QStringLiteral("30"));
  // A shown part that was never set leaves only its separator.
  EXPECT_EQ(w->StatusText()->text(), kBlanks + QStringLiteral("Score: 30") + kBlanks + kBlanks);
  w->SetMovesText(QStringLiteral("12"));
  w->SetTimerText(QStringLiteral("1:05"));
  w->SetStockText(QStringLiteral("14"));
  w->SetStackText(QStringLiteral("Foundation: Builds upward in suit."));
  const QString full = QStringLiteral("Moves: 12") + kBlanks + QStringLiteral("Score: 30") + kBlanks +
                       QStringLiteral("Time: 1:05") + kBlanks + QStringLiteral("Stock: 14") + kBlanks +
                       QStringLiteral("Foundation: Builds upward in suit.");
  EXPECT_EQ(w->StatusText()->text(), full);

  gPrefs->SetShowMoves(false);
  w->ResetStatusText();
  EXPECT_FALSE(w->StatusText()->text().contains(QStringLiteral("Moves")));
  gPrefs->SetShowMoves(true);
  w->ResetStatusText();
  EXPECT_EQ(w->StatusText()->text(), full);

  gPrefs->SetShowMoves(false);
  gPrefs->SetShowScore(false);
  gPrefs->SetShowTimer(false);
  w->mStockText.clear();
  w->SetStackText(QString());
  EXPECT_EQ(w->StatusText()->text(), QString());
}

// What one event changes in the line reaches the label together, as the window is painted
// next, so a move costs the label one arrangement and one repaint. A hidden window takes
// the line as it is shown.
TEST_F(PlayWindowTest, TheLineTakesAnEventsChangesTogether) {
  PlayWindow* w = Open();
  auto* label = w->findChild<StatusTextLabel*>(QStringLiteral("StatusText"));
  ASSERT_NE(label, nullptr);
  ASSERT_FALSE(w->isVisible());
  w->SetMovesText(QStringLiteral("3"));
  w->show();
  EXPECT_TRUE(label->text().contains(QStringLiteral("Moves: 3")));
  QCoreApplication::processEvents();

  const QString before = label->text();
  w->SetMovesText(QStringLiteral("7"));
  w->SetStockText(QStringLiteral("12"));
  EXPECT_EQ(label->text(), before);
  QCoreApplication::processEvents();
  EXPECT_TRUE(label->text().contains(QStringLiteral("Moves: 7")));
  EXPECT_TRUE(label->text().contains(QStringLiteral("Stock: 12")));
  EXPECT_EQ(label->text(), w->StatusLine());
}

TEST_F(PlayWindowTest, PileHelpTooLongForTheRowWrapsBesideTheOtherParts) {
  PlayWindow* w = Open();
  w->SetMovesText(QStringLiteral("1040"));
  w->SetScoreText(QStringLiteral("-1040"));
  w->SetTimerText(QStringLiteral("1:05"));
  const QString help = QStringLiteral(
      "Tableau: Builds down in alternating colors; a gap is filled by a King or by any card from the waste, "
      "never from another column.");
  w->SetStackText(help);
  EXPECT_EQ(w->StatusText()->text(), w->StatusLead() + help);
  EXPECT_TRUE(w->StatusText()->Arranged().wrapped);
  EXPECT_EQ(w->StatusText()->Arranged().helpRows.join(QLatin1Char(' ')), help);
  EXPECT_EQ(w->StatusText()->geometry(), QRect(20, 2, 756, 28));
  // A window wide enough takes it on one row again; so does a short help.
  w->SetContentFrame(QRect(w->x(), w->y(), 1600, 520));
  EXPECT_FALSE(w->StatusText()->Arranged().wrapped);
  EXPECT_EQ(w->StatusText()->geometry(), QRect(20, 9, 1576, 14));
  w->SetContentFrame(QRect(w->x(), w->y(), 780, 520));
  EXPECT_TRUE(w->StatusText()->Arranged().wrapped);
  w->SetStackText(QStringLiteral("Foundation: Builds upward in suit."));
  EXPECT_FALSE(w->StatusText()->Arranged().wrapped);
  EXPECT_EQ(w->StatusText()->geometry(), QRect(20, 9, 756, 14));
}

TEST_F(PlayWindowTest, StackTextWorksOutTheRedealsLeftEachTime) {
  PlayWindow* w = OpenWithGame();
  const QString text = QStringLiteral("Stock: <REDEAL_TEXT> of 1 redeals left, <REDEAL_TEXT>.");
  w->SetStackText(text);
  EXPECT_EQ(w->mStackText, QStringLiteral("Stock: 1 of 1 redeals left, <REDEAL_TEXT>."));
  Game()->mExtraData = 1;
  w->SetStackText(text);
  EXPECT_EQ(w->mStackText, QStringLiteral("Stock: 0 of 1 redeals left, <REDEAL_TEXT>."));
}

TEST_F(PlayWindowTest, StatusControlWrittenOnlyWhenTheLineChanges) {
  PlayWindow* w = Open();
  w->SetTimerText(QStringLiteral("0:01"));
  w->StatusText()->setText(QStringLiteral("marker"));
  w->SetTimerText(QStringLiteral("0:01"));
  EXPECT_EQ(w->StatusText()->text(), QStringLiteral("marker"));
  w->SetTimerText(QStringLiteral("0:02"));
  EXPECT_TRUE(w->StatusText()->text().contains(QStringLiteral("Time: 0:02")));
}

TEST_F(PlayWindowTest, MenuEnablingFollowsTheGame) {
  PlayWindow* w = Open();
  Bar()->UpdateMenuItems();
  // No game: nothing to undo or play automatically.
  EXPECT_FALSE(Enabled("EditUndo"));
  EXPECT_FALSE(Enabled("EditAutoPlay"));
  EXPECT_TRUE(Enabled("GameRestart"));
  EXPECT_TRUE(Enabled("GameKeepInMyFavorites"));

  ASSERT_TRUE(gTable->NewGame(kGame, 99));
  Bar()->UpdateMenuItems();
  EXPECT_FALSE(Enabled("EditUndo"));
  EXPECT_TRUE(Enabled("EditAutoPlay"));
  EXPECT_TRUE(Enabled("GameRestart"));
  EXPECT_TRUE(Enabled("WindowMinimize"));
  EXPECT_TRUE(Enabled("HelpGameRules"));
  EXPECT_FALSE(w->GetToolbarButton(QStringLiteral("UndoToolItem"))->isEnabled());

  ClickPile(Game()->stock);  // one card to the waste
  Bar()->UpdateMenuItems();
  EXPECT_TRUE(Enabled("EditUndo"));
  EXPECT_TRUE(w->GetToolbarButton(QStringLiteral("UndoToolItem"))->isEnabled());

  EXPECT_TRUE(Bar()->Choose(QStringLiteral("GameKeepInMyFavorites")));
  Bar()->UpdateMenuItems();
  ASSERT_EQ(mShown.size(), 1u);
  EXPECT_EQ(mShown[0].message, kGame + QStringLiteral(" was added to My Favorites."));
  EXPECT_EQ(mShown[0].explanation, QStringLiteral("You can manage your favorites in the Decklane Game Finder."));
  EXPECT_FALSE(Enabled("GameKeepInMyFavorites"));
  EXPECT_FALSE(Bar()->Choose(QStringLiteral("GameKeepInMyFavorites")));  // never added twice
  EXPECT_EQ(gPrefsDatabase->GetFavorites(), QStringList{kGame});
}

// The notice of a file that refuses changes stays in sight above the table and leaves it
// the keyboard: the player's next shortcut, sent where the window system sends keys, is
// answered by the table.
TEST_F(PlayWindowTest, TheFileNoticeLeavesTheKeyboardToTheTable) {
  PlayWindow* w = OpenWithGame();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  ClickPile(Game()->stock);
  const int moves = gTable->mCurrentGame->mMoves->GetMoves();
  ASSERT_GT(moves, 0);
  FileNotice notice([w] { return w; });
  notice.Waiting(SqlConnection::Blocker::OtherProgram, QStringLiteral("/home/player/.config/prefs"));
  QTest::qWait(50);
  EXPECT_TRUE(notice.isVisible());
  EXPECT_EQ(notice.windowHandle()->transientParent(), w->windowHandle());
  EXPECT_EQ(QGuiApplication::focusWindow(), w->windowHandle());
  QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
      QGuiApplication::focusWindow(), QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier);
  QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
      QGuiApplication::focusWindow(), QEvent::KeyRelease, Qt::Key_Z, Qt::ControlModifier);
  QTest::qWait(20);
  EXPECT_EQ(gTable->mCurrentGame->mMoves->GetMoves(), moves - 1);
  // Its words follow the cause, and it goes once everything is written.
  notice.CauseChanged(SqlConnection::Blocker::IoError);
  EXPECT_TRUE(notice.isVisible());
  EXPECT_EQ(notice.findChild<QLabel*>(QStringLiteral("Message"))->text(),
            FileNotice::WaitingText(SqlConnection::Blocker::IoError));
  notice.AllWritten();
  EXPECT_FALSE(notice.isVisible());
  // A later cause of its own is told again.
  notice.Waiting(SqlConnection::Blocker::DiskFull, QStringLiteral("/home/player/.config/prefs"));
  EXPECT_TRUE(notice.isVisible());
  EXPECT_EQ(QGuiApplication::focusWindow(), w->windowHandle());
}

// The notice promises only what the program can keep: changes saved once the file takes
// them where it will (another program lets go, a full disk's land at the end in the room
// kept for them), and only kept while the program runs where nothing may be written again.
TEST_F(PlayWindowTest, TheFileNoticePromisesOnlyWhatTheProgramCanKeep) {
  const QString saved = QStringLiteral(
      "You can go on playing. Your changes are kept and saved as soon as the file can be written again.");
  const QString kept = QStringLiteral(
      "You can go on playing. Your changes are kept while Decklane runs, and saved if the file can be written again "
      "before you quit.");
  const std::pair<SqlConnection::Blocker, QString> cases[] = {
      {SqlConnection::Blocker::OtherProgram, saved},
      {SqlConnection::Blocker::DiskFull, saved},
      {SqlConnection::Blocker::CannotWrite, kept},
      {SqlConnection::Blocker::IoError, kept},
  };
  FileNotice notice({});
  for (const auto& [cause, words] : cases) {
    SCOPED_TRACE(FileNotice::WaitingText(cause).toStdString());
    notice.Waiting(cause, QStringLiteral("/home/player/.config/prefs"));
    EXPECT_EQ(notice.findChild<QLabel*>(QStringLiteral("Explanation"))->text(),
              words + QStringLiteral("\n\n/home/player/.config/prefs"));
    notice.AllWritten();
  }
}

// The end's question keeps looking at the file: once it took everything, the question ends
// by itself and the quit goes on as if nothing had happened.
TEST_F(PlayWindowTest, TheEndsQuestionEndsByItselfOnceTheFileTookEverything) {
  FileNotice notice({});
  QElapsedTimer clock;
  clock.start();
  const auto answer = notice.AtTheEnd(SqlConnection::Blocker::DiskFull, QStringLiteral("/home/player/prefs"),
                                      [&]() -> std::optional<SqlConnection::Blocker> {
                                        if (clock.elapsed() < 300) return SqlConnection::Blocker::DiskFull;
                                        return std::nullopt;
                                      });
  EXPECT_EQ(answer, PrefsFileListener::EndAnswer::Written);
  EXPECT_LT(clock.elapsed(), 2000);
}

// The notice stays where it was put over the table when the player moves the play window
// or changes its size.
TEST_F(PlayWindowTest, TheFileNoticeFollowsThePlayWindow) {
  PlayWindow* w = OpenWithGame();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  FileNotice notice([w] { return w; });
  notice.Waiting(SqlConnection::Blocker::OtherProgram, QStringLiteral("/home/player/.config/prefs"));
  ASSERT_TRUE(notice.isVisible());
  // Where it sits, from the middle of the window's bottom edge.
  auto fromBottom = [&] { return notice.pos() - QPoint(w->geometry().center().x(), w->geometry().bottom()); };
  const QPoint at = fromBottom();
  const QRect start = w->geometry();
  for (const QRect& to : {start.translated(60, 40), QRect(start.topLeft(), start.size() + QSize(120, 90)),
                          QRect(start.topLeft() + QPoint(40, -20), start.size() + QSize(40, 0))}) {
    w->setGeometry(to);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->geometry() == to && fromBottom() == at; }))
        << "notice at " << notice.x() << "," << notice.y() << " over a window at " << w->x() << "," << w->y()
        << " " << w->width() << "x" << w->height();
  }
  EXPECT_EQ(QGuiApplication::focusWindow(), w->windowHandle());
}

// Told over the window the player was in (the finder at the start), the notice goes over
// the table once the table takes that window's place.
TEST_F(PlayWindowTest, TheFileNoticeGoesOverTheTableThatReplacesItsWindow) {
  QWidget finder;
  finder.resize(500, 300);
  finder.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&finder));
  PlayWindow* play = nullptr;
  FileNotice notice([&]() -> QWidget* { return play && play->isVisible() ? static_cast<QWidget*>(play) : &finder; });
  notice.MovedAside(FilePlace::What::Damaged, QStringLiteral("/home/player/.config/prefs.damaged"));
  ASSERT_TRUE(notice.isVisible());
  EXPECT_EQ(notice.windowHandle()->transientParent(), finder.windowHandle());
  play = OpenWithGame();
  finder.hide();
  EXPECT_TRUE(QTest::qWaitFor([&] { return notice.windowHandle()->transientParent() == play->windowHandle(); }));
  EXPECT_TRUE(notice.isVisible());
  EXPECT_EQ(notice.pos().y() + notice.height(), play->geometry().bottom() - 48 + 1);
}

// Try Again keeps the question up while the file is tried again, with its button at rest
// meanwhile; the question still ends by itself once the file took everything.
TEST_F(PlayWindowTest, TryAgainKeepsTheEndsQuestionUpWhileTheFileIsTried) {
  FileNotice notice({});
  bool refuses = true;
  bool upAfterTheClick = false;
  bool againAtRest = false;
  bool upAfterEnter = false;
  bool againBack = false;
  bool upWhileRefused = false;
  QPointer<QMessageBox> question;
  QTimer::singleShot(0, [&] {
    question = EndsQuestion();
    if (QPushButton* again = question ? ButtonOf(question, QStringLiteral("Try Again")) : nullptr) {
      again->click();
      upAfterTheClick = question && question->isVisible();
      againAtRest = !again->isEnabled();
      // Meanwhile Enter, wherever the keyboard is in the question, quits nothing.
      QTest::keyClick(question->focusWidget() ? question->focusWidget() : question.data(), Qt::Key_Return);
      upAfterEnter = question && question->isVisible();
      // A file that still refuses gets the button back.
      againBack = QTest::qWaitFor([&] { return !question || again->isEnabled(); }, 20000);
      upWhileRefused = question && question->isVisible();
    }
    refuses = false;
  });
  const auto answer = notice.AtTheEnd(SqlConnection::Blocker::DiskFull, QStringLiteral("/home/player/prefs"),
                                      [&]() -> std::optional<SqlConnection::Blocker> {
                                        if (refuses) return SqlConnection::Blocker::DiskFull;
                                        return std::nullopt;
                                      });
  EXPECT_TRUE(upAfterTheClick);
  EXPECT_TRUE(againAtRest);
  EXPECT_TRUE(upAfterEnter);
  EXPECT_TRUE(againBack);
  EXPECT_TRUE(upWhileRefused);
  EXPECT_EQ(answer, PrefsFileListener::EndAnswer::Written);
  EXPECT_TRUE(!question || !question->isVisible());
}

// The end's question belongs to the play window it concerns, and says what a quit without
// saving loses; Quit Without Saving ends it without what waits.
TEST_F(PlayWindowTest, TheEndsQuestionBelongsToThePlayWindow) {
  PlayWindow* w = OpenWithGame();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  FileNotice notice([w] { return w; });
  QWidget* parent = nullptr;
  QString said;
  bool refuses = true;
  QTimer::singleShot(0, [&] {
    QMessageBox* question = EndsQuestion();
    QPushButton* quit = question ? ButtonOf(question, QStringLiteral("Quit Without Saving")) : nullptr;
    if (!quit) {
      refuses = false;  // the question ends by itself
      return;
    }
    parent = question->parentWidget();
    said = question->informativeText();
    quit->click();
  });
  const auto answer = notice.AtTheEnd(SqlConnection::Blocker::IoError, QStringLiteral("/home/player/prefs"),
                                      [&]() -> std::optional<SqlConnection::Blocker> {
                                        if (refuses) return SqlConnection::Blocker::IoError;
                                        return std::nullopt;
                                      });
  EXPECT_EQ(parent, w);
  EXPECT_TRUE(said.contains(QStringLiteral("If you quit without saving, every change made since the file was last "
                                           "saved is lost.")))
      << said.toStdString();
  EXPECT_EQ(answer, PrefsFileListener::EndAnswer::GiveUp);
}

TEST_F(PlayWindowTest, WonGameOffersNoUndoRestartOrAutoPlay) {
  PlayWindow* w = OpenWithGame(kSorted, 7);
  ASSERT_TRUE(Bar()->Choose(QStringLiteral("EditAutoPlay")));
  ASSERT_TRUE(Game()->mWon);
  Bar()->UpdateMenuItems();
  EXPECT_FALSE(Enabled("EditUndo"));
  EXPECT_FALSE(Enabled("EditAutoPlay"));
  EXPECT_FALSE(Enabled("GameRestart"));
  EXPECT_FALSE(w->GetToolbarButton(QStringLiteral("AutoPlayToolItem"))->isEnabled());
  EXPECT_FALSE(w->GetToolbarButton(QStringLiteral("UndoToolItem"))->isEnabled());
}

TEST_F(PlayWindowTest, ClickLockCycleDisablesTheMenus) {
  gPrefs->SetUseClickLock(true);
  OpenWithGame();
  CardClass* top = Game()->tableau[0]->mTopCard;
  ASSERT_NE(top, nullptr);
  const QPoint p(top->mPosX + 5, top->mPosY + 5);
  QTest::mouseClick(Globals::ThePlayWindow()->Table(), Qt::LeftButton, Qt::NoModifier, p);
  ASSERT_TRUE(gTable->CheckForClickLockCycle());
  Bar()->UpdateMenuItems();
  for (const char* item : {"GameNew", "GameRestart", "GameRecent", "GameKeepInMyFavorites", "GameCloseWindow",
                           "EditUndo", "EditAutoPlay", "ViewStatistics", "ViewLargeCards", "OnlineVisitDecklane",
                           "WindowMinimize", "WindowResetAlltoDefaultPositions", "HelpGameRules"})
    EXPECT_FALSE(Enabled(item)) << item;
  EXPECT_TRUE(Enabled("GamePlayGameNumber"));
  EXPECT_TRUE(Enabled("OnlineViewTotalWinnableDeals"));
  EXPECT_FALSE(Bar()->Choose(QStringLiteral("GameNew")));
}

TEST_F(PlayWindowTest, HandlersOnlyBeepWhileTheMouseButtonIsDown) {
  OpenWithGame();
  const int32_t deal = Game()->mGameNumber;
  mMouseDown = true;
  EXPECT_TRUE(Bar()->Choose(QStringLiteral("GameNew")));
  EXPECT_EQ(mBeeps, 1);
  EXPECT_EQ(Game()->mGameNumber, deal);
}

TEST_F(PlayWindowTest, CardSizeCommandsCheckTheirItem) {
  OpenWithGame();
  const struct {
    const char* item;
    int size;
  } cases[] = {{"ViewSmallCards", 1}, {"ViewLargeCards", 3}, {"ViewMediumCards", 2}};
  for (const auto& c : cases) {
    EXPECT_TRUE(Bar()->Choose(QString::fromLatin1(c.item)));
    EXPECT_EQ(gTable->mCardSize, c.size);
    EXPECT_TRUE(Bar()->Item(QString::fromLatin1(c.item))->isChecked()) << c.item;
    EXPECT_EQ(gPrefsDatabase->GetCardSize(kGame), c.size);
  }
  EXPECT_FALSE(Bar()->Item(QStringLiteral("ViewSmallCards"))->isChecked());
}

TEST_F(PlayWindowTest, TitleAndWindowMenuItemAgree) {
  PlayWindow* w = OpenWithGame(kGame, 4321);
  EXPECT_EQ(w->windowTitle(), kGame + QStringLiteral(" - Deal #4321"));
  EXPECT_EQ(w->MenuItem()->text(), w->windowTitle());
  EXPECT_TRUE(Bar()->Items(QStringLiteral("WindowMenu")).back() == w->MenuItem());
}

TEST_F(PlayWindowTest, ToolbarItemsInOrderFoundByNameInAnyCase) {
  PlayWindow* w = Open();
  QStringList names;
  for (QAction* a : w->PlayWindowToolbar()->actions()) names << a->objectName();
  EXPECT_EQ(names, (QStringList{"GameFinderToolItem", "NewGameToolItem", "ToolItem1", "CardsSmallToolItem",
                                "CardsMediumToolItem", "CardsLargeToolItem", "ToolItem2", "UndoToolItem",
                                "AutoPlayToolItem", "ToolItem3", "ToolItem4", "RulesSidebarToolItem"}));
  EXPECT_EQ(w->GetToolbarButton(QStringLiteral("undotoolitem")), w->GetToolbarButton(QStringLiteral("UndoToolItem")));
  EXPECT_EQ(w->GetToolbarButton(QStringLiteral("NoSuchItem")), nullptr);
  EXPECT_TRUE(w->GetToolbarButton(QStringLiteral("RulesSidebarToolItem"))->isCheckable());
  w->RemoveToolbarItem(QStringLiteral("cardsmediumtoolitem"));
  w->RemoveToolbarItem(QStringLiteral("NoSuchItem"));
  names.removeAll(QStringLiteral("CardsMediumToolItem"));
  QStringList after;
  for (QAction* a : w->PlayWindowToolbar()->actions()) after << a->objectName();
  EXPECT_EQ(after, names);
}

TEST_F(PlayWindowTest, SidebarSlidesInQuarterSteps) {
  PlayWindow* w = OpenWithGame();
  ASSERT_FALSE(w->RulesPaddedEditField()->isVisibleTo(w));
  ASSERT_EQ(w->TableWidth(), 780);
  auto slide = [&] {
    std::vector<int> widths;
    for (int i = 0; i < 10 && w->SidebarTimer()->isActive(); ++i) {
      w->SidebarTimer()->Event_Action();
      widths.push_back(w->TableWidth());
    }
    return widths;
  };
  w->ToggleRulesDrawer();
  EXPECT_TRUE(PrefToBool(gPrefsDatabase->GetPref(QStringLiteral("ShowRulesSidebar")), false));
  EXPECT_EQ(slide(), (std::vector<int>{715, 650, 585, 520}));
  EXPECT_TRUE(w->RulesPaddedEditField()->isVisibleTo(w));
  EXPECT_EQ(w->RulesPaddedEditField()->geometry(), QRect(520, 0, 260, 490));
  w->ToggleRulesDrawer();
  EXPECT_FALSE(PrefToBool(gPrefsDatabase->GetPref(QStringLiteral("ShowRulesSidebar")), true));
  EXPECT_EQ(slide(), (std::vector<int>{585, 650, 715, 780}));
  EXPECT_FALSE(w->RulesPaddedEditField()->isVisibleTo(w));

  // A toggle in mid-opening turns back from where the table is.
  w->ToggleRulesDrawer();
  w->SidebarTimer()->Event_Action();
  w->ToggleRulesDrawer();
  EXPECT_EQ(slide(), (std::vector<int>{780}));
  EXPECT_FALSE(w->RulesPaddedEditField()->isVisibleTo(w));
}

TEST_F(PlayWindowTest, OpensWithTheSidebarAsLeft) {
  gPrefsDatabase->SetPref(QStringLiteral("ShowRulesSidebar"), true);
  PlayWindow* w = Open();
  EXPECT_TRUE(w->RulesPaddedEditField()->isVisibleTo(w));
  EXPECT_EQ(w->TableWidth(), 520);
  EXPECT_TRUE(w->GetToolbarButton(QStringLiteral("RulesSidebarToolItem"))->isChecked());
  // The rules of a new game are shown from the top, bold runs without their tags.
  ASSERT_TRUE(gTable->NewGame(kGame, 5));
  EXPECT_EQ(w->RulesPaddedEditField()->EditField()->toPlainText(), QStringLiteral("Harness Patience rules."));
}

TEST_F(PlayWindowTest, FrameKeysRoundTrip) {
  gPrefsDatabase->SetPref(QStringLiteral("PlayWindowPosX"), 40);
  gPrefsDatabase->SetPref(QStringLiteral("PlayWindowPosY"), 60);
  gPrefsDatabase->SetPref(QStringLiteral("PlayWindowWidth"), 640);
  gPrefsDatabase->SetPref(QStringLiteral("PlayWindowHeight"), 400);
  PlayWindow* w = Open();
  EXPECT_EQ(w->ContentFrame(), QRect(40, 60, 640, 400));
  w->SetContentFrame(QRect(70, 80, 700, 450));
  EXPECT_TRUE(w->close());  // no game: no question
  for (auto [key, value] : {std::pair{"PlayWindowPosX", 70}, {"PlayWindowPosY", 80}, {"PlayWindowWidth", 700},
                            {"PlayWindowHeight", 450}})
    EXPECT_EQ(PrefToInt(gPrefsDatabase->GetPref(QString::fromLatin1(key))), value) << key;
  EXPECT_EQ(gPlayWindow, nullptr);
  EXPECT_EQ(gTable, nullptr);
}

// A frame kept from a larger screen: the window comes back whole, with its size, so its
// status line is on the screen.
TEST_F(PlayWindowTest, AFrameRunningOffTheScreenComesBackWhole) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  gPrefsDatabase->SetPref(QStringLiteral("PlayWindowPosX"), 20);
  gPrefsDatabase->SetPref(QStringLiteral("PlayWindowPosY"), area.bottom() - 200);
  gPrefsDatabase->SetPref(QStringLiteral("PlayWindowWidth"), 640);
  gPrefsDatabase->SetPref(QStringLiteral("PlayWindowHeight"), 400);
  PlayWindow* w = Open();
  const QRect frame = w->ContentFrame();
  EXPECT_EQ(frame.size(), QSize(640, 400));
  EXPECT_EQ(frame.left(), 20);
  EXPECT_GE(frame.top(), area.top());
  EXPECT_LE(frame.top() + w->ChromeHeight() + frame.height(), area.bottom() + 1);
}

TEST(PlayWindowFrameTest, StoredFramesOffScreenOrTooSmallAreCorrected) {
  const QRect main(0, 22, 1280, 778);
  const QList<QRect> screens{main, QRect(1280, 0, 1024, 768)};
  const struct {
    QRect stored, used;
  } cases[] = {
      {QRect(100, 100, 780, 520), QRect(100, 100, 780, 520)},
      {QRect(1400, 50, 600, 400), QRect(1400, 50, 600, 400)},    // on the second screen
      {QRect(5000, 5000, 780, 520), QRect(250, 151, 780, 520)},  // off every screen: centred
      {QRect(-2000, 100, 780, 520), QRect(250, 151, 780, 520)},
      {QRect(100, -300, 780, 520), QRect(250, 151, 780, 520)},   // title bar above the screen
      {QRect(100, 100, 10, 20), QRect(100, 100, 780, 520)},      // below the minimum size
      {QRect(9000, 100, 3, 3), QRect(250, 151, 780, 520)},
  };
  for (const auto& c : cases) EXPECT_EQ(PlayWindow::CorrectedFrame(c.stored, screens, main), c.used) << c.stored.x();
}

// The window manager takes a size in its own steps of device pixels: at 175% Qt gives it
// steps of two, so 780 logical pixels (1365 device) come back as 1364 (779). The frame
// asked for is stored while the window is within that rounding of it; a size the player
// chose is stored as it is.
TEST(PlayWindowFrameTest, TheStoredSizeIsTheOneAskedForUnlessThePlayerChangedIt) {
  const QRect asked(295, 197, 780, 520);
  const struct {
    qreal ratio;
    QRect shown, stored;
  } cases[] = {
      {1.75, QRect(295, 197, 779, 519), asked},                      // rounded by the window manager
      {1.5, QRect(295, 197, 781, 520), asked},
      {1.25, QRect(295, 197, 780, 520), asked},
      {1.75, QRect(300, 250, 779, 520), QRect(300, 250, 780, 520)},  // moved: the new place is kept
      {1.75, QRect(295, 197, 778, 520), QRect(295, 197, 778, 520)},  // resized by the player
      {1.75, QRect(295, 197, 780, 600), QRect(295, 197, 780, 600)},
      {1.0, QRect(295, 197, 779, 519), QRect(295, 197, 779, 519)},   // whole ratios: no rounding
      {2.0, QRect(295, 197, 781, 520), QRect(295, 197, 781, 520)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PlayWindow::FrameToStore(c.shown, asked, c.ratio), c.stored) << c.ratio << " " << c.shown.width();
  EXPECT_EQ(PlayWindow::FrameToStore(asked, QRect(), 1.75), asked);  // nothing asked yet
}

class CloseQuestionTest : public PlayWindowTest {};

TEST_F(CloseQuestionTest, SettlesAStartedGameBySaveGames) {
  const struct {
    int saveGames;
    std::vector<MessageDialog::Button> answers;
    bool asked, closed, saved, lost;
  } cases[] = {
      {0, {}, false, true, true, false},
      {1, {}, false, true, false, true},
      {2, {MessageDialog::Button::Action}, true, true, true, false},
      {2, {MessageDialog::Button::Alternate}, true, true, false, true},
      {2, {MessageDialog::Button::Cancel}, true, false, false, false},
      {7, {MessageDialog::Button::Alternate}, true, true, false, true},
  };
  for (const auto& c : cases) {
    gPrefs->SetSaveGames(c.saveGames);
    PlayWindow* w = OpenWithGame();
    ClickPile(Game()->stock);  // starts the game
    ASSERT_TRUE(Game()->mStarted);
    gTable->ChangeCardSize(3);
    gPrefsDatabase->SetCardSize(kGame, 1);
    const int played = gPrefsDatabase->GetStats(kGame).mTotal;
    mShown.clear();
    Answer(c.answers);
    EXPECT_EQ(w->close(), c.closed) << c.saveGames;
    EXPECT_EQ(!mShown.empty(), c.asked) << c.saveGames;
    if (c.asked) {
      EXPECT_EQ(mShown[0].message, QStringLiteral("Do you want to save Harness Patience before closing?"));
      EXPECT_EQ(mShown[0].explanation, QStringLiteral("If you don't save, the current game will be lost."));
      EXPECT_EQ(mShown[0].actionCaption, QStringLiteral("Save"));
      EXPECT_EQ(mShown[0].alternateCaption, QStringLiteral("Lose"));
      EXPECT_TRUE(mShown[0].cancelVisible);
    }
    EXPECT_EQ(gPrefsDatabase->GetCardSize(kGame), 3) << c.saveGames;  // stored before asking
    QByteArray block;
    QDateTime at;
    qint32 deal = 0;
    bool winnable = false;
    EXPECT_EQ(gPrefsDatabase->GetSaveGame(kGame, block, at, deal, winnable), c.saved) << c.saveGames;
    gPrefsDatabase->ClearSaveGame(kGame);
    EXPECT_EQ(gPrefsDatabase->GetStats(kGame).mTotal - played, c.lost ? 1 : 0) << c.saveGames;
    EXPECT_EQ(Globals::ThePlayWindow() != nullptr, !c.closed);
    if (PlayWindow* still = Globals::ThePlayWindow()) delete still;
    gTable = nullptr;
    gPlayWindow = nullptr;
  }
}

TEST_F(CloseQuestionTest, UnstartedWonOrMissingGamesCloseWithoutAQuestion) {
  gPrefs->SetSaveGames(2);
  EXPECT_TRUE(OpenWithGame()->close());  // dealt, not started
  EXPECT_TRUE(Open()->close());         // no game at all
  PlayWindow* w = OpenWithGame(kSorted, 3);
  Bar()->Choose(QStringLiteral("EditAutoPlay"));
  mShown.clear();
  EXPECT_TRUE(w->close());
  EXPECT_TRUE(mShown.empty());
}

TEST_F(CloseQuestionTest, ALostGameCountsOnTopOfGamesAnotherCopyEndedMeanwhile) {
  gPrefs->SetSaveGames(1);  // never save: closing loses the game
  PlayWindow* w = OpenWithGame();
  ClickPile(Game()->stock);
  ASSERT_TRUE(Game()->mStarted);
  {
    // Another copy of the program on the same file ends two won games.
    PrefsDatabaseClass other(gPrefsDatabase->FilePath());
    other.UpdateStats(kGame, [](StatClass& s) {
      s.mTotal += 2;
      s.mWins += 2;
      s.mScore += 100;
    });
  }
  const int32_t score = Game()->mScore->GetScore();
  EXPECT_TRUE(w->close());
  const StatClass stored = gPrefsDatabase->GetStats(kGame);
  EXPECT_EQ(stored.mTotal, 3);
  EXPECT_EQ(stored.mWins, 2);
  EXPECT_EQ(stored.mScore, 100 + score);
  EXPECT_TRUE(mShown.empty());
}

TEST_F(CloseQuestionTest, RefusedWhileAnotherQuestionIsOpen) {
  PlayWindow* w = OpenWithGame();
  w->mModalDialogIsShowing = true;
  EXPECT_FALSE(w->close());
  // Even with the game kept: the question's loop would return into a closed window.
  w->KeepGameWithoutQuestion();
  EXPECT_FALSE(w->close());
  w->mModalDialogIsShowing = false;
}

// The desktop session ends: what is kept at its request, and at its end.
TEST_F(CloseQuestionTest, TheSessionsEndKeepsTheGameWithoutAQuestion) {
  const struct {
    int saveGames;
    bool saved, lost;
  } cases[] = {{0, true, false}, {1, false, true}, {2, true, false}};
  for (const auto& c : cases) {
    App app;  // each case ends the application's run
    gPrefs->SetSaveGames(c.saveGames);
    OpenWithGame();
    ClickPile(Game()->stock);
    ASSERT_TRUE(Game()->mStarted);
    const int played = gPrefsDatabase->GetStats(kGame).mTotal;
    mShown.clear();
    auto saved = [] {
      QByteArray block;
      QDateTime at;
      qint32 deal = 0;
      bool winnable = false;
      if (!gPrefsDatabase->GetSaveGame(kGame, block, at, deal, winnable)) return false;
      gPrefsDatabase->SetSaveGame(kGame, block, deal, winnable);
      return true;
    };
    // Asked to save its data: kept at once, since the session may give no time after;
    // a loss is counted only when the end comes.
    app.KeepGameForSession();
    EXPECT_EQ(saved(), c.saved) << c.saveGames;
    EXPECT_EQ(gPrefsDatabase->GetStats(kGame).mTotal, played) << c.saveGames;
    EndAsTheSessionDoes();
    EXPECT_EQ(Globals::ThePlayWindow(), nullptr) << c.saveGames;
    EXPECT_TRUE(mShown.empty()) << c.saveGames;
    EXPECT_EQ(saved(), c.saved) << c.saveGames;
    EXPECT_EQ(gPrefsDatabase->GetStats(kGame).mTotal - played, c.lost ? 1 : 0) << c.saveGames;
    gPrefsDatabase->ClearSaveGame(kGame);
  }
}

// Resuming takes the saved game out of the file: while its message is up, the game on the
// table is the only copy, and the session's request must keep it.
TEST_F(CloseQuestionTest, TheSessionsRequestWhileTheLoadedGameMessageShowsKeepsTheResumedGame) {
  gPrefs->SetSaveGames(0);  // closing saves it
  OpenWithGame();
  ClickPile(Game()->stock);
  const int moves = Game()->mMoves->mNumMoves;
  ASSERT_TRUE(Globals::ThePlayWindow()->close());
  Open();
  QByteArray block;
  QDateTime at;
  qint32 deal = 0;
  bool winnable = false;
  bool keptWhileShown = false;
  SetMessagePresenter([&](const MessageDialog& d, QWidget*) {
    mShown.push_back(d);
    if (d.message.startsWith(QStringLiteral("Loaded a "))) {
      mApp.KeepGameForSession();
      keptWhileShown = gPrefsDatabase->GetSaveGame(kGame, block, at, deal, winnable);
      gPrefsDatabase->SetSaveGame(kGame, block, deal, winnable);  // reading took it
    }
    return MessageDialog::Button::Action;
  });
  ASSERT_TRUE(gTable->NewGame(kGame, 0));
  ASSERT_EQ(mShown.size(), 1u);
  EXPECT_TRUE(keptWhileShown);
  mShown.clear();
  EndAsTheSessionDoes();
  EXPECT_EQ(Globals::ThePlayWindow(), nullptr);
  EXPECT_TRUE(mShown.empty());
  ASSERT_TRUE(gPrefsDatabase->GetSaveGame(kGame, block, at, deal, winnable));
  EXPECT_EQ(deal, 1234);
  EXPECT_EQ(qFromBigEndian<qint32>(block.constData() + 8), moves);
}

TEST_F(CloseQuestionTest, APlayerWhoCarriesOnAfterTheSessionAskedKeepsTheGameAsPlayed) {
  gPrefs->SetSaveGames(2);
  PlayWindow* w = OpenWithGame();
  ClickPile(Game()->stock);
  mApp.KeepGameForSession();  // the logout is then cancelled
  ClickPile(Game()->stock);
  // The session's copy becomes the game in play: the file holds the moves made since.
  EXPECT_EQ(MovesOfGameInPlay(kGame), 2);
  mShown.clear();
  Answer({MessageDialog::Button::Cancel});
  EXPECT_FALSE(w->close());
  EXPECT_EQ(mShown.size(), 1u);  // closing asks again
}

// After the session's save request the player may carry on by the window manager's close
// button, which asks as a close by hand does: the session's copy goes.
TEST_F(CloseQuestionTest, AfterTheSessionsRequestTheCloseButtonAsks) {
  gPrefs->SetSaveGames(2);
  PlayWindow* w = OpenWithGame();
  ClickPile(Game()->stock);
  mApp.KeepGameForSession();
  mShown.clear();
  Answer({MessageDialog::Button::Cancel});
  CloseAsTheWindowManagerDoes(w);
  ASSERT_EQ(mShown.size(), 1u);
  EXPECT_TRUE(mShown[0].message.startsWith(QStringLiteral("Do you want to save"))) << mShown[0].message.toStdString();
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(MovesOfGameInPlay(kGame), 1);
}

// Only the window system's quit is the session's end. One the application sends itself
// (as after its last window, while a window it parents still shows) closes the windows
// as Quit does: the question is asked.
TEST_F(CloseQuestionTest, AQuitTheApplicationSendsItselfIsNotTheSessionsEnd) {
  gPrefs->SetSaveGames(2);
  PlayWindow* w = OpenWithGame();
  ClickPile(Game()->stock);
  QWidget parented(w, Qt::Dialog);
  parented.show();
  mShown.clear();
  Answer({MessageDialog::Button::Cancel});
  QEvent quit(QEvent::Quit);
  QCoreApplication::sendEvent(qApp, &quit);
  ASSERT_EQ(mShown.size(), 1u);
  EXPECT_TRUE(mShown[0].message.startsWith(QStringLiteral("Do you want to save"))) << mShown[0].message.toStdString();
  EXPECT_EQ(Globals::ThePlayWindow(), w);
  mShown.clear();
  EndAsTheSessionDoes();
  EXPECT_EQ(Globals::ThePlayWindow(), nullptr);
  EXPECT_TRUE(mShown.empty());
  EXPECT_TRUE(HasSavedGame(kGame));
}

// The roads to the end as the program runs them, in its running loop: the player's own
// (the last window's close button, File > Quit) ask under "Ask me"; only the platform's
// request to end keeps the game without a question. The program's own Quit ends the loop
// itself and sends no request through the platform, which would look like the session's.
TEST_F(CloseQuestionTest, InTheRunningLoopThePlayersEndsAskAndOnlyThePlatformsDoesNot) {
  struct SpontaneousQuits : QObject {
    int count = 0;
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (watched == qApp && event->type() == QEvent::Quit && event->spontaneous()) ++count;
      return false;
    }
  };
  enum class Road { CloseButton, FileQuit, PlatformRequest };
  const struct {
    const char* name;
    Road road;
    bool asked;
  } cases[] = {
      {"the last window's close button", Road::CloseButton, true},
      {"File > Quit", Road::FileQuit, true},
      {"the platform's termination request", Road::PlatformRequest, false},  // last: it ends the App's run
  };
  const bool quitOnLastWindowClosed = QGuiApplication::quitOnLastWindowClosed();
  QGuiApplication::setQuitOnLastWindowClosed(true);  // as the program runs
  for (const auto& c : cases) {
    gPrefs->SetSaveGames(2);
    PlayWindow* w = OpenWithGame();
    ClickPile(Game()->stock);
    ASSERT_TRUE(Game()->mStarted);
    mShown.clear();
    Answer({MessageDialog::Button::Action});
    // The case before may have left the last window's quit unread: not this case's.
    QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
    SpontaneousQuits quits;
    qApp->installEventFilter(&quits);  // the last installed: it sees each before the App does
    QTimer::singleShot(0, w, [&] {
      switch (c.road) {
        case Road::CloseButton: CloseAsTheWindowManagerDoes(w); break;
        case Road::FileQuit: Bar()->Item(QStringLiteral("FileQuit"))->trigger(); break;
        case Road::PlatformRequest: EndAsTheSessionDoes(); break;
      }
    });
    QTimer hang;  // only a loop that never ends runs into it
    hang.setSingleShot(true);
    QObject::connect(&hang, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    hang.start(20000);
    EXPECT_EQ(QApplication::exec(), 0) << c.name;
    qApp->removeEventFilter(&quits);
    EXPECT_EQ(!mShown.empty(), c.asked) << c.name;
    if (!mShown.empty())
      EXPECT_TRUE(mShown[0].message.startsWith(QStringLiteral("Do you want to save"))) << c.name;
    EXPECT_EQ(quits.count, c.road == Road::PlatformRequest ? 1 : 0) << c.name;
    EXPECT_EQ(Globals::ThePlayWindow(), nullptr) << c.name;
    EXPECT_TRUE(HasSavedGame(kGame)) << c.name;  // saved as the answer, or kept by the end
    gPrefsDatabase->ClearSaveGame(kGame);
  }
  QGuiApplication::setQuitOnLastWindowClosed(quitOnLastWindowClosed);
}

TEST(DealNumberTest, ParseTable) {
  const struct {
    const char* text;
    std::optional<int> deal;
  } cases[] = {
      {"", std::nullopt},         {"0", std::nullopt},      {"000000000", std::nullopt},
      {"1", 1},                   {"000000042", 42},        {"999999999", 999999999},
      {"1000000000", std::nullopt}, {"12a", std::nullopt},  {"-5", std::nullopt},
      {" 7", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PlayGameNumberWindow::ParseDealNumber(QString::fromLatin1(c.text)), c.deal) << c.text;
}

TEST_F(PlayWindowTest, DealNumberSheetStartsThatDealOrExplains) {
  PlayWindow* w = OpenWithGame(kGame, 11);
  PlayGameNumberWindow* sheet = PlayGameNumberWindow::Open(w);
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Play Game Number"));
  EXPECT_EQ(sheet->size(), QSize(246, 94));
  // The field takes nine digits and nothing else.
  QTest::keyClicks(sheet->GameNumberEditField(), QStringLiteral("12x3456789012"));
  EXPECT_EQ(sheet->GameNumberEditField()->text(), QStringLiteral("123456789"));

  sheet->GameNumberEditField()->setText(QStringLiteral("0"));
  sheet->PlayPushButton_Action();
  ASSERT_EQ(mShown.size(), 1u);
  EXPECT_EQ(mShown[0].message, QStringLiteral("Please enter a game number between 1 and 999999999."));
  EXPECT_EQ(mBeeps, 1);
  EXPECT_EQ(PlayGameNumberWindow::Current(), sheet);  // still open, text kept
  EXPECT_EQ(sheet->GameNumberEditField()->text(), QStringLiteral("0"));

  sheet->GameNumberEditField()->setText(QStringLiteral("000000042"));
  sheet->PlayPushButton_Action();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(PlayGameNumberWindow::Current(), nullptr);
  EXPECT_EQ(Game()->mGameNumber, 42);
  EXPECT_TRUE(Game()->mWinnable);
  EXPECT_EQ(w->windowTitle(), kGame + QStringLiteral(" - Deal #42"));
  // A new sheet starts empty.
  EXPECT_TRUE(PlayGameNumberWindow::Open(w)->GameNumberEditField()->text().isEmpty());
  PlayGameNumberWindow::Current()->CancelPushButton_Action();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Game()->mGameNumber, 42);
}

class FactoryTest : public PlayWindowTest {};

TEST_F(FactoryTest, EveryRegisteredNameInAnyCaseAndNothingElse) {
  Open();
  const QStringList names = RegisteredGameNames();
  ASSERT_TRUE(names.contains(kGame));
  for (const QString& name : names) {
    for (const QString& asked : {name, name.toLower(), name.toUpper()}) {
      std::unique_ptr<GameClass> game = Globals::CreateGameObjectFromName(asked);
      ASSERT_NE(game, nullptr) << asked.toStdString();
      EXPECT_EQ(game->mName, name);
    }
  }
  for (const char* unknown : {"", "Harness Patience ", " Harness Patience", "Harness  Patience", "No Such Game",
                              "Baker's Dozen"})
    EXPECT_EQ(Globals::CreateGameObjectFromName(QString::fromLatin1(unknown)), nullptr) << unknown;
}

TEST_F(FactoryTest, UnknownCurrentGameLeavesAnEmptyTableThatSaysSo) {
  PlayWindow* w = Open();
  EXPECT_FALSE(gTable->NewGame(QStringLiteral("Gone Game"), 0));
  w->ShowUnavailableGame(QStringLiteral("Gone Game"));
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Decklane"));
  EXPECT_TRUE(w->StatusText()->text().contains(QStringLiteral("Gone Game")));
  EXPECT_EQ(gTable->mCurrentGame, nullptr);
  // Every command copes with the empty table.
  for (const char* item : {"GameNew", "GameRestart", "EditUndo", "EditAutoPlay", "ViewLargeCards", "GameKeepInMyFavorites",
                           "HelpGameRules", "ViewStatistics"})
    Bar()->Choose(QString::fromLatin1(item));
  for (QAction* a : w->PlayWindowToolbar()->actions()) w->PlayWindowToolbar_Action(a);
  EXPECT_EQ(gTable->mCurrentGame, nullptr);
  EXPECT_TRUE(gPrefsDatabase->GetFavorites().isEmpty());
}

namespace {
class FakeFinder : public GameFinderInterface {
 public:
  void SelectGame(const QString& name) override { mSelected << name; }
  void SetStatistics() override { ++mStatistics; }
  void SetTab(int tab) override { mTab = tab; }
  QStringList mSelected;
  int mStatistics = 0;
  int mTab = -1;
};
}  // namespace

class FinderCallsTest : public PlayWindowTest {
 protected:
  void SetUp() override {
    PlayWindowTest::SetUp();
    gGameFinderWindow = &mFinder;
  }
  void TearDown() override {
    gGameFinderWindow = nullptr;
    PlayWindowTest::TearDown();
  }
  FakeFinder mFinder;
};

TEST_F(FinderCallsTest, RecentGameIsSelectedInTheFinderThenStarted) {
  RecentGameMenuItem item(kSorted);
  item.trigger();
  EXPECT_EQ(mFinder.mSelected, QStringList{kSorted});
  ASSERT_NE(Globals::ThePlayWindow(), nullptr);
  EXPECT_TRUE(Globals::ThePlayWindow()->isVisible());
  ASSERT_NE(gTable->mCurrentGame, nullptr);
  EXPECT_EQ(gTable->mCurrentGame->mName, kSorted);
}

TEST_F(FinderCallsTest, FavoriteNeverReselectsTheGameInTheFinderList) {
  OpenWithGame();
  mFinder.mSelectedGame = QStringLiteral("Some Other Game");
  Bar()->Choose(QStringLiteral("GameKeepInMyFavorites"));
  EXPECT_TRUE(mFinder.mSelected.isEmpty());
  gPrefsDatabase->DeleteFavorite(kGame);
  mFinder.mSelectedGame = kGame.toUpper();
  Bar()->Choose(QStringLiteral("GameKeepInMyFavorites"));
  EXPECT_TRUE(mFinder.mSelected.isEmpty());  // only the finder's details are refreshed
  EXPECT_EQ(mShown.size(), 2u);
}

TEST_F(FinderCallsTest, LossCountedAtCloseRefreshesTheFinderShowingThatGame) {
  gPrefs->SetSaveGames(1);
  PlayWindow* w = OpenWithGame();
  ClickPile(Game()->stock);
  mFinder.mSelectedGame = kGame;
  EXPECT_TRUE(w->close());
  EXPECT_EQ(mFinder.mStatistics, 1);
}

TEST_F(PlayWindowTest, MinimisedTimeIsNotCountedAndAWonClockStaysStopped) {
  PlayWindow* w = OpenWithGame();
  ClickPile(Game()->stock);
  ASSERT_TRUE(Game()->mTimer->IsRunning());
  w->Event_Minimize();
  EXPECT_TRUE(w->mMinimized);
  EXPECT_FALSE(Game()->mTimer->IsRunning());
  EXPECT_FALSE(w->MenuItem()->isChecked());
  Bar()->UpdateMenuItems();  // a minimised window sets no item
  w->Event_Restore();
  EXPECT_FALSE(w->mMinimized);
  EXPECT_TRUE(Game()->mTimer->IsRunning());

  ASSERT_TRUE(gTable->NewGame(kSorted, 2));
  Bar()->Choose(QStringLiteral("EditAutoPlay"));
  ASSERT_TRUE(Game()->mWon);
  w->Event_Minimize();
  w->Event_Restore();
  EXPECT_FALSE(Game()->mTimer->IsRunning());
}
