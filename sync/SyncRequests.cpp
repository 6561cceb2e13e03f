#include "sync/SyncRequests.h"

#include <QVariant>

#include "storage/PrefsDatabase.h"
#include "sync/MasterGameSyncClass.h"
#include "sync/SyncProtocol.h"

using namespace syncproto;

int32_t StoredHighestServerId(const QString& displayName) {
  if (!gPrefsDatabase) return 0;
  const std::optional<qint32> id = PrefToInt(gPrefsDatabase->GetPref(HighestIdKey(displayName)));
  return id && *id > 0 ? *id : 0;
}

// ---- Upload ---------------------------------------------------------------------------

void SyncSendGameNumbersClass::SetGameName(const QString& name) {
  mGameName = name;
  mGameWebName = WebName(name);
}

void SyncSendGameNumbersClass::StartSync() {
  if (!gPrefsDatabase || gPrefsDatabase->GetUnsyncedWinnableGameCount(mGameName) < 1) {
    mMasterGameSyncObject->SyncSendGameNumbersComplete();
    return;
  }
  mWonGameNumbersArray = gPrefsDatabase->GetUnsyncedWinnableGames(mGameName);
  if (mWonGameNumbersArray.isEmpty()) {
    mMasterGameSyncObject->SyncSendGameNumbersComplete();
    return;
  }
  QString list;
  for (int32_t deal : mWonGameNumbersArray) list += QString::number(deal) + QLatin1Char(',');
  list.chop(1);

  mMasterGameSyncObject->SyncSendGameNumbersProgressUpdate(static_cast<int32_t>(mWonGameNumbersArray.size()));
  SetFormData({{QStringLiteral("GameName"), mGameWebName}, {QStringLiteral("GameNumbers"), list}});
  Post(BaseAddress(), QString::fromLatin1(kAddPath));
}

void SyncSendGameNumbersClass::SyncCancel() {
  mCancelled = true;
  Disconnect();
  Purge();
}

void SyncSendGameNumbersClass::Event_PageReceived(const QString&, int32_t status, const Headers&,
                                                  const QByteArray&) {
  if (mCancelled) return;
  // Only a successful status means the server took the deals; anything else (an error
  // page, a proxy's page) leaves them queued for the next time.
  if (status < 200 || status > 299) {
    mMasterGameSyncObject->SyncError(kNotAccepted);
    return;
  }
  if (gPrefsDatabase) gPrefsDatabase->RecordUploadedWinnableGames(mGameName, mWonGameNumbersArray);
  mNumGamesSent = static_cast<int32_t>(mWonGameNumbersArray.size());
  mMasterGameSyncObject->SyncSendGameNumbersComplete();
}

void SyncSendGameNumbersClass::Event_Error(int32_t code) {
  if (mCancelled) return;
  mMasterGameSyncObject->SyncError(code);
}

// ---- Count ----------------------------------------------------------------------------

void SyncGetGameNumberCountClass::SetGameName(const QString& name) {
  mGameName = name;
  mGameWebName = WebName(name);
}

void SyncGetGameNumberCountClass::StartSync() {
  const int64_t startId = int64_t{StoredHighestServerId(mGameName)} + 1;
  SetFormData({{QStringLiteral("GameName"), mGameWebName}, {QStringLiteral("StartID"), QString::number(startId)}});
  Post(BaseAddress(), QString::fromLatin1(kCountPath));
}

void SyncGetGameNumberCountClass::SyncCancel() {
  mCancelled = true;
  Disconnect();
  Purge();
}

void SyncGetGameNumberCountClass::Event_PageReceived(const QString&, int32_t status, const Headers&,
                                                     const QByteArray& body) {
  if (mCancelled) return;
  // An error page is no count: read as one it would end the run as a success.
  if (status < 200 || status > 299) {
    mMasterGameSyncObject->SyncError(kNotAccepted);
    return;
  }
  const std::optional<int32_t> count = ReadCountAnswer(body);
  if (!count) {
    mMasterGameSyncObject->SyncError(kBadAnswer);
    return;
  }
  mGameNumberCount = *count;
  mMasterGameSyncObject->SyncGetGameNumberCountComplete();
}

void SyncGetGameNumberCountClass::Event_Error(int32_t code) {
  if (mCancelled) return;
  mMasterGameSyncObject->SyncError(code);
}

// ---- Download -------------------------------------------------------------------------

void SyncGetGameNumbersClass::SetGameName(const QString& name) {
  mGameName = name;
  mGameWebName = WebName(name);
  mHighestGameID = StoredHighestServerId(name);
}

void SyncGetGameNumbersClass::StartSync() { SyncRequestSend(); }

void SyncGetGameNumbersClass::SyncRequestSend() {
  const int64_t startId = int64_t{mHighestGameID} + 1;
  SetFormData({{QStringLiteral("GameName"), mGameWebName}, {QStringLiteral("StartID"), QString::number(startId)}});
  Post(BaseAddress(), QString::fromLatin1(kGetPath));
}

void SyncGetGameNumbersClass::SyncCancel() {
  mCancelled = true;
  Disconnect();
  Purge();
}

void SyncGetGameNumbersClass::Event_PageReceived(const QString&, int32_t status, const Headers&,
                                                 const QByteArray& body) {
  if (mCancelled) return;
  // An error page saying "END" must not end the download as a success.
  if (status < 200 || status > 299) {
    mMasterGameSyncObject->SyncError(kNotAccepted);
    return;
  }
  mBytes += body.size();
  if (mBytes > kMaxDownloadBytesPerGame) {
    mMasterGameSyncObject->SyncError(kAnswerTooLarge);
    return;
  }
  const DownloadAnswer answer = ReadDownloadAnswer(body, mHighestGameID);
  if (answer.kind == DownloadAnswer::Kind::End) {
    mMasterGameSyncObject->SyncGetGameNumbersComplete();
    return;
  }
  // A server that never ends (or answers nonsense) must not loop or fill the file.
  if (answer.kind == DownloadAnswer::Kind::Bad || ++mBatches > mBatchLimit) {
    mMasterGameSyncObject->SyncError(kBadAnswer);
    return;
  }
  if (mDealsTaken + answer.deals.size() > kMaxDealsPerGame) {
    // More than a game's whole set in one answer is no batch; otherwise the rest of the
    // deals come next time, after the last stored batch.
    if (mDealsTaken == 0) {
      mMasterGameSyncObject->SyncError(kBadAnswer);
    } else {
      mMasterGameSyncObject->SyncGetGameNumbersComplete();
    }
    return;
  }
  mHighestGameID = answer.highestId;
  mDealsTaken += answer.deals.size();
  if (gPrefsDatabase) {
    gPrefsDatabase->AddWinnableGames(mGameName, answer.deals);
    gPrefsDatabase->SetPref(HighestIdKey(mGameName), mHighestGameID);
  }
  mMasterGameSyncObject->SyncGetGameNumbersProgressUpdate(static_cast<int32_t>(answer.deals.size()));
  // The driver may have been cancelled by what the progress report did.
  if (mCancelled) return;
  // Deals known already are no end: the player may hold deals the server has not handed
  // out yet. A server repeating itself must still raise the record id with every batch,
  // and runs into the game's share or the batch limit.
  if (mDealsTaken >= kMaxDealsPerGame) {
    mMasterGameSyncObject->SyncGetGameNumbersComplete();
    return;
  }
  SyncRequestSend();
}

void SyncGetGameNumbersClass::Event_Error(int32_t code) {
  if (mCancelled) return;
  mMasterGameSyncObject->SyncError(code);
}
