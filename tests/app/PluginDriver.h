#pragma once
// What the Qt input plugins that play the real program from inside it share: they see
// the program only through its widgets.
#include <QAction>
#include <QApplication>
#include <QColor>
#include <QMenu>
#include <QWidget>
#include <cstdio>

namespace plugindriver {

// A line "<who>: <line>" on standard output, at once.
inline void Say(const char* who, const QString& line) {
  std::printf("%s: %s\n", who, qPrintable(line));
  std::fflush(stdout);
}

inline QWidget* ShownWindow(const QString& titleStart) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle().startsWith(titleStart)) return w;
  return nullptr;
}

// Searches the menus below the actions too.
inline QAction* ActionNamed(const QList<QAction*>& actions, const QString& name) {
  for (QAction* a : actions) {
    if (a->objectName() == name) return a;
    if (a->menu())
      if (QAction* found = ActionNamed(a->menu()->actions(), name)) return found;
  }
  return nullptr;
}

// A card back's saturated blue or red, which neither the table nor a card face shows.
inline bool IsCardBackColour(const QColor& c) {
  return c.hsvSaturation() > 120 && (c.hue() < 15 || c.hue() > 345 || (c.hue() > 200 && c.hue() < 250));
}

}  // namespace plugindriver
