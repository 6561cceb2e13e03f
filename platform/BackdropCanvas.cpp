#include "platform/BackdropCanvas.h"

#include <QPainter>

#include "platform/Nil.h"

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
  const QImage& image = picture->Composite();
  p.drawImage(0, 0, image);
  if (width() > image.width() && image.width() > 0)
    p.drawImage(QRect(image.width(), 0, width() - image.width(), image.height()), image,
                QRect(image.width() - 1, 0, 1, image.height()));
}
