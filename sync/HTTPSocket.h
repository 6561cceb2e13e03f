#pragma once
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <cstdint>

#include "sync/SyncProtocol.h"

class QTcpSocket;
class QTimer;

// An asynchronous HTTP/1.0 client for one form POST at a time, on a TCP socket. Post
// returns at once; the answer arrives later as Event_PageReceived (any status, with the
// body up to the end of the connection) and a failure as Event_Error (a code of
// syncproto::ErrorCode). Nothing is reported after Disconnect. Every exchange is
// bounded: an answer larger than the limit, a silence longer than the idle time or an
// exchange longer than the total time ends it with an error, "cannot connect" before the
// connection is made and "connection lost" after. Any bytes received break a silence.
class HTTPSocket : public QObject {
  Q_OBJECT
 public:
  struct Limits {
    int idleMs = 20000;
    int totalMs = 60000;
    qint64 maxAnswerBytes = 1 << 20;
  };
  // The limits every new socket takes (tests shorten them).
  static Limits& DefaultLimits();

  using Headers = QList<QPair<QByteArray, QByteArray>>;

  HTTPSocket();
  ~HTTPSocket() override;

  // Sets a request header, replacing one of the same name (names compare without case).
  void SetRequestHeader(const QByteArray& name, const QByteArray& value);
  // Form-encodes the fields into the body and sets the form content type.
  void SetFormData(const syncproto::FormFields& fields);
  // Starts the POST of the body to baseAddress followed by path. An address that is not
  // http://host[:port], or a path that does not begin with "/", is refused with
  // kBadAddress, reported from the event loop.
  void Post(const QString& baseAddress, const QString& path);
  // Drops the exchange under way; nothing of it is reported.
  void Disconnect();
  // Discards any answer data held.
  void Purge();

 protected:
  virtual void Event_PageReceived(const QString& url, int32_t status, const Headers& headers,
                                  const QByteArray& body) = 0;
  virtual void Event_Error(int32_t code) = 0;

 private:
  void OnConnected();
  void OnReadyRead();
  // The connection has ended: the answer is what arrived.
  void OnFinished();
  void OnSocketError(int error);
  void Fail(int32_t code);
  void ReportLater(int32_t code);

  Headers mHeaders;
  QByteArray mBody;
  QByteArray mRequest;  // what goes out once connected
  QByteArray mAnswer;
  QString mUrl;
  Limits mLimits;
  QTcpSocket* mSocket = nullptr;
  QTimer* mIdleTimer = nullptr;
  QTimer* mTotalTimer = nullptr;
  bool mConnected = false;
  // The code of a failure found before any exchange, reported from the event loop; 0 when none.
  int32_t mPendingError = 0;
};
