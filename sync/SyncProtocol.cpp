/*
 * Translates between the program's values and the text exchanged with the server. The encoding
 * half builds game names and form bodies; the reading half turns answers into numbers or batches,
 * with LeadingNumber as the common parser beneath ReadCountAnswer and ReadDownloadAnswer. Apart
 * from BaseAddress, which reads the preferences database, the functions depend on their arguments
 * alone.
 */
#include "sync/SyncProtocol.h"

#include <QRegularExpression>
#include <QVariant>
#include <cstring>

#include "storage/PrefsDatabase.h"

namespace syncproto {

QString WebName(const QString& displayName) {
  QString name = displayName;
  name.replace(QChar(0x2019), QLatin1Char('\''));
  // Must precede the single-space rule: "St. Ives" becomes "St__Ives", but would end as "St._Ives"
  // the other way round.
  name.replace(QStringLiteral(". "), QStringLiteral("__"));
  name.replace(QLatin1Char(' '), QLatin1Char('_'));
  return name;
}

QByteArray FormEncode(const QString& text) {
  static constexpr char kEscaped[] = "%&=,/\\][{}`~-_()*^$#!+;<>\r\n";
  static constexpr char kHex[] = "0123456789ABCDEF";
  const QByteArray bytes = text.toUtf8();
  QByteArray out;
  out.reserve(bytes.size() * 3);
  for (char c : bytes) {
    if (c == ' ') {
      out += '+';
    } else if (c != '\0' && std::strchr(kEscaped, c)) {
      out += '%';
      out += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
      out += kHex[static_cast<unsigned char>(c) & 0xF];
    } else {
      out += c;
    }
  }
  return out;
}

QByteArray EncodeForm(const FormFields& fields) {
  QByteArray body;
  for (const auto& [name, value] : fields) {
    if (!body.isEmpty()) body += '&';
    body += FormEncode(name) + '=' + FormEncode(value);
  }
  return body;
}

QString FormatCount(int64_t count) {
  const bool negative = count < 0;
  // Negating as unsigned keeps the lowest int64_t value from overflowing.
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(count) : static_cast<uint64_t>(count);
  QString digits = QString::number(magnitude);
  // Works from the right so earlier positions stay valid: 1234567 gets a comma at 4, then at 1,
  // giving 1,234,567.
  for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char(','));
  return negative ? QLatin1Char('-') + digits : digits;
}

QString HighestIdKey(const QString& displayName) {
  return QStringLiteral("HighestServerID-") + displayName;
}

bool IsValidBaseAddress(const QString& address) {
  // A host name of dot-separated labels (which covers IPv4 addresses) and a port of
  // 1..65535; no user, path, query or white space that could reshape the request.
  static const QRegularExpression pattern(QStringLiteral(
      "\\Ahttp://([A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?"
      "(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*)(?::([0-9]{1,5}))?\\z"));
  const QRegularExpressionMatch match = pattern.match(address);
  if (!match.hasMatch() || match.captured(1).size() > 253) return false;
  if (match.hasCaptured(2)) {
    const int port = match.captured(2).toInt();
    if (port < 1 || port > 65535) return false;
  }
  return true;
}

QString BaseAddress() {
  if (gPrefsDatabase) {
    const QVariant stored = gPrefsDatabase->GetPref(QString::fromLatin1(kBaseAddressPref));
    if (stored.isValid() && !stored.toString().isEmpty()) return stored.toString();
  }
  return QString::fromLatin1(kDefaultBaseAddress);
}

std::optional<int32_t> LeadingNumber(QByteArrayView text) {
  qsizetype i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    // Allows 2147483648 for now, since with a minus sign it is INT32_MIN; the check after the loop
    // refuses it when positive. Stopping here also keeps value from overflowing on long digit
    // runs.
    if (value > int64_t{INT32_MAX} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
  return static_cast<int32_t>(value);
}

std::optional<int32_t> ReadCountAnswer(const QByteArray& body) { return LeadingNumber(body); }

DownloadAnswer ReadDownloadAnswer(const QByteArray& body, int32_t previousHighestId) {
  DownloadAnswer bad;
  QList<QByteArray> lines = body.trimmed().split('\n');
  for (QByteArray& line : lines) {
    if (line.endsWith('\r')) line.chop(1);
  }
  // split returns at least one element, so first() holds even for an empty body, which then fails
  // the line count and is Bad.
  if (lines.first().compare("END", Qt::CaseInsensitive) == 0) return {DownloadAnswer::Kind::End, 0, {}};
  if (lines.size() < 3) return bad;

  const std::optional<int32_t> id = LeadingNumber(lines[1]);
  // Ids must strictly rise, so each accepted batch moves the next request's start forward. Text
  // without a number reads as 0 and is refused too.
  if (!id || *id <= previousHighestId) return bad;

  DownloadAnswer batch{DownloadAnswer::Kind::Batch, *id, {}};
  for (const QByteArray& item : lines[2].split(',')) {
    const std::optional<int32_t> deal = LeadingNumber(item);
    // One bad item refuses the whole batch; an empty item, as after a trailing comma, reads as 0
    // and falls below kLowestDeal.
    if (!deal || *deal < kLowestDeal || *deal > kHighestDeal) return bad;
    batch.deals.append(*deal);
  }
  return batch;
}

}  // namespace syncproto
