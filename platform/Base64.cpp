/*
 * Converts bytes to Base64 broken into lines, and back again with white space ignored.
 */
#include "platform/Base64.h"

QString EncodeBase64Lines(const QByteArray& data, int lineLength) {
  const QByteArray flat = data.toBase64();
  QString out;
  out.reserve(flat.size() + flat.size() / (lineLength > 0 ? lineLength : 1) + 1);
  // 100 bytes encode to 136 characters, so the default length gives lines of 76 and 60 with one
  // break between.
  for (qsizetype i = 0; i < flat.size(); i += lineLength) {
    if (i > 0) out += QLatin1Char('\n');
    out += QString::fromLatin1(flat.mid(i, lineLength));
  }
  return out;
}

bool DecodeBase64(const QString& text, QByteArray& out) {
  QByteArray compact;
  compact.reserve(text.size());
  for (QChar c : text) {
    if (c.isSpace()) continue;
    const ushort u = c.unicode();
    const bool ok = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
                    u == '+' || u == '/' || u == '=';
    if (!ok) return false;
    compact.append(static_cast<char>(u));
  }
  auto result = QByteArray::fromBase64Encoding(compact, QByteArray::AbortOnBase64DecodingErrors);
  if (!result) return false;
  // Assigned only after the whole text decodes; on failure the caller's value stays.
  out = *result;
  return true;
}
