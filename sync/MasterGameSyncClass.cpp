/*
 * Drives one game through three requests in turn: send the won deals, ask for the count, fetch the
 * deals. Each stage method creates its request, and the matching Complete method, called by that
 * request, releases it and starts the next stage or returns control to the window through
 * SyncGame. SetGameName and SetSyncWindow must come before StartSync. mStopped, set by a cancel or
 * the first error, keeps late completions from moving the sequence on.
 */
#include "sync/MasterGameSyncClass.h"

#include <algorithm>

#include "sync/SyncProtocol.h"
#include "sync/SyncRequests.h"
#include "sync/SyncWindow.h"

namespace {

// A finished request may still be on the stack (its handler reported to us): it goes
// once that handler has returned.
template <typename T>
void Release(T*& request) {
  if (!request) return;
  request->deleteLater();
  request = nullptr;
}

// Batches beyond the deals to fetch that a download may bring (deals added on the server
// meanwhile); every batch carries at least one deal.
constexpr int64_t kExtraBatches = 16;

}  // namespace

MasterGameSyncClass::~MasterGameSyncClass() {
  if (mSyncSendGameNumbersObject) mSyncSendGameNumbersObject->SyncCancel();
  if (mSyncGetGameNumberCountObject) mSyncGetGameNumberCountObject->SyncCancel();
  if (mSyncGetGameNumbersObject) mSyncGetGameNumbersObject->SyncCancel();
}

void MasterGameSyncClass::SetGameName(const QString& name) {
  mGameName = name;
  mGameWebName = syncproto::WebName(name);
}

void MasterGameSyncClass::SetSyncWindow(SyncWindow* window) { mSyncWindow = window; }

void MasterGameSyncClass::StartSync() { SyncSendGameNumbers(); }

void MasterGameSyncClass::SyncSendGameNumbers() {
  mSyncSendGameNumbersObject = new SyncSendGameNumbersClass;
  mSyncSendGameNumbersObject->setParent(this);
  mSyncSendGameNumbersObject->mMasterGameSyncObject = this;
  mSyncSendGameNumbersObject->SetGameName(mGameName);
  // May call SyncSendGameNumbersComplete before returning, when nothing is queued. The member must
  // therefore be set beforehand, and may already be null afterwards.
  mSyncSendGameNumbersObject->StartSync();
}

void MasterGameSyncClass::SyncSendGameNumbersProgressUpdate(int32_t count) {
  mSyncWindow->SetDealProgress(0, 0);
  mSyncWindow->SetStageText(QStringLiteral("Sending ") + syncproto::FormatCount(count) + QStringLiteral(" deals\u2026"));
}

void MasterGameSyncClass::SyncSendGameNumbersComplete() {
  if (mStopped) return;
  // Read before Release, which clears the pointer.
  mSyncWindow->mNumGamesSent += mSyncSendGameNumbersObject->mNumGamesSent;
  Release(mSyncSendGameNumbersObject);
  SyncGetGameNumberCount();
}

void MasterGameSyncClass::SyncGetGameNumberCount() {
  mSyncGetGameNumberCountObject = new SyncGetGameNumberCountClass;
  mSyncGetGameNumberCountObject->setParent(this);
  mSyncGetGameNumberCountObject->mMasterGameSyncObject = this;
  mSyncGetGameNumberCountObject->SetGameName(mGameName);
  mSyncGetGameNumberCountObject->StartSync();
}

void MasterGameSyncClass::SyncGetGameNumberCountComplete() {
  if (mStopped) return;
  // The server's count is a claim: what is shown and expected is what this game may take.
  mGameNumberCount = std::min(mSyncGetGameNumberCountObject->mGameNumberCount, syncproto::kMaxDealsPerGame);
  Release(mSyncGetGameNumberCountObject);
  if (mGameNumberCount < 1) {
    mSyncWindow->SyncGame();
    return;
  }
  mSyncWindow->SetDealProgress(mGameNumberCount, 0);
  mSyncWindow->SetStageText(QStringLiteral("Retrieving ") + syncproto::FormatCount(mGameNumberCount) +
                            QStringLiteral(" deals\u2026"));
  SyncGetGameNumbers();
}

void MasterGameSyncClass::SyncGetGameNumbers() {
  mSyncGetGameNumbersObject = new SyncGetGameNumbersClass;
  mSyncGetGameNumbersObject->setParent(this);
  mSyncGetGameNumbersObject->mMasterGameSyncObject = this;
  mSyncGetGameNumbersObject->SetGameName(mGameName);
  // For 3 expected deals, up to 19 batches are accepted. The sum is made in 64 bits.
  mSyncGetGameNumbersObject->SetBatchLimit(int64_t{mGameNumberCount} + kExtraBatches);
  mSyncGetGameNumbersObject->StartSync();
}

void MasterGameSyncClass::SyncGetGameNumbersProgressUpdate(int32_t count) {
  // Counts every deal delivered, repeats included, so it can pass mGameNumberCount when the server
  // has gained deals since the count.
  mNumGamesRetrieved += count;
  mSyncWindow->mNumGamesRetrieved += count;
  mSyncWindow->SetDealProgress(mGameNumberCount, mNumGamesRetrieved);
}

void MasterGameSyncClass::SyncGetGameNumbersComplete() {
  if (mStopped) return;
  Release(mSyncGetGameNumbersObject);
  mSyncWindow->SyncGame();
}

void MasterGameSyncClass::SyncCancel() {
  // Set before the requests are cancelled, so that no completion can start another stage.
  mStopped = true;
  if (mSyncSendGameNumbersObject) mSyncSendGameNumbersObject->SyncCancel();
  if (mSyncGetGameNumberCountObject) mSyncGetGameNumberCountObject->SyncCancel();
  if (mSyncGetGameNumbersObject) mSyncGetGameNumbersObject->SyncCancel();
}

void MasterGameSyncClass::SyncError(int32_t code) {
  // Only the first error reaches the window, and none does after a cancel.
  if (mStopped) return;
  mStopped = true;
  mSyncWindow->SyncError(code);
}
