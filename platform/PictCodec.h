#pragma once
#include <QByteArray>
#include <QImage>
#include <QSize>

// QuickDraw PICT version 2 raster pictures. Decoding never reads past the data: a corrupt
// or truncated file gives a null image.
bool LooksLikePict(const QByteArray& data);
QImage DecodePict(const QByteArray& data);
// Walks the whole picture as DecodePict does, with every check, but makes no pixels: the
// picture's size when DecodePict would give an image, else an empty size.
QSize ScanPict(const QByteArray& data);
// Writes an image as a PICT version 2 file (direct colour, packed).
QByteArray EncodePict(const QImage& image);
