#include "windows/WindowFrame.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <functional>

namespace {
constexpr int kGrabWidth = 64;   // of the title bar, to be dragged back
constexpr int kGrabHeight = 20;

QRect PrimaryArea() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
}

// The window manager's title bar and borders: the window's own once it shows, else those
// another shown window has (they are drawn alike); none while nothing tells.
QMargins Decoration(const QWidget* window) {
  auto margins = [](const QWidget* w) {
    const QRect frame = w->frameGeometry(), client = w->geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
  };
  if (window && window->isVisible()) return margins(window);
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (w != window && w->isVisible() && w->isWindow() && !margins(w).isNull()) return margins(w);
  return {};
}

QList<QRect> WorkAreas() {
  QList<QRect> screens;
  for (QScreen* s : QGuiApplication::screens()) screens << s->availableGeometry();
  return screens;
}

// Waits for the window's first exposure, when the window manager has framed it, runs
// what was asked for then, and goes.
class FramedCheck : public QObject {
 public:
  FramedCheck(QWidget* window, std::function<void()> then)
      : QObject(window), mWindow(window), mThen(std::move(then)) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == mWindow && event->type() == QEvent::Show && mWindow->windowHandle()) {
      mWindow->removeEventFilter(this);
      mWindow->windowHandle()->installEventFilter(this);
    } else if (watched == mWindow->windowHandle() && event->type() == QEvent::Expose &&
               mWindow->windowHandle()->isExposed()) {
      watched->removeEventFilter(this);
      mThen();
      deleteLater();
    }
    return false;
  }

 private:
  QWidget* mWindow;
  std::function<void()> mThen;
};
}  // namespace

QRect ReachableFrame(const QRect& stored, const QList<QRect>& screens, const QRect& primary, const QSize& minimum,
                     const QSize& fallback, const QMargins& outside) {
  QRect frame = stored;
  if (frame.width() < minimum.width() || frame.height() < minimum.height()) frame.setSize(fallback);
  const QRect topStrip(frame.left(), frame.top(), frame.width(), 40);
  bool reachable = false;
  // The screen it stands on: the one that holds the most of it.
  QRect home = primary;
  qint64 most = 0;
  const QRect outline = frame.marginsAdded(outside);
  for (const QRect& s : screens) {
    const QRect overlap = topStrip.intersected(s);
    if (overlap.width() >= kGrabWidth && overlap.height() >= kGrabHeight) reachable = true;
    const QRect shared = outline.intersected(s);
    if (qint64(shared.width()) * shared.height() > most) {
      most = qint64(shared.width()) * shared.height();
      home = s;
    }
  }
  if (!reachable) {
    const int w = std::min(frame.width(), std::max(minimum.width(), primary.width()));
    const int h = std::min(frame.height(), std::max(minimum.height(), primary.height()));
    frame = QRect(primary.left() + (primary.width() - w) / 2, primary.top() + (primary.height() - h) / 2, w, h);
    home = primary;
  }
  // Whole on that screen: shrunk only where it is larger, then moved in.
  const QRect room = home.marginsRemoved(outside);
  frame.setWidth(std::max(minimum.width(), std::min(frame.width(), room.width())));
  frame.setHeight(std::max(minimum.height(), std::min(frame.height(), room.height())));
  frame.moveLeft(std::max(room.left(), std::min(frame.left(), room.left() + room.width() - frame.width())));
  frame.moveTop(std::max(room.top(), std::min(frame.top(), room.top() + room.height() - frame.height())));
  return frame;
}

QMargins WindowDecoration(const QWidget* window) { return Decoration(window); }

void WhenFramed(QWidget* window, std::function<void()> then) { new FramedCheck(window, std::move(then)); }

QRect CentredFrame(const QSize& size) {
  const QRect area = PrimaryArea();
  return QRect(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2,
               size.width(), size.height());
}

QRect ReachableFrameOnScreens(const QRect& stored, const QSize& minimum, const QSize& fallback, QWidget* window,
                              int chrome) {
  const QMargins decoration = Decoration(window);
  // Put whole on its screen by the frame it really has.
  if (window && decoration.isNull() && !window->isVisible())
    WhenFramed(window, [window] {
      const QRect client = window->geometry();
      const QRect whole = ReachableFrame(client, WorkAreas(), PrimaryArea(), window->minimumSize(), client.size(),
                                         Decoration(window));
      if (whole != client) window->setGeometry(whole);
    });
  return ReachableFrame(stored, WorkAreas(), PrimaryArea(), minimum, fallback, decoration + QMargins(0, 0, 0, chrome));
}
