#pragma once
#include <QList>
#include <QString>
#include <cstdint>

#include "sync/HTTPSocket.h"

class MasterGameSyncClass;

// The three requests of one game's synchronisation. Each is made by its driver, given the
// driver and the game's display name, and started; it reports to the driver from its own
// handlers. A cancelled request reports nothing more.

// Uploads the random deals this player has won and that wait in the queue.
class SyncSendGameNumbersClass : public HTTPSocket {
  Q_OBJECT
 public:
  void SetGameName(const QString& name);
  // With an empty queue reports completion at once and posts nothing.
  void StartSync();
  void SyncCancel();

  QString mGameWebName;
  MasterGameSyncClass* mMasterGameSyncObject = nullptr;
  QString mGameName;
  bool mCancelled = false;
  QList<int32_t> mWonGameNumbersArray;  // the deals sent
  int32_t mNumGamesSent = 0;            // set once the server has accepted them

 protected:
  void Event_PageReceived(const QString& url, int32_t status, const Headers& headers,
                          const QByteArray& body) override;
  void Event_Error(int32_t code) override;
};

// Asks how many winnable deals the server holds beyond those downloaded already.
class SyncGetGameNumberCountClass : public HTTPSocket {
  Q_OBJECT
 public:
  void SetGameName(const QString& name);
  void StartSync();
  void SyncCancel();

  int32_t mGameNumberCount = 0;
  QString mGameWebName;
  MasterGameSyncClass* mMasterGameSyncObject = nullptr;
  QString mGameName;
  bool mCancelled = false;

 protected:
  void Event_PageReceived(const QString& url, int32_t status, const Headers& headers,
                          const QByteArray& body) override;
  void Event_Error(int32_t code) override;
};

// Downloads the new winnable deals batch by batch, one request after another, until the
// server says "END" or the game has taken kMaxDealsPerGame deals; a batch of deals known
// already goes on to the next. Each batch and the record id it reaches are stored before
// the next request goes out, so a download that ends early resumes after the last stored
// batch the next time.
class SyncGetGameNumbersClass : public HTTPSocket {
  Q_OBJECT
 public:
  // Also loads the highest record id held for the game.
  void SetGameName(const QString& name);
  void StartSync();
  void SyncRequestSend();
  void SyncCancel();
  // The most batches accepted before the download counts as runaway.
  void SetBatchLimit(int64_t batches) { mBatchLimit = batches; }

  QString mGameName;
  QString mGameWebName;
  int32_t mHighestGameID = 0;
  MasterGameSyncClass* mMasterGameSyncObject = nullptr;
  bool mCancelled = false;

 protected:
  void Event_PageReceived(const QString& url, int32_t status, const Headers& headers,
                          const QByteArray& body) override;
  void Event_Error(int32_t code) override;

 private:
  int64_t mBatchLimit = INT32_MAX;
  int64_t mBatches = 0;
  int64_t mDealsTaken = 0;  // the deals of all batches so far, repeats included
  int64_t mBytes = 0;
};

// The highest server record id held for a game (0 when none or when the stored value is
// not a sane id).
int32_t StoredHighestServerId(const QString& displayName);
