#pragma once
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <functional>

class QTcpServer;
class QTcpSocket;

// A small HTTP responder on 127.0.0.1 for tests and the manual window tool. It reads one
// request per connection (request line, headers, a Content-Length body), records it and
// answers as its handler says, HTTP/1.0 style: status line, headers, body, close.
struct HttpRequest {
  QByteArray method, path, version;
  QList<QPair<QByteArray, QByteArray>> headers;
  QByteArray body;

  QByteArray Header(const QByteArray& name) const;
  // The value of a form field, decoded ('+' is a blank, %XX a byte).
  QString Field(const QString& name) const;
};

struct HttpReply {
  enum class Kind {
    Answer,  // status line, headers and body, then close
    Close,   // close the connection without a word
    Hang,    // keep the connection open and say nothing
  };
  Kind kind = Kind::Answer;
  int status = 200;
  QByteArray body;
  int delayMs = 0;  // wait this long before answering
  int trickleMs = 0;  // when set: the answer goes out 8 bytes at a time, this long apart

  static HttpReply Ok(QByteArray body) { return {Kind::Answer, 200, std::move(body), 0}; }
  static HttpReply Status(int status, QByteArray body) { return {Kind::Answer, status, std::move(body), 0}; }
  static HttpReply Dropped() { return {Kind::Close, 0, {}, 0}; }
  static HttpReply Silent() { return {Kind::Hang, 0, {}, 0}; }
};

class LoopbackHttpServer : public QObject {
  Q_OBJECT
 public:
  using Handler = std::function<HttpReply(const HttpRequest&)>;
  explicit LoopbackHttpServer(Handler handler);
  ~LoopbackHttpServer() override;

  quint16 Port() const;
  QString BaseAddress() const;  // http://127.0.0.1:<port>
  // Stops listening: new connections are refused.
  void Stop();

  QList<HttpRequest> mRequests;

 private:
  void OnConnection();
  void OnData(QTcpSocket* socket);

  Handler mHandler;
  QTcpServer* mServer = nullptr;
  quint16 mPort = 0;
};

// The winnable-deals site as the client sees it: per web name a list of deals whose
// record ids are 1, 2, 3 …, handed out in batches; uploads are kept.
struct FakeDealSite {
  struct Game {
    QList<int> deals;
    int batchSize = 1000;
  };
  QMap<QString, Game> games;                 // by web name
  QList<QPair<QString, QString>> uploads;    // web name, GameNumbers

  HttpReply Answer(const HttpRequest& request);
};
