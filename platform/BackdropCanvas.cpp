/*
 * Paints the fill, then the picture at its own size, then stretches the picture's one-pixel edges
 * over whatever canvas remains. The picture comes from mSource on each paint, and with none the
 * fill alone stays. Positions are logical, while source rectangles count the image's own pixels.
 */
#include "platform/BackdropCanvas.h"

#include <QPainter>
#include <algorithm>

#include "platform/Nil.h"
#include "platform/ScreenPixels.h"

BackdropCanvas::BackdropCanvas(PictureSource source, QWidget* parent, QColor fill)
    : QWidget(parent), mSource(std::move(source)), mFill(fill) {
  setFocusPolicy(Qt::NoFocus);
}

void BackdropCanvas::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (mFill.isValid()) p.fillRect(rect(), mFill);
  PicturePtr picture;
  try {
    if (mSource) picture = mSource();
  } catch (const NilObjectException&) {
    // no resources folder: the canvas shows without its backdrop
  }
  if (!picture) return;
  // At the screen's density; sizes below are the picture's logical ones.
  const QImage& image = picture->CompositeFor(devicePixelRatioF());
  const int w = picture->Width(), h = picture->Height();
  // A picture 300 wide centred on a canvas of 500 gives left 100 and end 400; one wider than the
  // canvas starts at 0.
  const int left = mCentred ? std::max(0, (width() - w) / 2) : 0, end = left + w;
  const QPointF at = p.deviceTransform().map(QPointF(left, 0));
  const QPoint pixel(qRound(at.x()), qRound(at.y()));
  if (image.devicePixelRatio() == devicePixelRatioF() && devicePixelRatioF() != 1) {
    // At the screen's density: a plain copy, from the screen pixel Qt would round to.
    PaintInScreenPixels(p, pixel);
    p.drawImage(0, 0, DeviceView(image));
    // Back to logical coordinates, which the edge strips below use.
    p.resetTransform();
  } else {
    p.drawImage(left, 0, image);
  }
  if (w <= 0 || h <= 0) return;
  // Last column and row in image pixels: an image 600 across gives 599.
  const qreal right = image.width() - 1, bottom = image.height() - 1;
  if (left > 0) p.drawImage(QRectF(0, 0, left, h), image, QRectF(0, 0, 1, image.height()));
  if (width() > end) p.drawImage(QRectF(end, 0, width() - end, h), image, QRectF(right, 0, 1, image.height()));
  if (height() > h) {
    p.drawImage(QRectF(left, h, w, height() - h), image, QRectF(0, bottom, image.width(), 1));
    if (left > 0) p.drawImage(QRectF(0, h, left, height() - h), image, QRectF(0, bottom, 1, 1));
    if (width() > end) p.drawImage(QRectF(end, h, width() - end, height() - h), image, QRectF(right, bottom, 1, 1));
  }
}
