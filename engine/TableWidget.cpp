#include "engine/TableWidget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <cmath>

#include "engine/TableClass.h"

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

int TableWidget::BufferRatio() const {
  // A hair over a whole number is that number, not the next.
  return std::max(1, static_cast<int>(std::ceil(devicePixelRatioF() - 0.01)));
}

void TableWidget::FollowScreenDensity() {
  const int ratio = BufferRatio();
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
  if (isVisible()) update(rect);
}

void TableWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect area = event->rect();
  const PicturePtr& buffer = mTable->GetBuffer();
  if (!buffer) {
    painter.fillRect(area, mTable->GetBackgroundColor());
    return;
  }
  const QImage& image = buffer->Image();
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
  if (r != devicePixelRatioF()) {
    // At a fractional ratio the denser buffer is scaled down smoothly; a margin round the
    // rectangle lets the smoothing read the table's own pixels at its edges.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipRect(inside);
    const QRect from = inside.adjusted(-2, -2, 2, 2).intersected(whole);
    painter.drawImage(QRectF(from), image, QRectF(from.x() * r, from.y() * r, from.width() * r, from.height() * r));
  } else {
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
