#include "windows/WindowFrame.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace {
constexpr int kGrabWidth = 64;   // of the title bar, to be dragged back
constexpr int kGrabHeight = 20;

QRect PrimaryArea() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
}
}  // namespace

QRect ReachableFrame(const QRect& stored, const QList<QRect>& screens, const QRect& primary, const QSize& minimum,
                     const QSize& fallback) {
  QRect frame = stored;
  if (frame.width() < minimum.width() || frame.height() < minimum.height()) frame.setSize(fallback);
  const QRect topStrip(frame.left(), frame.top(), frame.width(), 40);
  bool reachable = false;
  for (const QRect& s : screens) {
    const QRect overlap = topStrip.intersected(s);
    if (overlap.width() >= kGrabWidth && overlap.height() >= kGrabHeight) reachable = true;
  }
  if (!reachable) {
    const int w = std::min(frame.width(), std::max(minimum.width(), primary.width()));
    const int h = std::min(frame.height(), std::max(minimum.height(), primary.height()));
    frame = QRect(primary.left() + (primary.width() - w) / 2, primary.top() + (primary.height() - h) / 2, w, h);
  }
  return frame;
}

QRect CentredFrame(const QSize& size) {
  const QRect area = PrimaryArea();
  return QRect(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2,
               size.width(), size.height());
}

QRect ReachableFrameOnScreens(const QRect& stored, const QSize& minimum, const QSize& fallback) {
  QList<QRect> screens;
  for (QScreen* s : QGuiApplication::screens()) screens << s->availableGeometry();
  return ReachableFrame(stored, screens, PrimaryArea(), minimum, fallback);
}
