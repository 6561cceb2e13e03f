#pragma once
#include <QAction>
#include <QPointer>

class QWidget;

// A window's own entry in the Window menu: choosing it shows the window and brings it to
// the front. The window creates it, appends it (AppendToMenu), sets its caption and check
// mark (setText / setChecked) and removes it when it closes (RemoveFromMenu).
class WindowMenuItem : public QAction {
  Q_OBJECT
 public:
  explicit WindowMenuItem(QWidget* window);

  QPointer<QWidget> mWindow;

  bool Event_Action();
  // Appends the item at the end of the shared menu bar's Window menu.
  void AppendToMenu();
  // Forgets the window and takes the item out of the Window menu.
  void RemoveFromMenu();
  // Sets the caption shown; ampersands are shown as they are.
  void SetCaption(const QString& text);
};
