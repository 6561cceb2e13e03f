#pragma once
#include "platform/EventWindow.h"
#include <QString>
#include <QStringList>

#include "engine/GameFinderInterface.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTextEdit;
class QToolButton;
class ProgrammableCheckboxClass;
class ProgrammableListboxClass;

// The window the player picks a game in: the game list with its Show filter on the left,
// the selected game's name, difficulty and decks above three pages (Rules, Statistics,
// Winnable Deals) on the right, the favourites check box and Play along the bottom.
// At most one exists, held in gGameFinderWindow; Globals::ShowGameFinderWindow opens it.
class GameFinderWindow : public EventWindow, public GameFinderInterface {
  Q_OBJECT
 public:
  static constexpr int kWidth = 600;
  static constexpr int kHeight = 400;
  static constexpr int kMinimumWidth = 555;
  static constexpr int kMinimumHeight = 350;

  // Builds and shows the window, restoring its frame, Show filter and page.
  GameFinderWindow();
  ~GameFinderWindow() override;

  // --- What the other windows and the table call.
  void SelectGame(const QString& name) override;
  void SetStatistics() override;
  void SetTab(int index) override;
  void SetGameInfo(const QString& name);
  void SetWinnableDeals();
  void SetGameList(const QStringList& names);

  // --- Statistics list rows, written from the top at every SetStatistics.
  void AddStatToListBox(const QString& label, const QString& value, bool heading = false);
  void AddHeaderToListBox(const QString& heading);
  int mStatRow = 0;  // the next row to write

  // --- Control handlers.
  void StatisticsResetButton_Action();
  void SimilarGamesPopupMenu_Change();
  void PlayWinnableButton_Action();
  void SyncButton_Action();
  void WinnableDealsHelpButton_Action();
  void RulesHelpButton_Action();
  void StatisticsHelpButton_Action();
  void GamesListBox_DoubleClick();
  void GamesListBox_Change();
  void PlayButton_Action();
  void FavoritesCheckBox_Action();
  void ShowPopupMenu_Change();
  void ShowPopupMenu_Open();
  // Type-ahead by initial letter; never claims the key.
  bool Event_KeyDown(const QString& key, Qt::KeyboardModifiers modifiers);

  // --- Menu commands handled by the finder; each returns false.
  bool _WindowMinimize_Action();
  bool _GameCloseWindow_Action();
  bool _GameKeepInMyFavorites_Action();
  bool _ViewStatistics_Action();
  bool _HelpGameRules_Action();
  void Event_EnableMenuItems();

  // Frame as stored: window position, content size.
  QRect ContentFrame() const;
  void SetContentFrame(const QRect& frame);

  // Value texts of the Statistics page.
  static QString PercentText(int wins, int total);
  static QString MinutesSecondsText(int seconds);
  static QString StreakText(int streak, int direction);
  // "1,234"
  static QString GroupedNumber(int value);

  QAction* mWindowMenuItem = nullptr;
  bool mMinimized = false;
  int mShowPopupIndex = 0;
  bool mBuildingSimilarGamesPopup = false;

  // Controls, named as in the window's layout.
  QGroupBox* HeaderGroupBox = nullptr;
  QLabel* GameNameStaticText = nullptr;
  QLabel* DifficultyStaticText = nullptr;
  QLabel* DifficultyLabelStaticText = nullptr;
  QLabel* Canvas1 = nullptr;
  QLabel* DecksLabelStaticText = nullptr;
  QLabel* DecksStaticText = nullptr;
  QTabWidget* GameFinderTabPanel = nullptr;
  QTextEdit* RulesEditField = nullptr;
  QTableWidget* StatisticsListBox = nullptr;
  QPushButton* StatisticsResetButton = nullptr;
  QComboBox* SimilarGamesPopupMenu = nullptr;
  QLabel* SimilarGamesLabelStaticText = nullptr;
  QTextEdit* WinnableDealsEditField = nullptr;
  QPushButton* PlayWinnableButton = nullptr;
  QPushButton* SyncButton = nullptr;
  QToolButton* WinnableDealsHelpButton = nullptr;
  QToolButton* RulesHelpButton = nullptr;
  QToolButton* StatisticsHelpButton = nullptr;
  ProgrammableListboxClass* GamesListBox = nullptr;
  QLabel* ShowLabelStaticText = nullptr;
  QPushButton* PlayButton = nullptr;
  ProgrammableCheckboxClass* FavoritesCheckBox = nullptr;
  QComboBox* ShowPopupMenu = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void AddMenuHandlers();
  void Event_Open();
  void Event_Close();
  void Event_Activate() override;
  void Event_Deactivate() override;
  void Event_Minimize() override;
  void Event_Restore() override;
  void ShowHelpTopic(const QString& topic);
  void StartGame(const QString& name, int dealNumber);
  int MenuBarHeight() const;

  bool mClosed = false;
};
