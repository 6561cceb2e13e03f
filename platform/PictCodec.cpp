#include "platform/PictCodec.h"

// Placeholder until the PICT reader lands: nothing is recognised as PICT yet.
bool LooksLikePict(const QByteArray&) { return false; }
QImage DecodePict(const QByteArray&) { return {}; }
QByteArray EncodePict(const QImage&) { return {}; }
