#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>
#include <algorithm>

namespace {
const QByteArray kComeForward = "come forward\n";
const QByteArray kAnswer = "ok\n";

// Local socket names share one namespace per machine: the preferences file's own path
// keeps each user's (and each test's) copy apart.
QString ServerName(const QString& prefsFilePath) {
  const QByteArray path = QFileInfo(prefsFilePath).absoluteFilePath().toUtf8();
  return QStringLiteral("decklane-") +
         QString::fromLatin1(QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(32));
}
}  // namespace

SingleInstance::SingleInstance(const QString& prefsFilePath, QObject* parent)
    : QObject(parent), mServerName(ServerName(prefsFilePath)) {
  if (prefsFilePath.isEmpty()) return;
  mLock = std::make_unique<QLockFile>(prefsFilePath + QStringLiteral(".lock"));
  // Only a lock whose process is gone (a copy that crashed) is taken over, however long
  // the first copy has been running.
  mLock->setStaleLockTime(0);
  if (mLock->tryLock(0)) {
    Listen();
    return;
  }
  mFirst = mLock->error() != QLockFile::LockFailedError;
  mLock.reset();
}

SingleInstance::~SingleInstance() {
  mServer.close();
  if (mLock) mLock->unlock();
}

void SingleInstance::Listen() {
  mServer.setSocketOptions(QLocalServer::UserAccessOption);
  // Holding the lock, any socket of this name was left behind by a copy that crashed.
  QLocalServer::removeServer(mServerName);
  if (!mServer.listen(mServerName)) return;  // later copies then just end
  connect(&mServer, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = mServer.nextPendingConnection()) {
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (!socket->canReadLine()) return;
        const QByteArray request = socket->readLine();
        if (request != kComeForward) return socket->disconnectFromServer();
        socket->write(kAnswer);
        socket->flush();
        emit ComeForwardRequested();
      });
    }
  });
}

bool SingleInstance::AskFirstToComeForward(int waitMs) {
  const QDeadlineTimer deadline(waitMs);
  auto left = [&deadline] { return static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0)); };
  QLocalSocket socket;
  // The first copy takes its lock a moment before it listens.
  while (true) {
    socket.connectToServer(mServerName);
    if (socket.waitForConnected(left())) break;
    if (deadline.hasExpired()) return false;
    QThread::msleep(50);
  }
  socket.write(kComeForward);
  if (!socket.waitForBytesWritten(left())) return false;
  while (!socket.canReadLine())
    if (!socket.waitForReadyRead(left())) return false;
  const bool answered = socket.readLine() == kAnswer;
  socket.disconnectFromServer();
  return answered;
}
