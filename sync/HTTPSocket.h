#pragma once
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <cstdint>

#include "sync/SyncProtocol.h"

class QNetworkReply;
class QTimer;

// An asynchronous HTTP client for one form POST at a time, on Qt's network access
// manager. Post returns at once; the answer arrives later as Event_PageReceived (any
// status, with the body) and a failure as Event_Error (a code of syncproto::ErrorCode).
// Nothing is reported after Disconnect. Every exchange is bounded: an answer larger than
// the limit, a silence longer than the idle time or an exchange longer than the total
// time ends it with an error.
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
  // Starts the POST of the body to url. An address that is not http://host[:port]
  // followed by a path is refused with kBadAddress, reported from the event loop.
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
  void OnReadyRead();
  void OnFinished();
  void Fail(int32_t code);
  void ReportLater(int32_t code);

  Headers mHeaders;
  QByteArray mBody;
  QByteArray mAnswer;
  QString mUrl;
  Limits mLimits;
  QNetworkReply* mReply = nullptr;
  QTimer* mIdleTimer = nullptr;
  QTimer* mTotalTimer = nullptr;
  bool mReceivedAny = false;
  // The code of a failure found before any exchange, reported from the event loop; 0 when none.
  int32_t mPendingError = 0;
};
