/*
 * Moves newly made native windows on their screen's default visual onto that screen's default
 * colormap. A watcher on the application object sees platform surface events before the windows
 * do, and passes each created window to the test hook if one is set, otherwise to the X11 call.
 * One static pointer keeps the watcher single.
 */
#include "platform/ScreenColormap.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QWindow>
#include <cstdlib>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace {
std::function<void(QWindow*)> gHook;

void GiveScreenColormap(QWindow* window) {
#if QT_CONFIG(xcb)
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return;
  xcb_connection_t* c = x11->connection();
  const auto id = static_cast<xcb_window_t>(window->winId());
  // Both requests go out before either reply is awaited, so the two cost one round trip.
  const xcb_get_window_attributes_cookie_t attributesAsked = xcb_get_window_attributes(c, id);
  const xcb_get_geometry_cookie_t geometryAsked = xcb_get_geometry(c, id);
  xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(c, attributesAsked, nullptr);
  xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, geometryAsked, nullptr);
  if (attributes && geometry) {
    for (xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem; xcb_screen_next(&it)) {
      const xcb_screen_t* screen = it.data;
      // The window's root tells which of the server's screens it is on; only that screen's
      // colormap fits.
      if (screen->root != geometry->root) continue;
      // A window with an alpha channel is on another visual, which the default colormap
      // does not fit: it keeps its own.
      if (attributes->visual == screen->root_visual && attributes->colormap != screen->default_colormap) {
        const uint32_t colormap = screen->default_colormap;
        xcb_change_window_attributes(c, id, XCB_CW_COLORMAP, &colormap);
        // xcb buffers requests; this sends the change now.
        xcb_flush(c);
      }
      break;
    }
  }
  // xcb leaves the replies to the caller to free; one that failed is null, which free accepts.
  std::free(attributes);
  std::free(geometry);
#else
  (void)window;
#endif
}

class NativeWindowWatcher : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::PlatformSurface &&
        static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() == QPlatformSurfaceEvent::SurfaceCreated) {
      if (auto* window = qobject_cast<QWindow*>(watched)) {
        if (gHook)
          gHook(window);
        else
          GiveScreenColormap(window);
      }
    }
    // The event is only observed: false lets it go on to the window.
    return false;
  }
};
}  // namespace

void UseScreenColormapForEveryWindow() {
  // The watcher lives as long as the application object that carries it.
  static QPointer<NativeWindowWatcher> watcher;
  QCoreApplication* application = QCoreApplication::instance();
  // The pointer clears itself when the application deletes the watcher, so a later application
  // object can get a new one. Without an application nothing is installed.
  if (watcher || !application) return;
  watcher = new NativeWindowWatcher;
  watcher->setParent(application);
  application->installEventFilter(watcher);
}

void SetNativeWindowMadeHookForTesting(std::function<void(QWindow*)> hook) { gHook = std::move(hook); }
