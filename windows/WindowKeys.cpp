/*
 * Ties Escape to closing a window through a shortcut that the window owns.
 */
#include "windows/WindowKeys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

void CloseOnEscape(QWidget* window) {
  auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), window);
  shortcut->setContext(Qt::WindowShortcut);
  // close() sends a close event, which the window may still refuse.
  QObject::connect(shortcut, &QShortcut::activated, window, &QWidget::close);
}
