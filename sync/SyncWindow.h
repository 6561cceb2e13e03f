#pragma once
#include <QDialog>
#include <QStringList>
#include <cstdint>
#include <functional>

class MasterGameSyncClass;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;

// The synchronisation sheet: walks the games one after another, shows the game and the
// stage being synchronised, then the totals exchanged or the network error. Cancel stops
// the run at any moment; deals stored until then stay stored.
class SyncWindow : public QDialog {
  Q_OBJECT
 public:
  // Opens a new window, window-modal over parent, that synchronises the given games in
  // the given order. onDealsChanged runs when a run that sent or received any deal
  // completes (the game finder then rebuilds its winnable-deals text). The window deletes
  // itself when closed.
  static SyncWindow* Open(QWidget* parent, const QStringList& gameNames, std::function<void()> onDealsChanged);

  SyncWindow(QWidget* parent, const QStringList& gameNames, std::function<void()> onDealsChanged);
  ~SyncWindow() override;

  // Called by the driver.
  void SyncGame();
  void SyncComplete(int64_t sent, int64_t received);
  void SyncError(int32_t code);
  // The deals bar of the current game: a maximum of 0 shows it busy. A value beyond the
  // maximum shows it full.
  void SetDealProgress(int64_t maximum, int64_t value);
  void SetStageText(const QString& text);

  // The message shown for an error code.
  static QString ErrorMessage(int32_t code);
  // The text of the result page for the totals.
  static QString ResultText(int64_t sent, int64_t received);

  MasterGameSyncClass* mSync = nullptr;
  QStringList mGameNames;  // the games not yet started, the next one last
  int64_t mNumGamesRetrieved = 0;
  int64_t mNumGamesSent = 0;

  QStackedWidget* SyncPagePanel = nullptr;
  QLabel* GameNameStaticText = nullptr;
  QProgressBar* GameSyncProgressBar = nullptr;
  QLabel* GameNumberStaticText = nullptr;
  QProgressBar* NumberSyncProgressBar = nullptr;
  QPushButton* CancelPushButton = nullptr;
  QLabel* SyncResultStaticText = nullptr;
  QPushButton* OKPushButton = nullptr;
  QLabel* SyncErrorStaticText = nullptr;
  QPushButton* OKPushButton1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void Event_Open();
  void Event_Close();
  void CancelPushButton_Action();
  void ReleaseDriver();

  QStringList mAllGames;
  std::function<void()> mOnDealsChanged;
  bool mOpened = false;
};
