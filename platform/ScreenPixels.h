#pragma once
#include <QImage>
#include <QPoint>
#include <QRect>

class QPainter;
class QRectF;

// Whether a device pixel ratio is a whole number (a hair off one counts as that number):
// there a logical pixel is exactly a square of device pixels.
bool WholeRatio(qreal ratio);
// The device pixels that draw a logical rectangle at that device pixel ratio. At a whole
// ratio exactly its scaled self; at a fractional one each edge at the nearest device pixel
// (halves up), the same edge for every rectangle, so that neighbours tile and nothing
// strays beyond what its rectangle covers. A rectangle's device size follows from where it
// lies; a picture's is that of its rectangle at the origin where it is drawn. The one rule
// for device pixels: pictures, save-unders, the table's buffer and its composites use it.
QRect DeviceRect(const QRect& logical, qreal ratio);
// Every device pixel an area given in device pixels touches, partly covered ones included.
QRect TouchedPixels(const QRectF& area);

// A plain view of an image's pixels at density 1, for drawing in device pixels; as
// another format of the same layout when one is given (opaque pixels read as RGB32).
QImage DeviceView(const QImage& image, QImage::Format as = QImage::Format_Invalid);
// The same over pixels that may be drawn on.
QImage DeviceView(QImage& image);

// Sets the painter to draw in the screen's own pixels, (0, 0) at that screen pixel. An
// image at density 1 drawn so is copied; through a scaling transform Qt samples it pixel
// by pixel, even at one to one.
void PaintInScreenPixels(QPainter& painter, QPoint origin);
