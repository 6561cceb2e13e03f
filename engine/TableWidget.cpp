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

// A pixel's four channels, one in each 16-bit lane, so that one multiply weighs them all.
inline uint64_t Spread(uint32_t p) {
  uint64_t v = p;
  v = (v | (v << 16)) & 0x0000FFFF0000FFFFull;
  return (v | (v << 8)) & 0x00FF00FF00FF00FFull;
}
inline uint32_t Pack(uint64_t v) {
  v = (v | (v >> 8)) & 0x0000FFFF0000FFFFull;
  return static_cast<uint32_t>(v | (v >> 16));
}
// a and b mixed, b weighing w of 256.
inline uint64_t Mix(uint64_t a, uint64_t b, uint32_t w) {
  return ((a * (256 - w) + b * w) >> 8) & 0x00FF00FF00FF00FFull;
}

// The screen pixels `pixels` of the buffer, scaled smoothly (bilinear): each buffer row
// needed is mixed along the row once, then each screen row from the two rows round it.
QImage Smoothed(const QImage& buffer, const QRect& pixels, QPointF origin, qreal scale) {
  const std::vector<Tap> xs = Taps(pixels.x(), pixels.width(), origin.x(), scale, buffer.width());
  const std::vector<Tap> ys = Taps(pixels.y(), pixels.height(), origin.y(), scale, buffer.height());
  std::vector<uint64_t> rows[2] = {std::vector<uint64_t>(xs.size()), std::vector<uint64_t>(xs.size())};
  int rowOf[2] = {-1, -1};
  const auto row = [&](int y) -> const std::vector<uint64_t>& {
    for (int k = 0; k < 2; ++k)
      if (rowOf[k] == y) return rows[k];
    // The slot not holding the other row this screen row needs: rows only move down.
    const int k = rowOf[0] < rowOf[1] ? 0 : 1;
    const auto* line = reinterpret_cast<const uint32_t*>(buffer.constScanLine(y));
    for (size_t i = 0; i < xs.size(); ++i)
      rows[k][i] = Mix(Spread(line[xs[i].first]), Spread(line[xs[i].second]), xs[i].weight);
    rowOf[k] = y;
    return rows[k];
  };
  QImage tile(pixels.size(), QImage::Format_ARGB32_Premultiplied);
  for (int j = 0; j < pixels.height(); ++j) {
    const std::vector<uint64_t>& top = row(ys[j].first);
    const std::vector<uint64_t>& bottom = row(ys[j].second);
    auto* out = reinterpret_cast<uint32_t*>(tile.scanLine(j));
    for (size_t i = 0; i < xs.size(); ++i) out[i] = Pack(Mix(top[i], bottom[i], ys[j].weight));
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
