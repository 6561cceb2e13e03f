/*
 * Converts between logical and device pixels and sets up images and painters to work in device
 * pixels. Rectangles are rounded edge by edge, and the image views share the pixels they are
 * given.
 */
#include "platform/ScreenPixels.h"

#include <QPainter>
#include <QTransform>
#include <cmath>

bool WholeRatio(qreal ratio) { return std::abs(ratio - std::round(ratio)) < 0.01; }

namespace {
int DeviceEdge(int v, qreal ratio) { return static_cast<int>(std::floor(v * ratio + 0.5)); }
}  // namespace

QRect DeviceRect(const QRect& logical, qreal ratio) {
  if (logical.width() <= 0 || logical.height() <= 0) return {};
  if (WholeRatio(ratio)) {
    const int r = static_cast<int>(std::round(ratio));
    return QRect(logical.x() * r, logical.y() * r, logical.width() * r, logical.height() * r);
  }
  // The size comes from the rounded edges, not from the width: at ratio 1.5, width 1 covers two
  // pixels at x 0 (0 to 2) but one at x 1 (2 to 3).
  const int left = DeviceEdge(logical.x(), ratio);
  const int top = DeviceEdge(logical.y(), ratio);
  return QRect(left, top, DeviceEdge(logical.x() + logical.width(), ratio) - left,
               DeviceEdge(logical.y() + logical.height(), ratio) - top);
}

QRect TouchedPixels(const QRectF& area) {
  if (area.isEmpty()) return {};
  // QRect's corners are both inclusive, hence the -1: 0.5 to 2.0 touches pixels 0 and 1.
  return QRect(QPoint(int(std::floor(area.left())), int(std::floor(area.top()))),
               QPoint(int(std::ceil(area.right())) - 1, int(std::ceil(area.bottom())) - 1));
}

QImage DeviceView(const QImage& image, QImage::Format as) {
  // Nothing is copied, so the image must outlive the view.
  return QImage(image.constBits(), image.width(), image.height(), image.bytesPerLine(),
                as == QImage::Format_Invalid ? image.format() : as);
}

QImage DeviceView(QImage& image) {
  return QImage(image.bits(), image.width(), image.height(), image.bytesPerLine(), image.format());
}

void PaintInScreenPixels(QPainter& painter, QPoint origin) {
  // Qt applies the left factor first, so origin counts in device pixels.
  painter.setWorldTransform(QTransform::fromTranslate(origin.x(), origin.y()) * painter.deviceTransform().inverted());
}
