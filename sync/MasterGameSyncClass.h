#pragma once
#include <QObject>
#include <QString>
#include <cstdint>

class SyncWindow;
class SyncSendGameNumbersClass;
class SyncGetGameNumberCountClass;
class SyncGetGameNumbersClass;

// Synchronises one game: upload of its queued won deals, the count of new winnable deals,
// then their download batch by batch, strictly one stage after another. It shows each
// stage on the window and adds to the window's totals, and hands back to the window when
// the game is done or a request fails. Owned by the window (as a child object); it owns
// the request of the running stage.
class MasterGameSyncClass : public QObject {
  Q_OBJECT
 public:
  explicit MasterGameSyncClass(QObject* parent = nullptr) : QObject(parent) {}
  // Cancels whatever is still running, so nothing can reach a released driver.
  ~MasterGameSyncClass() override;

  void SetGameName(const QString& name);
  void SetSyncWindow(SyncWindow* window);
  void StartSync();

  void SyncGetGameNumberCount();
  void SyncGetGameNumberCountComplete();
  void SyncGetGameNumbers();
  void SyncGetGameNumbersComplete();
  void SyncGetGameNumbersProgressUpdate(int32_t count);
  void SyncCancel();
  void SyncSendGameNumbers();
  void SyncSendGameNumbersComplete();
  void SyncSendGameNumbersProgressUpdate(int32_t count);
  void SyncError(int32_t code);

  QString mGameName;
  QString mGameWebName;
  SyncWindow* mSyncWindow = nullptr;
  SyncGetGameNumbersClass* mSyncGetGameNumbersObject = nullptr;
  int32_t mGameNumberCount = 0;  // the deals to fetch: the server's count, bounded
  SyncGetGameNumberCountClass* mSyncGetGameNumberCountObject = nullptr;
  SyncSendGameNumbersClass* mSyncSendGameNumbersObject = nullptr;
  int64_t mNumGamesRetrieved = 0;

 private:
  bool mStopped = false;  // cancelled or failed: no further stage starts
};
