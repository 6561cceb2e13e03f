#pragma once
#include <QMainWindow>

// A top-level window that turns Qt's activation and minimise changes into the window
// events the program's windows handle (the Window menu's check marks, pausing the clock).
class EventWindow : public QMainWindow {
 public:
  using QMainWindow::QMainWindow;

  virtual void Event_Activate() {}
  virtual void Event_Deactivate() {}
  virtual void Event_Minimize() {}
  virtual void Event_Restore() {}

 protected:
  void changeEvent(QEvent* event) override;
};
