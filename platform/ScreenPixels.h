#pragma once
#include <QImage>
#include <QPoint>

class QPainter;

// A plain view of an image's pixels at density 1, for drawing in device pixels; as
// another format of the same layout when one is given (opaque pixels read as RGB32).
QImage DeviceView(const QImage& image, QImage::Format as = QImage::Format_Invalid);
// The same over pixels that may be drawn on.
QImage DeviceView(QImage& image);

// Sets the painter to draw in the screen's own pixels, (0, 0) at that screen pixel. An
// image at density 1 drawn so is copied; through a scaling transform Qt samples it pixel
// by pixel, even at one to one.
void PaintInScreenPixels(QPainter& painter, QPoint origin);
