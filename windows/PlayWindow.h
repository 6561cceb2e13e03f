#pragma once
#include "platform/EventWindow.h"
#include <QRect>
#include <QString>

#include "engine/PlayWindowInterface.h"

class GameClass;
class QAction;
class PaddedEditField;
class PlayWindowToolbarClass;
class RulesSidebarTimerClass;
class StatusTextLabel;
class TableWidget;
class WindowMenuItem;

// The window a game is played in: the card table, the rules sidebar that slides open at
// its right, the status line along the bottom and the toolbar above. At most one exists
// (Globals::ShowPlayWindow); it is created hidden and first shown by the table's new game.
class PlayWindow : public EventWindow, public PlayWindowInterface {
  Q_OBJECT
 public:
  static constexpr int kDefaultWidth = 780;
  static constexpr int kDefaultHeight = 520;
  static constexpr int kSidebarWidth = 260;
  static constexpr int kStatusBarHeight = 31;

  PlayWindow();
  ~PlayWindow() override;

  // --- What the table and the games call (PlayWindowInterface).
  void SetScoreText(const QString& text) override;
  void SetTimerText(const QString& text) override;
  void SetMovesText(const QString& text) override;
  void SetStockText(const QString& text) override;
  void SetStackText(const QString& text) override;
  void SetTitle(const QString& title) override;
  void EnableUndoButton() override;
  void DisableUndoButton() override;
  void SetToolbarButtonEnabled(const QString& name, bool enabled) override;
  void ShowWindow() override;
  void SetRulesText(const QString& markedUpText) override;
  void SetCardSizeCheckMarks(int size) override;
  QWidget* DialogParent() override { return this; }

  // Shows the window with an empty table, saying plainly that the game cannot be played
  // (a name from an older preferences file, or a game this build does not hold).
  void ShowUnavailableGame(const QString& name);

  // --- Status line. A change shows once the event that made it is done: all the
  // changes of one move reach the label together, in the pass that paints the move.
  void ResetStatusText();
  QString StatusLine() const;
  // The line's parts before the pile's help text, each with its separator.
  QString StatusLead() const;

  // --- Toolbar.
  QAction* GetToolbarButton(const QString& name) const;
  void RemoveToolbarItem(const QString& name);
  void PlayWindowToolbar_Action(QAction* item);

  // --- Rules sidebar.
  void ToggleRulesDrawer();
  void ShowRulesDrawer();
  void HideRulesDrawer();

  // --- Events.
  void Event_Activate() override;
  void Event_Deactivate() override;
  void Event_Minimize() override;
  void Event_Restore() override;
  // True keeps the window open.
  bool Event_CancelClose(bool appQuitting);
  // Settles the game in progress as closing would, but without a question: kept as the
  // Save answer keeps it, or counted as lost under "Never save". The window's close then
  // asks nothing. For an end the player did not choose (a stop signal, the session).
  // False when there was no game in progress to keep; closing then asks as it would.
  bool KeepGameWithoutQuestion();
  // The player carried on after KeepGameWithoutQuestion: closing asks again.
  void ForgetKeptGame() { mGameKept = false; }
  bool GameIsKept() const { return mGameKept; }
  void Event_Close();
  void Event_EnableMenuItems();

  // --- Menu commands; each returns false.
  bool _WindowMinimize_Action();
  bool _EditUndo_Action();
  bool _GameNew_Action();
  bool _GameRestart_Action();
  bool _HelpGameRules_Action();
  bool _ViewStatistics_Action();
  bool _ViewSmallCards_Action();
  bool _ViewMediumCards_Action();
  bool _ViewLargeCards_Action();
  bool _GameCloseWindow_Action();
  bool _GameKeepInMyFavorites_Action();
  bool _EditAutoPlay_Action();
  bool _GamePlayGameNumber_Action();

  // --- Controls and geometry (content coordinates).
  PaddedEditField* RulesPaddedEditField() const { return mRules; }
  // The label, with any change of the line made.
  StatusTextLabel* StatusText() {
    ShowStatusLine();
    return mStatusText;
  }
  QWidget* StatusBarBgCanvas() const { return mStatusCanvas; }
  TableWidget* Table() const { return mTable; }
  PlayWindowToolbarClass* PlayWindowToolbar() const { return mToolbar; }
  WindowMenuItem* MenuItem() const { return mWindowMenuItem; }
  RulesSidebarTimerClass* SidebarTimer() const { return mRulesSidebarTimer; }
  int ContentWidth() const;
  int ContentHeight() const;
  int TableWidth() const;
  void SetTableWidth(int width);

  // The frame (left, top of the window; width, height of its content) to open at: the
  // stored one, or the default centred frame, corrected when it would be off every
  // screen or smaller than the window's minimum.
  static QRect CorrectedFrame(const QRect& stored, const QList<QRect>& screens, const QRect& primary);
  // The content frame as stored under PlayWindowPos*.
  QRect ContentFrame() const;
  void SetContentFrame(const QRect& frame);
  // The frame to store for one shown after the frame asked for was set, at that device
  // pixel ratio: at a fractional ratio the window manager rounds a size to its own steps
  // of device pixels, and the size read back is then a pixel off what was asked; storing
  // that would bring the window back smaller (or larger) at the next start.
  static QRect FrameToStore(const QRect& shown, const QRect& asked, qreal ratio);
  // The rows of the menu bar and the toolbar above the content.
  int ChromeHeight() const;

  bool mMinimized = false;
  QString mScoreText;
  QString mTimerText;
  QString mStockText;
  QString mStackText;
  QString mStatusString;
  QString mMovesText;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void CreateControls();
  void AddMenuHandlers();
  void Event_Open();
  void LayoutContent();
  bool MouseIsDown();
  void SetPart(QString& field, const QString& prefix, const QString& text);
  // Gives the label the line as its parts are now, when they changed since.
  void ShowStatusLine();

  WindowMenuItem* mWindowMenuItem = nullptr;
  RulesSidebarTimerClass* mRulesSidebarTimer = nullptr;
  QWidget* mContent = nullptr;
  PaddedEditField* mRules = nullptr;
  QString mRulesText;  // as last given to SetRulesText
  bool mRulesSet = false;
  QWidget* mStatusCanvas = nullptr;
  StatusTextLabel* mStatusText = nullptr;
  TableWidget* mTable = nullptr;
  PlayWindowToolbarClass* mToolbar = nullptr;
  int mTableRightGap = 0;  // the table keeps its distance to the right edge on resizes
  QRect mAskedFrame;       // the content frame last set
  bool mClosed = false;
  bool mGameKept = false;  // saved or counted without a question: closing asks nothing
  bool mStatusDue = false;  // a part changed since the label last showed the line
};
