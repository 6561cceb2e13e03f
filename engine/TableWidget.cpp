#include "engine/TableWidget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/TableClass.h"

namespace {

// Where a screen pixel reads a denser buffer along one axis: the two buffer pixels round
// its centre and the second one's weight, in 256ths.
struct Tap {
  int first;
  int second;
  uint32_t weight;
};

// The taps of screen pixels from .. from + count - 1, for a screen whose pixel `origin`
// shows the buffer's first edge and which spans `scale` buffer pixels a pixel. Each
// depends on the pixel's own position alone, so any area repainted gives the very
// pixels a full repaint gives.
std::vector<Tap> Taps(int from, int count, qreal origin, qreal scale, int size) {
  std::vector<Tap> taps(count);
  for (int i = 0; i < count; ++i) {
    const qreal at = (from + i + 0.5 - origin) * scale - 0.5;
    const qreal below = std::floor(at);
    const int first = static_cast<int>(below);
    taps[i] = {std::clamp(first, 0, size - 1), std::clamp(first + 1, 0, size - 1),
               static_cast<uint32_t>(std::lround((at - below) * 256))};
  }
  return taps;
}

// a and b mixed channel by channel, b weighing w of 256.
inline uint32_t Mix(uint32_t a, uint32_t b, uint32_t w) {
  const uint32_t rb = (((a & 0xff00ff) * (256 - w) + (b & 0xff00ff) * w) >> 8) & 0xff00ff;
  const uint32_t ag = (((a >> 8) & 0xff00ff) * (256 - w) + ((b >> 8) & 0xff00ff) * w) & 0xff00ff00;
  return rb | ag;
}

// The screen pixels `pixels` of the buffer, scaled smoothly (bilinear).
QImage Smoothed(const QImage& buffer, const QRect& pixels, QPointF origin, qreal scale) {
  const std::vector<Tap> xs = Taps(pixels.x(), pixels.width(), origin.x(), scale, buffer.width());
  const std::vector<Tap> ys = Taps(pixels.y(), pixels.height(), origin.y(), scale, buffer.height());
  QImage tile(pixels.size(), QImage::Format_ARGB32_Premultiplied);
  for (int j = 0; j < pixels.height(); ++j) {
    const auto* top = reinterpret_cast<const uint32_t*>(buffer.constScanLine(ys[j].first));
    const auto* bottom = reinterpret_cast<const uint32_t*>(buffer.constScanLine(ys[j].second));
    auto* out = reinterpret_cast<uint32_t*>(tile.scanLine(j));
    for (int i = 0; i < pixels.width(); ++i) {
      const Tap& t = xs[i];
      out[i] = Mix(Mix(top[t.first], top[t.second], t.weight), Mix(bottom[t.first], bottom[t.second], t.weight),
                   ys[j].weight);
    }
  }
  return tile;
}

}  // namespace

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

int TableWidget::FlipMargin() const {
  // Smoothing reads a pixel beyond each edge, and the screen's pixels need not end where
  // the table's do.
  const PicturePtr& buffer = mTable->GetBuffer();
  return buffer && buffer->DevicePixelRatio() != devicePixelRatioF() ? 1 : 0;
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
    // At a fractional ratio the denser buffer is scaled down smoothly, onto whole screen
    // pixels; each part of the area is worked out alone, and they join seamlessly.
    const QTransform toScreen = painter.deviceTransform();
    const qreal d = toScreen.m11();
    for (const QRect& part : event->region()) {
      const QRectF on = toScreen.mapRect(QRectF(part.intersected(whole)));
      if (on.isEmpty()) continue;
      const QRect pixels(QPoint(int(std::floor(on.left())), int(std::floor(on.top()))),
                         QPoint(int(std::ceil(on.right())) - 1, int(std::ceil(on.bottom())) - 1));
      QImage tile = Smoothed(image, pixels, QPointF(toScreen.dx(), toScreen.dy()), r / d);
      tile.setDevicePixelRatio(d);
      painter.drawImage(QPointF((pixels.x() - toScreen.dx()) / d, (pixels.y() - toScreen.dy()) / d), tile);
    }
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
