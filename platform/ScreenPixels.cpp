#include "platform/ScreenPixels.h"

#include <QPainter>
#include <QTransform>

QImage DeviceView(const QImage& image, QImage::Format as) {
  return QImage(image.constBits(), image.width(), image.height(), image.bytesPerLine(),
                as == QImage::Format_Invalid ? image.format() : as);
}

QImage DeviceView(QImage& image) {
  return QImage(image.bits(), image.width(), image.height(), image.bytesPerLine(), image.format());
}

void PaintInScreenPixels(QPainter& painter, QPoint origin) {
  painter.setWorldTransform(QTransform::fromTranslate(origin.x(), origin.y()) * painter.deviceTransform().inverted());
}
