/*
 * Passes each change event to QMainWindow first, then calls the matching Event_ hook for
 * activation or minimising.
 */
#include "platform/EventWindow.h"

#include <QEvent>
#include <QWindowStateChangeEvent>

void EventWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange) {
    if (isActiveWindow())
      Event_Activate();
    else
      Event_Deactivate();
  } else if (event->type() == QEvent::WindowStateChange) {
    // The old state tells a real minimise or restore from other changes, such as maximising, which
    // call no hook.
    const bool wasMinimized = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
    if (isMinimized() && !wasMinimized) {
      Event_Minimize();
    } else if (!isMinimized() && wasMinimized) {
      Event_Restore();
      // Some window systems keep a window active through minimising: no activation follows.
      if (isActiveWindow()) Event_Activate();
    }
  }
}
