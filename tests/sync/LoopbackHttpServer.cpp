/*
 * Answers HTTP requests on the loopback address with whatever a handler returns, and supplies one
 * such handler that plays a deal-numbers site from data in memory. Bytes gather per socket until a
 * request is whole; it is then parsed, recorded and handed to the handler, whose reply says what
 * to send, how slowly, or whether to drop the connection or stay silent. Everything runs on Qt
 * signals and timers, so the owning thread's event loop must turn for a request to be served.
 */
#include "LoopbackHttpServer.h"

#include <QHostAddress>
#include <QMap>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <memory>

QByteArray HttpRequest::Header(const QByteArray& name) const {
  for (const auto& [key, value] : headers) {
    if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
  }
  return {};
}

// Pairs are split before decoding, so an encoded "&" or "=" inside a value survives. The first
// match wins; a missing field gives a null string.
QString HttpRequest::Field(const QString& name) const {
  for (const QByteArray& pair : body.split('&')) {
    const qsizetype eq = pair.indexOf('=');
    if (eq < 0) continue;
    QByteArray key = pair.left(eq), value = pair.mid(eq + 1);
    // Must come before percent-decoding: "a+b%2Bc" becomes "a b+c", while the other order would
    // turn the real plus into a space too.
    key.replace('+', ' ');
    value.replace('+', ' ');
    if (QString::fromUtf8(QByteArray::fromPercentEncoding(key)) == name) {
      return QString::fromUtf8(QByteArray::fromPercentEncoding(value));
    }
  }
  return {};
}

LoopbackHttpServer::LoopbackHttpServer(Handler handler) : mHandler(std::move(handler)) {
  mServer = new QTcpServer(this);
  // Port 0 lets the system choose a free one, so the number can be read only after this call.
  mServer->listen(QHostAddress::LocalHost, 0);
  mPort = mServer->serverPort();
  connect(mServer, &QTcpServer::newConnection, this, &LoopbackHttpServer::OnConnection);
}

LoopbackHttpServer::~LoopbackHttpServer() = default;

quint16 LoopbackHttpServer::Port() const { return mPort; }

QString LoopbackHttpServer::BaseAddress() const { return QStringLiteral("http://127.0.0.1:%1").arg(mPort); }

void LoopbackHttpServer::Stop() { mServer->close(); }

void LoopbackHttpServer::OnConnection() {
  while (QTcpSocket* socket = mServer->nextPendingConnection()) {
    socket->setParent(this);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { OnData(socket); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  }
}

void LoopbackHttpServer::OnData(QTcpSocket* socket) {
  // A request may arrive in several pieces, so what came earlier is kept on the socket and parsed
  // again from its start each time.
  QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
  socket->setProperty("buffer", buffer);
  if (socket->property("answered").toBool()) return;
  const qsizetype end = buffer.indexOf("\r\n\r\n");
  if (end < 0) return;

  HttpRequest request;
  const QList<QByteArray> lines = buffer.left(end).split('\n');
  const QList<QByteArray> first = lines.first().trimmed().split(' ');
  if (first.size() == 3) {
    request.method = first[0];
    request.path = first[1];
    request.version = first[2];
  }
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const qsizetype colon = lines[i].indexOf(':');
    if (colon > 0) request.headers.append({lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
  }
  const qsizetype length = request.Header("Content-Length").toLongLong();
  // With the blank line's end at byte 100 and a Content-Length of 20, nothing is answered before
  // byte 120. Without that header the length is 0.
  if (buffer.size() - (end + 4) < length) return;
  request.body = buffer.mid(end + 4, length);
  // Set before the handler runs, so later bytes on this socket never bring a second answer.
  socket->setProperty("answered", true);
  mRequests.append(request);

  const HttpReply reply = mHandler(request);
  // The client may hang up during the delay and the socket be deleted; the guard then turns null.
  QPointer<QTcpSocket> guard(socket);
  auto respond = [guard, reply] {
    if (!guard) return;
    switch (reply.kind) {
      case HttpReply::Kind::Answer: {
        // No length is sent: closing the connection marks the end of the body.
        const QByteArray whole = "HTTP/1.0 " + QByteArray::number(reply.status) +
                                 " Whatever\r\nContent-Type: text/plain\r\n\r\n" + reply.body;
        if (reply.trickleMs <= 0) {
          guard->write(whole);
          guard->disconnectFromHost();
          break;
        }
        // As a slow server or line sends it: the first piece at once, then one per step.
        QTcpSocket* socket = guard;
        auto* timer = new QTimer(socket);
        auto sent = std::make_shared<qsizetype>(0);
        auto step = [socket, timer, whole, sent] {
          socket->write(whole.mid(*sent, 8));
          *sent += 8;
          if (*sent < whole.size()) return;
          timer->stop();
          socket->disconnectFromHost();
        };
        QObject::connect(timer, &QTimer::timeout, socket, step);
        step();
        // A reply of 8 bytes or fewer went out whole in the first step and needs no timer.
        if (*sent < whole.size()) timer->start(reply.trickleMs);
        break;
      }
      case HttpReply::Kind::Close:
        guard->abort();
        guard->deleteLater();
        break;
      case HttpReply::Kind::Hang:
        break;
    }
  };
  if (reply.delayMs > 0) {
    QTimer::singleShot(reply.delayMs, this, respond);
  } else {
    respond();
  }
}

HttpReply FakeDealSite::Answer(const HttpRequest& request) {
  const QString name = request.Field(QStringLiteral("GameName"));
  if (request.path == "/sync/addgamenumbers.php") {
    uploads.append({name, request.Field(QStringLiteral("GameNumbers"))});
    return HttpReply::Ok("OK");
  }
  const int start = request.Field(QStringLiteral("StartID")).toInt();
  const Game game = games.value(name);
  const int available = std::max<int>(0, static_cast<int>(game.deals.size()) - (start - 1));
  if (request.path == "/sync/getgamenumbercount.php") return HttpReply::Ok(QByteArray::number(available));
  if (request.path != "/sync/getgamenumbers.php") return HttpReply::Status(404, "Not Found");
  if (available == 0) return HttpReply::Ok("END\n");
  QByteArrayList batch;
  // StartID counts from 1. With 5 deals, StartID 4 and a batch size of 1, deals[3] is sent and id
  // ends at 4, the number of the last deal sent.
  int id = start - 1;
  for (; id < static_cast<int>(game.deals.size()) && batch.size() < game.batchSize; ++id) {
    batch.append(QByteArray::number(game.deals[id]));
  }
  return HttpReply::Ok("OK\n" + QByteArray::number(id) + "\n" + batch.join(',') + "\n");
}
