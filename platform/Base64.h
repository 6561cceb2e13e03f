#pragma once
#include <QByteArray>
#include <QString>

// Base64 text in lines of 76 characters joined by line breaks, as stored in the preferences.
QString EncodeBase64Lines(const QByteArray& data, int lineLength = 76);
// Decodes, skipping line breaks and other white space. Returns false on characters
// outside the Base64 alphabet or a malformed tail.
bool DecodeBase64(const QString& text, QByteArray& out);
