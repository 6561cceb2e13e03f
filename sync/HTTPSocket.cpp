/*
 * Turns one form POST into request bytes, sends them over a TCP socket and reports the answer or
 * an error code to the subclass. Post builds the whole request before connecting; OnConnected
 * writes it, OnReadyRead gathers bytes in mAnswer, and OnFinished has ReadAnswer parse them once
 * the connection has ended. A non-null mSocket marks an exchange under way. OnFinished and Fail
 * both call Disconnect before the Event_ method, so an exchange is reported at most once and the
 * receiver can call Post again.
 */
#include "sync/HTTPSocket.h"

#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace {

// Socket failures, in the kinds the window can name: once connected, any failure is a
// lost connection.
int32_t CodeFor(QAbstractSocket::SocketError error, bool connected) {
  // Tested before connected is looked at, so these three kinds give kNetworkInit even on an
  // established connection.
  switch (error) {
    case QAbstractSocket::SocketAccessError:
    case QAbstractSocket::SocketResourceError:
    case QAbstractSocket::UnsupportedSocketOperationError:
      return syncproto::kNetworkInit;
    default:
      break;
  }
  if (connected) return syncproto::kConnectionLost;
  switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
    case QAbstractSocket::HostNotFoundError:
    case QAbstractSocket::SocketTimeoutError:
    case QAbstractSocket::NetworkError:
    case QAbstractSocket::ProxyConnectionRefusedError:
    case QAbstractSocket::ProxyConnectionClosedError:
    case QAbstractSocket::ProxyConnectionTimeoutError:
    case QAbstractSocket::ProxyNotFoundError:
    case QAbstractSocket::ProxyAuthenticationRequiredError:
      return syncproto::kCannotConnect;
    default:
      return syncproto::kUnknownError;
  }
}

struct Answer {
  int32_t status = 0;
  HTTPSocket::Headers headers;
  QByteArray body;
};

// Reads a whole answer: a status line, headers up to a blank line, and the body (no more
// than a declared length). 0, or the error code of an answer cut short or not HTTP.
int32_t ReadAnswer(const QByteArray& raw, Answer& answer) {
  QList<QByteArray> lines;
  qsizetype pos = 0;
  for (;;) {
    const qsizetype end = raw.indexOf('\n', pos);
    if (end < 0) return syncproto::kConnectionLost;  // the headers never ended
    QByteArray line = raw.mid(pos, end - pos);
    pos = end + 1;
    if (line.endsWith('\r')) line.chop(1);
    if (line.isEmpty()) break;
    lines.append(line);
  }
  // "HTTP/1.0 200 OK"
  const QList<QByteArray> status = lines.isEmpty() ? QList<QByteArray>{} : lines.first().split(' ');
  bool ok = false;
  // Only the first two pieces count: "HTTP/1.0 404 Not Found" splits into four, and the reason
  // phrase may be missing altogether.
  if (status.size() < 2 || !status[0].startsWith("HTTP/") || status[1].size() != 3) return syncproto::kBadAnswer;
  answer.status = status[1].toInt(&ok);
  if (!ok) return syncproto::kBadAnswer;

  // -1 means no length was declared; the body is then everything up to the end of the connection.
  qint64 length = -1;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const qsizetype colon = lines[i].indexOf(':');
    if (colon <= 0) continue;
    const QByteArray name = lines[i].left(colon).trimmed();
    const QByteArray value = lines[i].mid(colon + 1).trimmed();
    answer.headers.append({name, value});
    if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
      length = value.toLongLong(&ok);
      if (!ok || length < 0) return syncproto::kBadAnswer;
    }
  }
  answer.body = raw.mid(pos);
  if (length >= 0) {
    // With a declared length of 10, 7 bytes are an answer cut short, while 12 are trimmed to 10.
    if (answer.body.size() < length) return syncproto::kConnectionLost;
    answer.body.truncate(length);
  }
  return 0;
}

}  // namespace

HTTPSocket::Limits& HTTPSocket::DefaultLimits() {
  static Limits limits;
  return limits;
}

HTTPSocket::HTTPSocket() : mLimits(DefaultLimits()) {
  SetRequestHeader("Accept", "*/*");
  SetRequestHeader("Accept-Language", "en");
  SetRequestHeader("Connection", "close");
  mIdleTimer = new QTimer(this);
  mIdleTimer->setSingleShot(true);
  mTotalTimer = new QTimer(this);
  mTotalTimer->setSingleShot(true);
  // Shared by both timers; mConnected is read when a timer fires, not when it is started.
  auto expire = [this] { Fail(mConnected ? syncproto::kConnectionLost : syncproto::kCannotConnect); };
  connect(mIdleTimer, &QTimer::timeout, this, expire);
  connect(mTotalTimer, &QTimer::timeout, this, expire);
}

// The subclass part is already destroyed here, so the socket's signals must be cut before QObject
// deletes the socket, or a handler could reach a pure virtual Event_ method.
HTTPSocket::~HTTPSocket() { Disconnect(); }

void HTTPSocket::SetRequestHeader(const QByteArray& name, const QByteArray& value) {
  for (auto& header : mHeaders) {
    if (header.first.compare(name, Qt::CaseInsensitive) == 0) {
      header.second = value;
      return;
    }
  }
  mHeaders.append({name, value});
}

void HTTPSocket::SetFormData(const syncproto::FormFields& fields) {
  mBody = syncproto::EncodeForm(fields);
  SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
}

void HTTPSocket::Post(const QString& baseAddress, const QString& path) {
  Disconnect();
  mUrl = baseAddress + path;
  const QUrl url(mUrl, QUrl::StrictMode);
  if (!syncproto::IsValidBaseAddress(baseAddress) || !path.startsWith(QLatin1Char('/')) || !url.isValid()) {
    ReportLater(syncproto::kBadAddress);
    return;
  }

  // The target and host come encoded from the checked address: nothing in them can end
  // a line of the request.
  QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
  // port() is -1 when the address names none, and the Host header then carries the host alone.
  if (url.port() >= 0) host += ':' + QByteArray::number(url.port());
  mRequest = "POST " + url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment) +
             " HTTP/1.0\r\nHost: " + host + "\r\n";
  for (const auto& [name, value] : mHeaders) mRequest += name + ": " + value + "\r\n";
  mRequest += "Content-Length: " + QByteArray::number(mBody.size()) + "\r\n\r\n" + mBody;

  mAnswer.clear();
  mConnected = false;
  QTcpSocket* socket = mSocket = new QTcpSocket(this);
  connect(socket, &QTcpSocket::connected, this, &HTTPSocket::OnConnected);
  connect(socket, &QTcpSocket::readyRead, this, &HTTPSocket::OnReadyRead);
  connect(socket, &QTcpSocket::disconnected, this, &HTTPSocket::OnFinished);
  // Queued: a failure found inside connectToHost is still reported from the event loop.
  connect(
      socket, &QTcpSocket::errorOccurred, this,
      [this, socket](QAbstractSocket::SocketError error) {
        // A queued call can still be waiting after Disconnect has cut the signals. The comparison
        // drops it when mSocket is null or already belongs to a newer Post.
        if (socket == mSocket) OnSocketError(error);
      },
      Qt::QueuedConnection);
  mIdleTimer->start(mLimits.idleMs);
  // Unlike the idle timer, this one is not restarted by traffic, so a server trickling bytes still
  // runs into the total limit.
  mTotalTimer->start(mLimits.totalMs);
  socket->connectToHost(url.host(), static_cast<quint16>(url.port(80)));
}

void HTTPSocket::Disconnect() {
  // Also withdraws an error waiting in ReportLater, whose timer then finds 0 and reports nothing.
  mPendingError = 0;
  mIdleTimer->stop();
  mTotalTimer->stop();
  if (!mSocket) return;
  QTcpSocket* socket = mSocket;
  mSocket = nullptr;
  // Signals are cut before abort, which can itself emit disconnected and would re-enter
  // OnFinished. Deletion is deferred because this may be running inside one of the socket's own
  // signals.
  disconnect(socket, nullptr, this, nullptr);
  socket->abort();
  socket->deleteLater();
}

void HTTPSocket::Purge() { mAnswer.clear(); }

void HTTPSocket::OnConnected() {
  if (!mSocket) return;
  mConnected = true;
  mIdleTimer->start(mLimits.idleMs);
  mSocket->write(mRequest);
}

void HTTPSocket::OnReadyRead() {
  if (!mSocket) return;
  mIdleTimer->start(mLimits.idleMs);
  mAnswer += mSocket->readAll();
  // The limit covers the status line and headers as well as the body; an answer of exactly the
  // limit passes.
  if (mAnswer.size() > mLimits.maxAnswerBytes) Fail(syncproto::kAnswerTooLarge);
}

// When the server closes, the disconnected signal normally gets here first; the queued
// RemoteHostClosedError then no longer matches mSocket and is dropped.
void HTTPSocket::OnFinished() {
  if (!mSocket) return;
  mAnswer += mSocket->readAll();
  const QByteArray raw = std::exchange(mAnswer, {});
  // Let go of the socket before reporting: the handler may post the next request.
  Disconnect();

  // Checked again because the last readAll may have added bytes that OnReadyRead never measured.
  if (raw.size() > mLimits.maxAnswerBytes) {
    Event_Error(syncproto::kAnswerTooLarge);
    return;
  }
  Answer answer;
  if (const int32_t failure = ReadAnswer(raw, answer)) {
    Event_Error(failure);
    return;
  }
  Event_PageReceived(mUrl, answer.status, answer.headers, answer.body);
}

void HTTPSocket::OnSocketError(int error) {
  // The other end closing is how an answer ends.
  if (error == QAbstractSocket::RemoteHostClosedError && mConnected) {
    OnFinished();
    return;
  }
  Fail(CodeFor(static_cast<QAbstractSocket::SocketError>(error), mConnected));
}

void HTTPSocket::Fail(int32_t code) {
  if (!mSocket) return;
  Disconnect();
  Purge();
  // Comes last because the handler may start a new Post, whose state the cleanup above would
  // otherwise destroy.
  Event_Error(code);
}

void HTTPSocket::ReportLater(int32_t code) {
  mPendingError = code;
  QTimer::singleShot(0, this, [this] {
    // Taking the code resets it to 0, so it is reported once even if several of these timers are
    // waiting.
    if (const int32_t pending = std::exchange(mPendingError, 0)) Event_Error(pending);
  });
}
