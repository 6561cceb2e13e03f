#include "app/App.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <cmath>

#include "app/Globals.h"
#include "app/MainMenuBar.h"
#include "app/RecentGameMenuItem.h"
#include "engine/GameClass.h"
#include "engine/GameFinderInterface.h"
#include "engine/PlayWindowInterface.h"
#include "engine/TableClass.h"
#include "platform/MessageDialog.h"
#include "platform/PlatformGlobals.h"
#include "platform/Random.h"
#include "platform/StopSignals.h"
#include "platform/System.h"
#include "storage/GlobalPrefs.h"
#include "storage/PrefsDatabase.h"
#include "windows/FileNotice.h"
#include "windows/PlayWindow.h"

namespace {
App* gApp = nullptr;
std::optional<App::SystemAnswers> gSystemAnswersOverride;

// This platform has no system-version or processor query: both go unanswered, so there is
// no version to refuse and the renderer switch stays off.
App::SystemAnswers AskSystem() {
  if (gSystemAnswersOverride) return *gSystemAnswersOverride;
  return {};
}

MainMenuBar* Menus() { return MainMenuBar::Instance(); }

bool IsUserWindow(QWidget* w) {
  if (!w || !w->isWindow()) return false;
  const Qt::WindowType type = w->windowType();
  return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet;
}

// Moves and sizes a window so that its content gets the frame's size.
void SetWindowFrame(QWidget* window, const QRect& frame) {
  if (!window) return;
  if (auto* play = qobject_cast<PlayWindow*>(window)) {
    play->SetContentFrame(frame);
    return;
  }
  int chrome = 0;
  if (auto* main = qobject_cast<QMainWindow*>(window); main && main->centralWidget())
    chrome = std::max(0, main->height() - main->centralWidget()->height());
  window->setGeometry(frame.left(), frame.top(), frame.width(), frame.height() + chrome);
}

// Raises the shown windows, front last so that it ends up in front with the focus.
void RaiseWindows(QWidget* front, bool restoreMinimised) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!IsUserWindow(w) || !w->isVisible() || w == front) continue;
    if (w->isMinimized() && !restoreMinimised) continue;
    Globals::RestoreWindow(w);
    w->raise();
  }
  Globals::ShowWindow(front);
}

QWidget* WindowOfClass(const char* className) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->inherits(className)) return w;
  return nullptr;
}

// The play window first: its question may cancel a quit, and then every window stays.
QList<QWidget*> WindowsInClosingOrder() {
  QList<QWidget*> windows;
  if (PlayWindow* play = Globals::ThePlayWindow(); play && play->isVisible()) windows << play;
  if (QWidget* front = QApplication::activeWindow(); front && !windows.contains(front->window()))
    windows << front->window();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (IsUserWindow(w) && w->isVisible() && !windows.contains(w)) windows << w;
  return windows;
}

// Answers every open modal dialog as its Cancel button (or its only one) would; true when
// there was one.
bool DismissModalDialogs() {
  bool any = false;
  while (QWidget* modal = QApplication::activeModalWidget()) {
    any = true;
    if (auto* dialog = qobject_cast<QDialog*>(modal))
      dialog->done(QDialog::Rejected);
    else
      modal->close();
    if (QApplication::activeModalWidget() == modal) break;  // it would not go
  }
  return any;
}

// How often a stop looks again whether the move or the dialog it waits for has ended.
constexpr int kSettleRetryMs = 10;

void WriteFrame(const QString& prefix, const QRect& frame) {
  if (!gPrefsDatabase) return;
  gPrefsDatabase->SetPref(prefix + QStringLiteral("PosX"), frame.left());
  gPrefsDatabase->SetPref(prefix + QStringLiteral("PosY"), frame.top());
  gPrefsDatabase->SetPref(prefix + QStringLiteral("Width"), frame.width());
  gPrefsDatabase->SetPref(prefix + QStringLiteral("Height"), frame.height());
}
}  // namespace

App::App() {
  gApp = this;
  AddMenuHandlers();
  // Watches for the session's end, which may come without a save request before it.
  if (qApp) qApp->installEventFilter(this);
}

App::~App() {
  for (const char* name : {"AppleAboutDecklane", "WindowBringAlltoFront", "WindowGameFinder", "ApplePreferences",
                           "HelpDecklaneHelp", "OnlineVisitDecklane", "HelpContactBrightfen", "HelpQuickStartGuide",
                           "OnlineTellFriends", "OnlineJoinTricklore", "OnlineCheckforUpdate",
                           "WindowResetAlltoDefaultPositions", "HelpLicense", "OnlineViewTotalWinnableDeals"})
    Menus()->AddMenuHandler(nullptr, QString::fromLatin1(name), {});
  Menus()->SetEnableMenuItemsHandler(nullptr, {});
  if (qApp) qApp->removeEventFilter(this);
  if (mFileNotice) PrefsDatabaseClass::SetListener(nullptr);
  if (mStopping) {
    SendMessagesToStandardError(false);
    TableClass::SetFlightsEndAtOnce(false);
  }
  if (gApp == this) gApp = nullptr;
}

App* App::Instance() { return gApp; }

void App::SetSystemAnswersForTesting(std::optional<SystemAnswers> answers) { gSystemAnswersOverride = answers; }

App::SystemCheck App::CheckSystem(const SystemAnswers& answers) {
  SystemCheck check;
  check.tooOld = answers.version && *answers.version < 0x1030;
  if (answers.architecture) check.useOldRenderer = *answers.architecture != 10;
  return check;
}

void App::AddMenuHandlers() {
  auto add = [this](const char* name, bool (App::*handler)()) {
    Menus()->AddMenuHandler(nullptr, QString::fromLatin1(name), [this, handler] { return (this->*handler)(); });
  };
  add("AppleAboutDecklane", &App::_AppleAboutDecklane_Action);
  add("WindowBringAlltoFront", &App::_WindowBringAlltoFront_Action);
  add("WindowGameFinder", &App::_WindowGameFinder_Action);
  add("ApplePreferences", &App::_ApplePreferences_Action);
  add("HelpDecklaneHelp", &App::_HelpDecklaneHelp_Action);
  add("OnlineVisitDecklane", &App::_OnlineVisitDecklane_Action);
  add("HelpContactBrightfen", &App::_HelpContactBrightfen_Action);
  add("HelpQuickStartGuide", &App::_HelpQuickStartGuide_Action);
  add("OnlineTellFriends", &App::_OnlineTellFriends_Action);
  add("OnlineJoinTricklore", &App::_OnlineJoinTricklore_Action);
  add("OnlineCheckforUpdate", &App::_OnlineCheckforUpdate_Action);
  add("WindowResetAlltoDefaultPositions", &App::_WindowResetAlltoDefaultPositions_Action);
  add("HelpLicense", &App::_HelpLicense_Action);
  add("OnlineViewTotalWinnableDeals", &App::_OnlineViewTotalWinnableDeals_Action);
  Menus()->SetEnableMenuItemsHandler(nullptr, [this] { Event_EnableMenuItems(); });
  if (QAction* quit = Menus()->Item(QStringLiteral("FileQuit")))
    connect(quit, &QAction::triggered, this, [this] { Quit(); }, Qt::QueuedConnection);
}

bool App::Event_Open() {
  const SystemCheck check = CheckSystem(AskSystem());
  bool quitRequested = false;
  if (check.tooOld) {
    MessageDialog d;
    d.icon = MessageDialog::Icon::Question;
    d.message = QStringLiteral("Newer Mac OS X version required.");
    d.explanation = QStringLiteral("Decklane requires Mac OS X 10.3 (Panther) or higher.");
    d.actionCaption = QStringLiteral("Quit");
    d.cancelVisible = false;
    d.ShowModalWithin(nullptr);
    quitRequested = true;
  }
  gUseOldRenderer = check.useOldRenderer;

  if (!gRandom) gRandom = new Random();
  {
    auto prefs = std::make_unique<GlobalPrefsClass>();
    gPrefs = std::move(prefs);
  }
  if (!mFileNotice) {
    // The notice stays above the table, or above whatever window the player is in.
    mFileNotice = std::make_unique<FileNotice>([this]() -> QWidget* {
      if (PlayWindow* play = Globals::ThePlayWindow(); play && play->isVisible()) return play;
      if (QWidget* active = QApplication::activeWindow()) return active;
      // Before the window system has activated any (at the start): the one the player sees.
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != mFileNotice.get() &&
            (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog))
          return w;
      return nullptr;
    });
    PrefsDatabaseClass::SetListener(mFileNotice.get());
  }
  {
    auto database = std::make_unique<PrefsDatabaseClass>();
    gPrefsDatabase = std::move(database);
  }
  // A database that could not be made or opened has shown its message: go no further
  // than that (nothing may run on a broken database).
  if (!gPrefsDatabase->IsOpen()) return false;
  gPrefs->LoadPrefs();
  // A game the last run left in play, never told of its end.
  TableClass::SettleGameLeftInPlay();
  if (QScreen* screen = QGuiApplication::primaryScreen()) gBitDepth = screen->depth();
  Globals::PreloadPictures();

  if (QAction* visit = Menus()->Item(QStringLiteral("OnlineVisitDecklane")))
    visit->setText(QStringLiteral("&Visit ") +
                   QString(Globals::WebSiteDomain()).replace(QLatin1Char('&'), QLatin1String("&&")));

  const QVariant ranOnce = gPrefsDatabase->GetPref(QStringLiteral("RanOnce"));
  const bool firstRun = !ranOnce.isValid() || ranOnce.isNull();
  if (firstRun) {
    gPrefsDatabase->SetPref(QStringLiteral("RanOnce"), QStringLiteral("Yes"));
    gPrefsDatabase->SetPref(QStringLiteral("CurrentGame"), QStringLiteral("Klondike"));
  }
  if (Globals::HasOpener(Globals::Opener::GameFinder))
    Globals::ShowGameFinderWindow(-1);
  else
    StartCurrentGame();
  if (firstRun) Globals::ShowQuickStartWindow();

  qApp->setQuitOnLastWindowClosed(true);
  // The version alert's quit takes effect once start-up has finished its steps.
  if (quitRequested) QCoreApplication::exit(0);
  return true;
}

void App::StartCurrentGame() {
  QString name = QStringLiteral("Klondike");
  if (gPrefsDatabase) {
    const QVariant stored = gPrefsDatabase->GetPref(QStringLiteral("CurrentGame"));
    if (stored.isValid() && !stored.isNull() && !stored.toString().isEmpty()) name = stored.toString();
  }
  Globals::ShowPlayWindow();
  PlayWindow* window = Globals::ThePlayWindow();
  if (!window) return;
  if (!gTable || !gTable->NewGame(name, 0)) window->ShowUnavailableGame(name);
}

void App::Event_Close() {
  // A preferences table another program emptied or dropped meanwhile: the next start is
  // still no first run.
  if (gPrefsDatabase && gPrefsDatabase->IsOpen()) {
    if (!gPrefsDatabase->GetPref(QStringLiteral("RanOnce")).isValid())
      gPrefsDatabase->SetPref(QStringLiteral("RanOnce"), QStringLiteral("Yes"));
    // And the game the finder opens on is the last one played (the table is gone by now).
    const QString current = gPrefsDatabase->CurrentGameSet();
    if (!current.isEmpty() && !gPrefsDatabase->GetPref(QStringLiteral("CurrentGame")).isValid())
      gPrefsDatabase->SetPref(QStringLiteral("CurrentGame"), current);
  }
  gPrefs.reset();  // writes the settings through the still open database
  // A stop's writes end in the one transaction they make.
  if (mStopWrites && gPrefsDatabase) gPrefsDatabase->EndTogether();
  mStopWrites = false;
  // What waits for the file goes to it as the database closes; until it is written, a
  // late end loses it.
  const bool allWritten = !gPrefsDatabase || gPrefsDatabase->AllWritten();
  if (!allWritten) StopSignals::SetWhatALateEndLoses("the changes that waited for the preferences file");
  gPrefsDatabase.reset();  // writes what waits, reports what could not be written, then closes
  gPrefsWindow = nullptr;
  gHelpWindow = nullptr;
  if (gGameFinderWindow) {
    delete dynamic_cast<QWidget*>(gGameFinderWindow);
    gGameFinderWindow = nullptr;
  }
  // A play window that was never shown (or is still open) goes with its table.
  delete Globals::ThePlayWindow();
  gTable = nullptr;
  gPlayWindow = nullptr;
  StopSignals::SetWhatALateEndLoses({});
}

void App::Quit() {
  if (gTable && gTable->IsBusy()) return gTable->WhenIdle([this] { Quit(); });
  for (QWidget* w : WindowsInClosingOrder()) {
    if (!w->isVisible()) continue;
    if (!w->close()) return;
  }
  // The loop is ended here, not asked to end: QApplication::quit() goes through the
  // platform's termination request, which is the session's end.
  if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

void App::StopKeepingGame() {
  if (mStopping) return;
  mStopping = true;
  // Nobody watches a stop: it shows nothing, and it ends in time whatever it meets.
  SendMessagesToStandardError(true);
  // The moves under way end where they would have, at once, a win counted as a win.
  TableClass::SetFlightsEndAtOnce(true);
  StopSignals::StartNet();
  if (gPrefsDatabase) gPrefsDatabase->WaitBrieflyForTheFile();
  StopWhenSettled();
}

void App::StopWhenSettled() {
  // Nothing may go while a dialog's loop or a move is on the stack: that code would come
  // back to freed windows. The dialogs are answered (Cancel, or their only button), the
  // move is left to end, and this runs again from the event loop itself.
  const bool dismissed = DismissModalDialogs();
  if (dismissed || QThread::currentThread()->loopLevel() > 1 || sys::IsYielding()) {
    QTimer::singleShot(kSettleRetryMs, this, [this] { StopWhenSettled(); });
    return;
  }
  // Everything a stop writes, from the game to the settings at the end, costs one
  // transaction.
  if (gPrefsDatabase && !mStopWrites) {
    gPrefsDatabase->BeginTogether();
    mStopWrites = true;
  }
  if (PlayWindow* play = Globals::ThePlayWindow(); play && !play->GameIsKept()) {
    if (gTable && gTable->GameInProgress())
      StopSignals::SetWhatALateEndLoses("the game of " + gTable->mCurrentGame->mName.toUtf8() + " in progress");
    play->KeepGameWithoutQuestion();
  }
  StopSignals::SetWhatALateEndLoses("the settings not yet written");
  // As Quit closes them, so each writes what it writes on closing; none may stay.
  for (QWidget* w : WindowsInClosingOrder())
    if (w->isVisible()) w->close();
  // Only a running loop is ended (tests drive this without one).
  if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

void App::KeepGameForSession() {
  if (mStopping) return;
  mKeptForSession = true;
  PlayWindow* play = Globals::ThePlayWindow();
  GameClass* game = gTable ? gTable->mCurrentGame.get() : nullptr;
  // Counting a loss waits for the end itself: the session may yet go on.
  if (!play || !game || (gPrefs && gPrefs->GetSaveGames() == 1)) return;
  play->KeepGameWithoutQuestion();
}

void App::ForgetSessionKeep() {
  mKeptForSession = false;
  PlayWindow* play = Globals::ThePlayWindow();
  if (play && play->GameIsKept()) {
    play->ForgetKeptGame();
    // The saved copy becomes the game in play again, written as the player goes on.
    if (gTable) gTable->KeepGameInPlayAgain();
  }
}

bool App::eventFilter(QObject* watched, QEvent* event) {
  if (mStopping) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::Quit:
      // The platform's request to end (the session manager's Die, with or without a save
      // request before it) comes spontaneously, and only it: Quit ends the loop itself, and
      // the last window's quit is posted by the application.
      if (watched == qApp && event->spontaneous()) {
        StopKeepingGame();
        return true;
      }
      break;
    case QEvent::Close:
      // The window manager's close button: the player's own, as a press is. Only then
      // does the widget's close come spontaneously.
      if (mKeptForSession && event->spontaneous() && watched->isWidgetType()) ForgetSessionKeep();
      break;
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::TouchBegin:
      if (mKeptForSession) ForgetSessionKeep();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void App::Event_EnableMenuItems() {
  bool someWindowShows = false;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (IsUserWindow(w) && w->isVisible() && !w->isMinimized()) someWindowShows = true;
  if (QAction* a = Menus()->Item(QStringLiteral("WindowBringAlltoFront"))) a->setEnabled(someWindowShows);

  // Windows that are not part of this build cannot be opened: their items are off.
  const std::pair<const char*, Globals::Opener> openers[] = {
      {"WindowGameFinder", Globals::Opener::GameFinder}, {"ApplePreferences", Globals::Opener::Prefs},
      {"HelpDecklaneHelp", Globals::Opener::Help},       {"HelpQuickStartGuide", Globals::Opener::QuickStart},
      {"AppleAboutDecklane", Globals::Opener::About},    {"HelpLicense", Globals::Opener::License}};
  for (const auto& [item, kind] : openers)
    if (!Globals::HasOpener(kind))
      if (QAction* a = Menus()->Item(QString::fromLatin1(item))) a->setEnabled(false);

  QAction* recent = Menus()->Item(QStringLiteral("GameMenu"), QStringLiteral("GameRecent"));
  // For a key's shortcut the list is not read: that would cost every Ctrl+N a read of
  // the file, and the menu reads it as it opens.
  if (!recent || !Menus()->NeedsEnabling(QStringLiteral("GameRecent"))) return;
  const QStringList names = gPrefsDatabase ? gPrefsDatabase->GetRecentGames() : QStringList{};
  QStringList shown;
  for (QAction* c : Menus()->Children(recent))
    if (auto* item = qobject_cast<RecentGameMenuItem*>(c)) shown << item->GameName();
  if (shown == names) return;  // the same items again
  Menus()->RemoveAllChildren(recent);
  for (const QString& name : names) Menus()->AppendChild(recent, new RecentGameMenuItem(name, Menus()));
}

bool App::MouseIsDown() {
  if (!sys::MouseButtonDown()) return false;
  sys::Beep();
  return true;
}

bool App::_AppleAboutDecklane_Action() {
  if (!MouseIsDown()) Globals::ShowAboutWindow();
  return false;
}

bool App::_WindowBringAlltoFront_Action() {
  if (!MouseIsDown()) RaiseWindows(QApplication::activeWindow(), false);
  return false;
}

void App::BringToFront() {
  QWidget* front = QApplication::activeWindow();
  if (!front) front = Globals::ThePlayWindow();
  if (!front || !front->isVisible()) front = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (!front && IsUserWindow(w) && w->isVisible()) front = w;
  RaiseWindows(front, true);
}

bool App::_WindowGameFinder_Action() {
  if (!MouseIsDown()) Globals::ShowGameFinderWindow(-1);
  return false;
}

bool App::_ApplePreferences_Action() {
  if (!MouseIsDown()) Globals::ShowPrefsWindow();
  return false;
}

bool App::_HelpDecklaneHelp_Action() {
  if (!MouseIsDown()) Globals::ShowHelpWindow();
  return false;
}

bool App::_OnlineVisitDecklane_Action() {
  if (!MouseIsDown()) Globals::OpenWebPage(QStringLiteral("/"));
  return false;
}

bool App::_HelpContactBrightfen_Action() {
  if (!MouseIsDown()) Globals::OpenWebPage(QStringLiteral("/contact/"));
  return false;
}

bool App::_HelpQuickStartGuide_Action() {
  if (!MouseIsDown()) Globals::ShowQuickStartWindow();
  return false;
}

bool App::_OnlineTellFriends_Action() {
  if (!MouseIsDown()) Globals::OpenWebPage(QStringLiteral("/share/"));
  return false;
}

bool App::_OnlineJoinTricklore_Action() {
  if (!MouseIsDown()) Globals::OpenWebPage(QStringLiteral("/join/"));
  return false;
}

bool App::_OnlineCheckforUpdate_Action() {
  if (!MouseIsDown()) Globals::OpenWebPage(QStringLiteral("/upgrade/?version=") + QString::fromLatin1(Globals::kProgramVersion));
  return false;
}

bool App::_OnlineViewTotalWinnableDeals_Action() {
  if (!MouseIsDown()) Globals::OpenWebPage(QStringLiteral("/winnabledeals/"));
  return false;
}

bool App::_HelpLicense_Action() {
  if (!MouseIsDown()) Globals::ShowLicenseWindow();
  return false;
}

App::DefaultFrames App::ComputeDefaultFrames(const QRect& screen, const QRect& available) {
  DefaultFrames f;
  int left = int(std::floor(available.width() / 2.0 - 780 / 2.0));
  if (left < available.left()) left = available.left();
  int top = int(std::floor(available.height() / 2.0 - 520 / 2.0));
  // Not the edge itself: the window's toolbar should clear the menu bar comfortably.
  if (top < available.top()) top = available.top() + 80;
  f.play = QRect(left, top, 780, 520);
  f.finder = QRect(10, 50, 600, 400);
  f.help = QRect(int(std::floor(screen.width() / 2.0 - 500 / 2.0)), int(std::floor((screen.height() - 320) / 3.0)),
                 500, 320);
  return f;
}

bool App::_WindowResetAlltoDefaultPositions_Action() {
  if (MouseIsDown()) return false;
  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect whole = screen ? screen->geometry() : QRect(0, 0, 1280, 800);
  const QRect avail = screen ? screen->availableGeometry() : whole;
  const DefaultFrames f = ComputeDefaultFrames(whole, avail);
  WriteFrame(QStringLiteral("PlayWindow"), f.play);
  if (PlayWindow* play = Globals::ThePlayWindow()) SetWindowFrame(play, f.play);
  WriteFrame(QStringLiteral("GameFinderWindow"), f.finder);
  if (gGameFinderWindow) SetWindowFrame(dynamic_cast<QWidget*>(gGameFinderWindow), f.finder);
  WriteFrame(QStringLiteral("HelpWindow"), f.help);
  if (gHelpWindow) SetWindowFrame(WindowOfClass("HelpWindow"), f.help);
  return false;
}
