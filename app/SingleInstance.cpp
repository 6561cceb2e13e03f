#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSysInfo>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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
  // The kernel's lock on an open file: it goes with the process, so a copy that crashed
  // leaves nothing to clean up, and taking it writes nothing to the disk (QLockFile
  // syncs its file, which can hold start-up up for a long time on a busy disk).
  const QString lockPath = prefsFilePath + QStringLiteral(".lock");
  const QByteArray path = QFile::encodeName(lockPath);
  int fd = -1;
  // A copy that is ending removes the file while it still holds the lock: one locked
  // just then holds a file that is gone, and tries again.
  for (int attempt = 0; attempt < 5 && fd < 0; ++attempt) {
    fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;  // no lock can be made: run, and let the preferences say what is wrong
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      mFirst = errno != EWOULDBLOCK;
      ::close(fd);
      return;
    }
    struct stat held {}, named {};
    if (::fstat(fd, &held) != 0 || ::stat(path.constData(), &named) != 0 || held.st_ino != named.st_ino ||
        held.st_dev != named.st_dev) {
      ::close(fd);
      fd = -1;
    }
  }
  if (fd < 0) return;
  mLockFile = fd;
  mLockPath = lockPath;
  // Who holds it, as QLockFile writes it: copies that still lock with QLockFile (which
  // takes the same kernel lock) then see a live holder and not a stale file to remove.
  const QByteArray holder = QByteArray::number(qint64(::getpid())) + '\n' +
                            QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n' +
                            QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
                            QSysInfo::bootUniqueId() + '\n';
  // The lock holds whatever the file ends up saying.
  if (::ftruncate(fd, 0) == 0) (void)!::write(fd, holder.constData(), size_t(holder.size()));
  Listen();
}

SingleInstance::~SingleInstance() {
  mServer.close();
  if (mLockFile < 0) return;
  ::unlink(QFile::encodeName(mLockPath).constData());
  ::close(mLockFile);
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
