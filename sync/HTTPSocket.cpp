#include "sync/HTTPSocket.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace {

QNetworkAccessManager* Manager() {
  static QPointer<QNetworkAccessManager> manager;
  if (!manager) manager = new QNetworkAccessManager(QCoreApplication::instance());
  return manager;
}

// Transport failures, in the three kinds the window can name.
int32_t CodeFor(QNetworkReply::NetworkError error) {
  switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
      return syncproto::kCannotConnect;
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::UnknownNetworkError:
      return syncproto::kConnectionLost;
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
      return syncproto::kNetworkInit;
    case QNetworkReply::ProtocolFailure:
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolInvalidOperationError:
      return syncproto::kBadAnswer;
    default:
      return syncproto::kUnknownError;
  }
}

}  // namespace

HTTPSocket::Limits& HTTPSocket::DefaultLimits() {
  static Limits limits;
  return limits;
}

HTTPSocket::HTTPSocket() : mLimits(DefaultLimits()) {
  SetRequestHeader("Accept", "*/*");
  SetRequestHeader("Accept-Language", "en");
  // One exchange per connection, as with HTTP/1.0.
  SetRequestHeader("Connection", "close");
  mIdleTimer = new QTimer(this);
  mIdleTimer->setSingleShot(true);
  mTotalTimer = new QTimer(this);
  mTotalTimer->setSingleShot(true);
  connect(mIdleTimer, &QTimer::timeout, this,
          [this] { Fail(mReceivedAny ? syncproto::kConnectionLost : syncproto::kCannotConnect); });
  connect(mTotalTimer, &QTimer::timeout, this,
          [this] { Fail(mReceivedAny ? syncproto::kConnectionLost : syncproto::kCannotConnect); });
}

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

  QNetworkRequest request(url);
  for (const auto& [name, value] : mHeaders) request.setRawHeader(name, value);
  // The form goes to the configured server only: no redirects, caches or cookies.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
  request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
  request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);

  mAnswer.clear();
  mReceivedAny = false;
  mReply = Manager()->post(request, mBody);
  connect(mReply, &QNetworkReply::readyRead, this, &HTTPSocket::OnReadyRead);
  connect(mReply, &QNetworkReply::metaDataChanged, this, [this] {
    mReceivedAny = true;
    mIdleTimer->start(mLimits.idleMs);
  });
  connect(mReply, &QNetworkReply::finished, this, &HTTPSocket::OnFinished);
  mIdleTimer->start(mLimits.idleMs);
  mTotalTimer->start(mLimits.totalMs);
}

void HTTPSocket::Disconnect() {
  mPendingError = 0;
  mIdleTimer->stop();
  mTotalTimer->stop();
  if (!mReply) return;
  QNetworkReply* reply = mReply;
  mReply = nullptr;
  disconnect(reply, nullptr, this, nullptr);
  reply->abort();
  reply->deleteLater();
}

void HTTPSocket::Purge() { mAnswer.clear(); }

void HTTPSocket::OnReadyRead() {
  if (!mReply) return;
  mReceivedAny = true;
  mIdleTimer->start(mLimits.idleMs);
  mAnswer += mReply->readAll();
  if (mAnswer.size() > mLimits.maxAnswerBytes) Fail(syncproto::kAnswerTooLarge);
}

void HTTPSocket::OnFinished() {
  if (!mReply) return;
  QNetworkReply* reply = mReply;
  mAnswer += reply->readAll();
  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  const QNetworkReply::NetworkError error = reply->error();
  Headers headers;
  for (const auto& pair : reply->rawHeaderPairs()) headers.append(pair);
  // Let go of the reply before reporting: the handler may post the next request.
  mIdleTimer->stop();
  mTotalTimer->stop();
  mReply = nullptr;
  disconnect(reply, nullptr, this, nullptr);
  reply->deleteLater();

  if (mAnswer.size() > mLimits.maxAnswerBytes) {
    Event_Error(syncproto::kAnswerTooLarge);
    return;
  }
  // A status with an error code above the transport range is an answer (an error page
  // is still a page); a transport error, an early end included, is not.
  const bool transportFailure = error != QNetworkReply::NoError && (error < QNetworkReply::ContentAccessDenied);
  if (transportFailure || !status.isValid()) {
    Event_Error(error == QNetworkReply::NoError ? syncproto::kBadAnswer : CodeFor(error));
    return;
  }
  const QByteArray body = std::exchange(mAnswer, {});
  Event_PageReceived(mUrl, status.toInt(), headers, body);
}

void HTTPSocket::Fail(int32_t code) {
  if (!mReply) return;
  Disconnect();
  Purge();
  Event_Error(code);
}

void HTTPSocket::ReportLater(int32_t code) {
  mPendingError = code;
  QTimer::singleShot(0, this, [this] {
    if (const int32_t pending = std::exchange(mPendingError, 0)) Event_Error(pending);
  });
}
