#include "engine/TableWidget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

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

void TableWidget::OpenTable() { mTable->Event_Open(width(), height()); }

void TableWidget::ShowBufferRect(const QImage& /*buffer*/, const QRect& rect) {
  if (isVisible()) repaint(rect);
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
  // Outside the buffer (a resize not yet followed by a redraw) the table shows its colour.
  const QRegion outside = QRegion(area).subtracted(QRegion(image.rect()));
  for (const QRect& r : outside) painter.fillRect(r, mTable->GetBackgroundColor());
  const QRect inside = area.intersected(image.rect());
  if (!inside.isEmpty()) painter.drawImage(inside.topLeft(), image, inside);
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
