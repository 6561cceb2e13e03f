#include "windows/PlayWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <cstdlib>

#include "app/Globals.h"
#include "app/MainMenuBar.h"
#include "app/WindowMenuItem.h"
#include "catalogue/GameDetailsClass.h"
#include "engine/GameClass.h"
#include "engine/GameFinderInterface.h"
#include "engine/GameTimerClass.h"
#include "engine/TableClass.h"
#include "engine/TableWidget.h"
#include "platform/BackdropCanvas.h"
#include "platform/MessageDialog.h"
#include "platform/ScreenPixels.h"
#include "platform/System.h"
#include "storage/GlobalPrefs.h"
#include "storage/PrefsDatabase.h"
#include "windows/GameFinderWindow.h"
#include "windows/PaddedEditField.h"
#include "windows/PlayGameNumberWindow.h"
#include "windows/PlayWindowToolbarClass.h"
#include "windows/RulesSidebarTimerClass.h"
#include "windows/StatusTextLabel.h"
#include "windows/WindowFrame.h"
#include "resources/ResourcePictures.h"

namespace {
const QString kSeparator = QStringLiteral("        ");  // eight blanks
const QString kRedealToken = QStringLiteral("<REDEAL_TEXT>");
constexpr int kMinimumSize = 64;

GameClass* CurrentGame() { return gTable ? gTable->mCurrentGame.get() : nullptr; }

bool ReadBoolPref(const char* key) {
  if (!gPrefsDatabase) return false;
  return PrefToBool(gPrefsDatabase->GetPref(QString::fromLatin1(key)), false);
}

void WritePref(const char* key, const QVariant& value) {
  if (gPrefsDatabase) gPrefsDatabase->SetPref(QString::fromLatin1(key), value);
}


MainMenuBar* Menus() { return MainMenuBar::Instance(); }

void SetItemEnabled(const char* name, bool enabled) {
  if (QAction* a = Menus()->Item(QString::fromLatin1(name))) a->setEnabled(enabled);
}
}  // namespace

PlayWindow::PlayWindow() {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("PlayWindow"));

  mWindowMenuItem = new WindowMenuItem(this);
  mWindowMenuItem->AppendToMenu();

  // Layout: the window's properties.
  setWindowTitle(QStringLiteral("Decklane"));
  setMenuBar(Menus()->CreateMenuBarFor(this));
  mContent = new QWidget(this);
  mContent->setObjectName(QStringLiteral("PlayWindowContent"));
  mContent->setMinimumSize(kMinimumSize, kMinimumSize);
  setCentralWidget(mContent);
  CreateControls();
  AddMenuHandlers();
  Event_Open();
}

PlayWindow::~PlayWindow() {
  if (gPlayWindow == this) gPlayWindow = nullptr;
  if (mWindowMenuItem) {
    mWindowMenuItem->RemoveFromMenu();
    delete mWindowMenuItem;
    mWindowMenuItem = nullptr;
  }
}

void PlayWindow::CreateControls() {
  mContent->resize(kDefaultWidth, kDefaultHeight);
  const int tableHeight = kDefaultHeight - kStatusBarHeight + 1;

  // 1. The rules sidebar, under the table.
  mRules = new PaddedEditField(mContent);
  mRules->setObjectName(QStringLiteral("RulesPaddedEditField"));
  mRules->setGeometry(kDefaultWidth - kSidebarWidth, 0, kSidebarWidth, tableHeight);
  mRules->SetBackgroundColor(Qt::black);
  mRules->SetBorderLeftColor(Qt::black);
  // Its open handler.
  const bool sidebarOpen = ReadBoolPref("ShowRulesSidebar");
  mRules->setVisible(sidebarOpen);
  mRules->SetBackgroundColor(QColor(210, 210, 210));
  mRules->SetPadding(15, 7, 12, 0);
  mRules->SetBorderLeftColor(QColor(102, 102, 102));

  // 2, 3. The status bar and its one line, sharing the table's bottom row.
  mStatusCanvas = new StatusBarCanvas([] { return ResourcePicture::ui_statusbar_long(); }, mContent);
  mStatusCanvas->setObjectName(QStringLiteral("StatusBarBgCanvas"));
  mStatusCanvas->setGeometry(0, kDefaultHeight - kStatusBarHeight, kDefaultWidth, kStatusBarHeight);
  mStatusText = new StatusTextLabel(mStatusCanvas);
  mStatusText->PlaceOnBar(kDefaultWidth);

  // 4. The card table, over the sidebar; as wide as the window unless the sidebar is open.
  mTable = new TableWidget(mContent);
  mTable->setObjectName(QStringLiteral("Table"));
  mTable->setFocusPolicy(Qt::NoFocus);
  const int tableWidth = sidebarOpen ? kDefaultWidth - kSidebarWidth : kDefaultWidth;
  mTable->setGeometry(0, 0, tableWidth, tableHeight);
  mTableRightGap = kDefaultWidth - tableWidth;
  mTable->OpenTable();

  // 5. The toolbar.
  mToolbar = new PlayWindowToolbarClass(this);
  addToolBar(Qt::TopToolBarArea, mToolbar);
  if (sidebarOpen) {
    if (QAction* rules = mToolbar->Item(QStringLiteral("RulesSidebarToolItem"))) rules->setChecked(true);
  }
  if (!Globals::HasOpener(Globals::Opener::GameFinder))
    SetToolbarButtonEnabled(QStringLiteral("GameFinderToolItem"), false);
  connect(mToolbar, &QToolBar::actionTriggered, this, [this](QAction* a) { PlayWindowToolbar_Action(a); });

  mContent->installEventFilter(this);
}

void PlayWindow::Event_Open() {
  // The stored frame, key by key, over the default centred one.
  QRect frame = CentredFrame(QSize(kDefaultWidth, kDefaultHeight));
  if (gPrefsDatabase) {
    if (auto v = PrefToInt(gPrefsDatabase->GetPref(QStringLiteral("PlayWindowPosX")))) frame.moveLeft(*v);
    if (auto v = PrefToInt(gPrefsDatabase->GetPref(QStringLiteral("PlayWindowPosY")))) frame.moveTop(*v);
    if (auto v = PrefToInt(gPrefsDatabase->GetPref(QStringLiteral("PlayWindowWidth")))) frame.setWidth(*v);
    if (auto v = PrefToInt(gPrefsDatabase->GetPref(QStringLiteral("PlayWindowHeight")))) frame.setHeight(*v);
  }
  SetContentFrame(ReachableFrameOnScreens(frame, QSize(kMinimumSize, kMinimumSize),
                                          QSize(kDefaultWidth, kDefaultHeight), this, ChromeHeight()));

  mMinimized = false;
  mRulesSidebarTimer = new RulesSidebarTimerClass(this);
}

QRect PlayWindow::CorrectedFrame(const QRect& stored, const QList<QRect>& screens, const QRect& primary) {
  return ReachableFrame(stored, screens, primary, QSize(kMinimumSize, kMinimumSize), QSize(kDefaultWidth, kDefaultHeight));
}

QRect PlayWindow::ContentFrame() const {
  const QRect g = geometry();
  return QRect(g.left(), g.top(), mContent->width(), mContent->height());
}

int PlayWindow::ChromeHeight() const {
  int chrome = 0;
  if (menuBar()) chrome += menuBar()->sizeHint().height();
  if (mToolbar && !mToolbar->isHidden()) chrome += mToolbar->sizeHint().height();
  return chrome;
}

QRect PlayWindow::FrameToStore(const QRect& shown, const QRect& asked, qreal ratio) {
  // At 150% and 175% Qt gives the window manager steps of two device pixels, which is
  // within one logical pixel; a whole ratio's steps are whole logical pixels.
  if (asked.isEmpty() || WholeRatio(ratio)) return shown;
  const QSize off = shown.size() - asked.size();
  if (std::abs(off.width()) > 1 || std::abs(off.height()) > 1) return shown;
  return QRect(shown.topLeft(), asked.size());
}

void PlayWindow::SetContentFrame(const QRect& frame) {
  const int chrome = ChromeHeight();
  // Placed by its client area, as it is read back (a window manager's frame is outside).
  setGeometry(frame.left(), frame.top(), std::max(kMinimumSize, frame.width()),
              std::max(kMinimumSize, frame.height()) + chrome);
  mContent->resize(std::max(kMinimumSize, frame.width()), std::max(kMinimumSize, frame.height()));
  mAskedFrame = QRect(frame.topLeft(), mContent->size());
  LayoutContent();  // a hidden window gets its resize events only when shown
}

int PlayWindow::ContentWidth() const { return mContent->width(); }
int PlayWindow::ContentHeight() const { return mContent->height(); }
int PlayWindow::TableWidth() const { return mTable->width(); }

void PlayWindow::SetTableWidth(int width) {
  // A window narrower than the sidebar leaves the table at least one pixel to draw in.
  width = std::max(1, width);
  mTableRightGap = ContentWidth() - width;
  mTable->setGeometry(0, 0, width, std::max(1, ContentHeight() - kStatusBarHeight + 1));
}

void PlayWindow::LayoutContent() {
  // The controls follow the window by their locks: the table stretches, the sidebar keeps
  // its width at the right edge, the status bar keeps its height at the bottom.
  const int w = ContentWidth(), h = ContentHeight();
  const int tableHeight = std::max(1, h - kStatusBarHeight + 1);
  mRules->setGeometry(w - kSidebarWidth, 0, kSidebarWidth, tableHeight);
  mStatusCanvas->setGeometry(0, h - kStatusBarHeight, w, kStatusBarHeight);
  mStatusText->PlaceOnBar(w);
  mTable->setGeometry(0, 0, std::max(1, w - mTableRightGap), tableHeight);
}

bool PlayWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == mContent && event->type() == QEvent::Resize) LayoutContent();
  return QMainWindow::eventFilter(watched, event);
}

// ---- Interface for the table ----------------------------------------------------------

void PlayWindow::SetPart(QString& field, const QString& prefix, const QString& text) {
  const QString part = prefix + text;
  if (part == field) return;
  field = part;
  ResetStatusText();
}

void PlayWindow::SetMovesText(const QString& text) { SetPart(mMovesText, QStringLiteral("Moves: "), text); }
void PlayWindow::SetScoreText(const QString& text) { SetPart(mScoreText, QStringLiteral("Score: "), text); }
void PlayWindow::SetTimerText(const QString& text) { SetPart(mTimerText, QStringLiteral("Time: "), text); }
// An empty text takes the stock part off the line (a game without a stock).
void PlayWindow::SetStockText(const QString& text) {
  if (text.isEmpty()) {
    if (mStockText.isEmpty()) return;
    mStockText.clear();
    return ResetStatusText();
  }
  SetPart(mStockText, QStringLiteral("Stock: "), text);
}

void PlayWindow::SetStackText(const QString& text) {
  // Compared before the token is replaced: a text with the token is worked out anew each
  // time, with the current number of redeals.
  if (text == mStackText) return;
  QString result = text;
  const int at = int(result.indexOf(kRedealToken, 0, Qt::CaseInsensitive));
  if (at >= 0) {
    GameClass* game = CurrentGame();
    result.replace(at, kRedealToken.size(), QString::number(game ? game->GetNumRedealsLeft() : 0));
  }
  mStackText = result;
  ResetStatusText();
}

QString PlayWindow::StatusLead() const {
  QString lead;
  if (!gPrefs || gPrefs->GetShowMoves()) lead += mMovesText + kSeparator;
  if (!gPrefs || gPrefs->GetShowScore()) lead += mScoreText + kSeparator;
  if (!gPrefs || gPrefs->GetShowTimer()) lead += mTimerText + kSeparator;
  if (!mStockText.isEmpty()) lead += mStockText + kSeparator;
  return lead;
}

QString PlayWindow::StatusLine() const { return StatusLead() + mStackText; }

void PlayWindow::ResetStatusText() {
  if (mStatusDue) return;
  mStatusDue = true;
  // Made as Qt paints the window next: event() sees its update request first. The label
  // is not marked for a repaint here: the line often comes out as it was (a new deal
  // shows the same counts), and then its text would be drawn again for nothing; a line
  // that changes repaints its label itself. A hidden window takes the line as it is shown.
  if (isVisible()) QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

void PlayWindow::ShowStatusLine() {
  if (!mStatusDue) return;
  mStatusDue = false;
  const QString lead = StatusLead();
  const QString line = lead + mStackText;
  if (line == mStatusString) return;
  mStatusText->SetLine(lead, mStackText);
  mStatusString = line;
}

bool PlayWindow::event(QEvent* event) {
  if (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Show) ShowStatusLine();
  return EventWindow::event(event);
}

void PlayWindow::ShowUnavailableGame(const QString& name) {
  SetTitle(QStringLiteral("Decklane"));
  mStatusDue = false;
  mStatusString = QStringLiteral("\u201C%1\u201D is not available. No game is on the table.").arg(name);
  mStatusText->SetLine(mStatusString, QString());
  DisableUndoButton();
  SetToolbarButtonEnabled(QStringLiteral("AutoPlayToolItem"), false);
  ShowWindow();
}

void PlayWindow::SetTitle(const QString& title) {
  setWindowTitle(title);
  if (mWindowMenuItem) mWindowMenuItem->SetCaption(title);
}

void PlayWindow::EnableUndoButton() { SetToolbarButtonEnabled(QStringLiteral("UndoToolItem"), true); }
void PlayWindow::DisableUndoButton() { SetToolbarButtonEnabled(QStringLiteral("UndoToolItem"), false); }

void PlayWindow::SetToolbarButtonEnabled(const QString& name, bool enabled) {
  if (QAction* item = GetToolbarButton(name)) item->setEnabled(enabled);
}

void PlayWindow::ShowWindow() { Globals::ShowWindow(this); }

// Another deal of the same game leaves the rules as they are, scrolled where they were.
void PlayWindow::SetRulesText(const QString& markedUpText) {
  if (mRulesSet && markedUpText == mRulesText) return;
  mRulesSet = true;
  mRulesText = markedUpText;
  mRules->SetStyledText(markedUpText);
}

void PlayWindow::SetCardSizeCheckMarks(int size) {
  if (size < 1 || size > 3) return;
  Menus()->Item(QStringLiteral("ViewSmallCards"))->setChecked(size == 1);
  Menus()->Item(QStringLiteral("ViewMediumCards"))->setChecked(size == 2);
  Menus()->Item(QStringLiteral("ViewLargeCards"))->setChecked(size == 3);
}

// ---- Toolbar ------------------------------------------------------------------------

QAction* PlayWindow::GetToolbarButton(const QString& name) const { return mToolbar->Item(name); }

void PlayWindow::RemoveToolbarItem(const QString& name) {
  if (QAction* item = mToolbar->Item(name)) {
    mToolbar->removeAction(item);
    item->deleteLater();
  }
}

void PlayWindow::PlayWindowToolbar_Action(QAction* item) {
  if (!item) return;
  const QString name = item->objectName();
  auto is = [&](const char* n) { return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
  if (is("GameFinderToolItem")) {
    Globals::ShowGameFinderWindow(-1);
  } else if (is("NewGameToolItem")) {
    if (GameClass* game = CurrentGame()) gTable->NewGame(QString(game->mName), 0);
  } else if (is("CardsSmallToolItem")) {
    if (gTable) gTable->ChangeCardSize(1);
  } else if (is("CardsMediumToolItem")) {
    if (gTable) gTable->ChangeCardSize(2);
  } else if (is("CardsLargeToolItem")) {
    if (gTable) gTable->ChangeCardSize(3);
  } else if (is("UndoToolItem")) {
    if (CurrentGame()) gTable->GameUndo();
  } else if (is("AutoPlayToolItem")) {
    // No tooltip pops up over the cards while they move.
    const QString help = item->toolTip();
    item->setToolTip(QString());
    if (CurrentGame()) gTable->GameAutoPlay();
    item->setToolTip(help);
  } else if (is("RulesSidebarToolItem")) {
    ToggleRulesDrawer();
  }
}

// ---- Rules sidebar --------------------------------------------------------------------

void PlayWindow::ToggleRulesDrawer() {
  if (mRules->isVisibleTo(this))
    HideRulesDrawer();
  else
    ShowRulesDrawer();
}

void PlayWindow::ShowRulesDrawer() {
  mRules->setVisible(true);
  WritePref("ShowRulesSidebar", true);
  mRulesSidebarTimer->Start();
}

void PlayWindow::HideRulesDrawer() {
  WritePref("ShowRulesSidebar", false);
  mRulesSidebarTimer->Start();
}

// ---- Window events --------------------------------------------------------------------

// The menu item is gone once the window has closed; hiding it still deactivates it.
void PlayWindow::Event_Activate() {
  if (mWindowMenuItem) mWindowMenuItem->setChecked(true);
}
void PlayWindow::Event_Deactivate() {
  if (mWindowMenuItem) mWindowMenuItem->setChecked(false);
}

void PlayWindow::Event_Minimize() {
  if (mWindowMenuItem) mWindowMenuItem->setChecked(false);
  mMinimized = true;
  if (GameClass* game = CurrentGame(); game && game->mStarted) game->mTimer->Pause();
}

void PlayWindow::Event_Restore() {
  mMinimized = false;
  // A won game's clock stays stopped: the win stopped it for good.
  if (GameClass* game = CurrentGame(); game && game->mStarted && !game->mWon) game->mTimer->Resume();
}

bool PlayWindow::Event_CancelClose(bool /*appQuitting*/) {
  // A question is already open over the window (its own or the table's): answer it first.
  if (mModalDialogIsShowing) return true;
  GameClass* game = CurrentGame();
  if (!game || !gTable->GameInProgress()) return false;
  const QString name = game->mName;
  if (gPrefsDatabase) gPrefsDatabase->SetCardSize(name, gTable->mCardSize);
  const int saveGames = gPrefs ? gPrefs->GetSaveGames() : 2;
  if (saveGames == 0) {
    gTable->SaveGame();
    return false;
  }
  if (saveGames == 1) {
    gTable->CountCurrentGameAsLost();
    return false;
  }
  MessageDialog d;
  d.icon = MessageDialog::Icon::Question;
  d.message = QStringLiteral("Do you want to save ") + name + QStringLiteral(" before closing?");
  d.explanation = QStringLiteral("If you don't save, the current game will be lost.");
  d.actionCaption = QStringLiteral("Save");
  d.alternateVisible = true;
  d.alternateCaption = QStringLiteral("Lose");
  d.cancelVisible = true;
  mModalDialogIsShowing = true;
  const MessageDialog::Button answer = d.ShowModalWithin(this);
  mModalDialogIsShowing = false;
  // The table may have moved on while the question was up; act on the game it holds now.
  game = CurrentGame();
  switch (answer) {
    case MessageDialog::Button::Action:
      if (game) gTable->SaveGame();
      return false;
    case MessageDialog::Button::Cancel:
      return true;
    case MessageDialog::Button::Alternate:
      if (game) gTable->CountCurrentGameAsLost();
      return false;
  }
  return false;
}

bool PlayWindow::KeepGameWithoutQuestion() {
  GameClass* game = CurrentGame();
  if (!game || !gTable->GameInProgress()) return false;
  if (gPrefsDatabase) gPrefsDatabase->SetCardSize(game->mName, gTable->mCardSize);
  // Where closing would ask, the answer is Save: nothing the player was playing is lost.
  if (gPrefs && gPrefs->GetSaveGames() == 1)
    gTable->CountCurrentGameAsLost();
  else
    gTable->SaveGame();
  mGameKept = true;
  return true;
}

void PlayWindow::Event_Close() {
  const QRect frame = FrameToStore(ContentFrame(), mAskedFrame, devicePixelRatioF());
  WritePref("PlayWindowPosX", frame.left());
  WritePref("PlayWindowPosY", frame.top());
  WritePref("PlayWindowWidth", frame.width());
  WritePref("PlayWindowHeight", frame.height());
  if (mWindowMenuItem) {
    mWindowMenuItem->RemoveFromMenu();
    delete mWindowMenuItem;
    mWindowMenuItem = nullptr;
  }
  delete mRulesSidebarTimer;
  mRulesSidebarTimer = nullptr;
  if (gTable) gTable->InitializeStacks();
  gTable = nullptr;
  gPlayWindow = nullptr;
}

void PlayWindow::closeEvent(QCloseEvent* event) {
  if (mClosed) {
    event->accept();
    return;
  }
  if (gTable && gTable->IsBusy() && !mModalDialogIsShowing) {
    // Closing would take the table away under a move still running: close after it.
    event->ignore();
    gTable->WhenIdle([this] { close(); });
    return;
  }
  // Kept, it asks nothing; yet not while a question's loop would return into the window.
  if ((!mGameKept || mModalDialogIsShowing) && Event_CancelClose(false)) {
    event->ignore();
    return;
  }
  Event_Close();
  mClosed = true;
  event->accept();
}

// ---- Menus ----------------------------------------------------------------------------

void PlayWindow::AddMenuHandlers() {
  auto add = [this](const char* name, bool (PlayWindow::*handler)()) {
    Menus()->AddMenuHandler(this, QString::fromLatin1(name), [this, handler] { return (this->*handler)(); });
  };
  add("WindowMinimize", &PlayWindow::_WindowMinimize_Action);
  add("EditUndo", &PlayWindow::_EditUndo_Action);
  add("GameNew", &PlayWindow::_GameNew_Action);
  add("GameRestart", &PlayWindow::_GameRestart_Action);
  add("HelpGameRules", &PlayWindow::_HelpGameRules_Action);
  add("ViewStatistics", &PlayWindow::_ViewStatistics_Action);
  add("ViewSmallCards", &PlayWindow::_ViewSmallCards_Action);
  add("ViewMediumCards", &PlayWindow::_ViewMediumCards_Action);
  add("ViewLargeCards", &PlayWindow::_ViewLargeCards_Action);
  add("GameCloseWindow", &PlayWindow::_GameCloseWindow_Action);
  add("GameKeepInMyFavorites", &PlayWindow::_GameKeepInMyFavorites_Action);
  add("EditAutoPlay", &PlayWindow::_EditAutoPlay_Action);
  add("GamePlayGameNumber", &PlayWindow::_GamePlayGameNumber_Action);
  Menus()->SetEnableMenuItemsHandler(this, [this] { Event_EnableMenuItems(); });
}

void PlayWindow::Event_EnableMenuItems() {
  if (mMinimized) return;
  GameClass* game = CurrentGame();
  SetItemEnabled("EditUndo", game && !game->mUndo.empty());
  SetItemEnabled("EditAutoPlay", game && !game->mWon && game->mGameDetails && game->mGameDetails->mUsesAutoplay);
  SetItemEnabled("GameRestart", !(game && game->mWon));
  // A read of the file: only when the menu opens or for this item's own key.
  if (Menus()->NeedsEnabling(QStringLiteral("GameKeepInMyFavorites")))
    SetItemEnabled("GameKeepInMyFavorites",
                   !(game && gPrefsDatabase && gPrefsDatabase->IsFavorite(game->mName)));
  SetItemEnabled("WindowMinimize", true);
  SetItemEnabled("HelpGameRules", true);
  // The statistics live in the game finder; without one in this build there is nothing to show.
  if (!Globals::HasOpener(Globals::Opener::GameFinder)) SetItemEnabled("ViewStatistics", false);
  if (gTable && gTable->CheckForClickLockCycle()) {
    for (const char* n :
         {"GameNew", "GameRestart", "GameRecent", "GameKeepInMyFavorites", "GameCloseWindow", "ApplePreferences",
          "EditUndo", "EditAutoPlay", "ViewStatistics", "ViewSmallCards", "ViewMediumCards", "ViewLargeCards",
          "OnlineVisitDecklane", "OnlineCheckforUpdate", "OnlineJoinTricklore", "OnlineTellFriends",
          "WindowMinimize", "WindowBringAlltoFront", "WindowResetAlltoDefaultPositions", "WindowGameFinder",
          "HelpDecklaneHelp", "HelpGameRules", "HelpQuickStartGuide", "HelpContactBrightfen",
          "AppleAboutDecklane"})
      SetItemEnabled(n, false);
  }
}

bool PlayWindow::MouseIsDown() {
  if (!sys::MouseButtonDown()) return false;
  sys::Beep();
  return true;
}

bool PlayWindow::_WindowMinimize_Action() {
  if (MouseIsDown()) return false;
  showMinimized();
  mMinimized = true;
  if (mWindowMenuItem) mWindowMenuItem->setChecked(false);
  if (GameClass* game = CurrentGame()) game->mTimer->Pause();
  return false;
}

bool PlayWindow::_EditUndo_Action() {
  if (MouseIsDown()) return false;
  if (CurrentGame()) gTable->GameUndo();
  return false;
}

bool PlayWindow::_GameNew_Action() {
  if (MouseIsDown()) return false;
  if (GameClass* game = CurrentGame()) gTable->NewGame(QString(game->mName), 0);
  return false;
}

bool PlayWindow::_GameRestart_Action() {
  if (MouseIsDown()) return false;
  if (CurrentGame()) gTable->GameRestart();
  return false;
}

bool PlayWindow::_HelpGameRules_Action() {
  if (MouseIsDown()) return false;
  ToggleRulesDrawer();
  return false;
}

bool PlayWindow::_ViewStatistics_Action() {
  if (MouseIsDown()) return false;
  GameClass* game = CurrentGame();
  const QString name = game ? game->mName : QString();
  Globals::ShowGameFinderWindow(1);
  if (gGameFinderWindow && !name.isEmpty()) gGameFinderWindow->SelectGame(name);
  return false;
}

bool PlayWindow::_ViewSmallCards_Action() {
  if (MouseIsDown()) return false;
  if (gTable) gTable->ChangeCardSize(1);
  return false;
}

bool PlayWindow::_ViewMediumCards_Action() {
  if (MouseIsDown()) return false;
  if (gTable) gTable->ChangeCardSize(2);
  return false;
}

bool PlayWindow::_ViewLargeCards_Action() {
  if (MouseIsDown()) return false;
  if (gTable) gTable->ChangeCardSize(3);
  return false;
}

bool PlayWindow::_GameCloseWindow_Action() {
  if (MouseIsDown()) return false;
  close();
  return false;
}

bool PlayWindow::_GameKeepInMyFavorites_Action() {
  if (MouseIsDown()) return false;
  GameClass* game = CurrentGame();
  if (!game || !gPrefsDatabase) return false;
  const QString name = game->mName;
  // The enabling offers the item only for a game that is not a favourite yet; a stale
  // shortcut must not add the row twice.
  if (gPrefsDatabase->IsFavorite(name)) return false;
  gPrefsDatabase->AddFavorite(name);
  // Only the finder's details of the game are refreshed (its check box among them): its
  // list keeps its filter and scroll position.
  if (auto* finder = dynamic_cast<GameFinderWindow*>(gGameFinderWindow);
      finder && finder->mSelectedGame.compare(name, Qt::CaseInsensitive) == 0)
    finder->SetGameInfo(name);
  MessageDialog d;
  d.icon = MessageDialog::Icon::Note;
  d.actionCaption = QStringLiteral("OK");
  d.cancelVisible = false;
  d.message = name + QStringLiteral(" was added to My Favorites.");
  d.explanation = QStringLiteral("You can manage your favorites in the Decklane Game Finder.");
  mModalDialogIsShowing = true;
  d.ShowModalWithin(this);
  mModalDialogIsShowing = false;
  return false;
}

bool PlayWindow::_EditAutoPlay_Action() {
  if (MouseIsDown()) return false;
  if (CurrentGame()) gTable->GameAutoPlay();
  return false;
}

bool PlayWindow::_GamePlayGameNumber_Action() {
  if (MouseIsDown()) return false;
  PlayGameNumberWindow::Open(this);
  return false;
}
