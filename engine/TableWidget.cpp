#include "engine/TableWidget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "engine/TableClass.h"
#include "platform/ScreenPixels.h"

TableWidget::TableWidget(QWidget* parent) : QWidget(parent), mTable(std::make_unique<TableClass>()) {
  setMouseTracking(true);  // pointer moves without a button: help texts and click lock
  setAttribute(Qt::WA_OpaquePaintEvent);
  mTable->SetScreen(this);
}

TableWidget::~TableWidget() {
  mTable->SetScreen(nullptr);
  mTable.reset();
}

void TableWidget::OpenTable() {
  mTable->SetDevicePixelRatio(BufferRatio());
  mTable->Event_Open(width(), height());
}

qreal TableWidget::BufferRatio() const {
  const qreal ratio = std::max<qreal>(devicePixelRatioF(), 1);
  return WholeRatio(ratio) ? std::round(ratio) : ratio;
}

int TableWidget::FlipMargin() const {
  // At a fractional ratio a logical edge rounds to the nearest device pixel, which Qt's
  // repaint of the logical rectangle need not reach.
  const PicturePtr& buffer = mTable->GetBuffer();
  const qreal r = buffer ? buffer->DevicePixelRatio() : 1;
  return WholeRatio(r) ? 0 : 1;
}

void TableWidget::FollowScreenDensity() {
  const qreal ratio = BufferRatio();
  if (ratio == mTable->DevicePixelRatio()) return;
  mTable->SetDevicePixelRatio(ratio);
  if (mTable->GetBuffer()) mTable->Event_Resize(width(), height());
}

bool TableWidget::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
      FollowScreenDensity();
      break;
    default:
      break;
  }
  return handled;
}

// Qt paints the rectangles asked for at its next pass through the event loop, together. An
// animation yields to the event loop after each frame, so every frame still reaches the
// screen before the next one is drawn.
void TableWidget::ShowBufferRect(const QImage& /*buffer*/, const QRect& rect) {
  if (!isVisible()) return;
  update(rect);
  mPaintPending = true;
}

void TableWidget::paintEvent(QPaintEvent* event) {
  // One paint covers every rectangle asked for since the last one.
  mPaintPending = false;
  QPainter painter(this);
  const QRect area = event->rect();
  const PicturePtr& buffer = mTable->GetBuffer();
  if (!buffer) {
    painter.fillRect(area, mTable->GetBackgroundColor());
    return;
  }
  // Every pixel of the table is opaque (it starts white and is only ever drawn over or
  // filled), so its pixels read as an opaque format copy line for line onto the screen's
  // instead of being blended one by one.
  const QImage image = DeviceView(buffer->Image(), QImage::Format_RGB32);
  const QRect whole(0, 0, buffer->Width(), buffer->Height());
  // Outside the buffer (a resize not yet followed by a redraw) the table shows its colour.
  const QRegion outside = QRegion(area).subtracted(QRegion(whole));
  for (const QRect& r : outside) painter.fillRect(r, mTable->GetBackgroundColor());
  const QRect inside = area.intersected(whole);
  if (inside.isEmpty()) return;
  const qreal r = buffer->DevicePixelRatio();
  if (r == 1 && devicePixelRatioF() == 1) {
    painter.drawImage(inside.topLeft(), image, inside);
    return;
  }
  if (r == devicePixelRatioF()) {
    // The buffer is at the screen's density: each part of the area is copied pixel for
    // pixel, every screen pixel it touches, from the buffer laid on the screen's pixel grid
    // (at a fractional density the widget's own offset may fall between two pixels). The
    // painter works in the screen's pixels for this, so that a copy is a copy.
    const QTransform toScreen = painter.deviceTransform();
    const QPoint origin(int(std::lround(toScreen.dx())), int(std::lround(toScreen.dy())));
    PaintInScreenPixels(painter, origin);
    for (const QRect& part : event->region()) {
      const QRectF on = toScreen.mapRect(QRectF(part.intersected(whole)));
      const QRect want = TouchedPixels(on).translated(-origin);
      const QRect pixels = want.intersected(image.rect());
      // A screen pixel the widget shares with its neighbour, beyond the buffer's edge.
      for (const QRect& edge : QRegion(want).subtracted(QRegion(pixels)))
        painter.fillRect(edge, mTable->GetBackgroundColor());
      if (!pixels.isEmpty()) painter.drawImage(pixels.topLeft(), image, pixels);
    }
    painter.resetTransform();
  } else {
    // Also a buffer of another density than a new screen's, for the one paint before it
    // is remade.
    if (r != devicePixelRatioF()) painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(inside), image,
                      QRectF(inside.x() * r, inside.y() * r, inside.width() * r, inside.height() * r));
  }
  // A screen of another density than the buffer's: remake it once this paint is done.
  if (BufferRatio() != r) QTimer::singleShot(0, this, [this] { FollowScreenDensity(); });
}

void TableWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (mTable->GetBuffer()) mTable->Event_Resize(width(), height());
}

void TableWidget::Press(QMouseEvent* event) {
  const Qt::MouseButton button = event->button();
  if (button != Qt::LeftButton && button != Qt::RightButton) return;
  if (mPressedButton != Qt::NoButton) return;  // one press at a time, like the table
  const QPoint p = event->position().toPoint();
  if (mTable->Event_MouseDown(p.x(), p.y(), button == Qt::RightButton)) mPressedButton = button;
}

void TableWidget::mousePressEvent(QMouseEvent* event) { Press(event); }

// Qt reports the second press of a double click on its own; the table times double
// clicks itself from the releases, so it is an ordinary press here.
void TableWidget::mouseDoubleClickEvent(QMouseEvent* event) { Press(event); }

void TableWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (mPressedButton != Qt::NoButton) {
    if (event->buttons() & mPressedButton) mTable->Event_MouseDrag(p.x(), p.y());
  } else if (event->buttons() == Qt::NoButton) {
    mTable->Event_MouseMove(p.x(), p.y());
  }
}

void TableWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != mPressedButton || mPressedButton == Qt::NoButton) return;
  mPressedButton = Qt::NoButton;
  const QPoint p = event->position().toPoint();
  mTable->Event_MouseUp(p.x(), p.y());
}

void TableWidget::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  mTable->Event_MouseExit();
}
