/*
 * Ties a checkable menu action to one window: triggering it shows the window, while the check mark
 * follows the window's activation and not the click.
 */
#include "app/WindowMenuItem.h"

#include <QWidget>

#include "app/Globals.h"
#include "app/MainMenuBar.h"

WindowMenuItem::WindowMenuItem(QWidget* window) : QAction(nullptr), mWindow(window) {
  setCheckable(true);
  connect(this, &QAction::triggered, this, [this] { Event_Action(); });
}

// setChecked emits toggled but not triggered, so correcting the mark here does not run this
// handler again.
bool WindowMenuItem::Event_Action() {
  // Choosing a checkable action flips its mark; the window's activation owns it.
  setChecked(mWindow && mWindow->isActiveWindow());
  Globals::ShowWindow(mWindow);
  return false;
}

void WindowMenuItem::AppendToMenu() { MainMenuBar::Instance()->Append(QStringLiteral("WindowMenu"), this); }

void WindowMenuItem::RemoveFromMenu() {
  mWindow = nullptr;
  MainMenuBar::Instance()->Remove(QStringLiteral("WindowMenu"), this);
}

void WindowMenuItem::SetCaption(const QString& text) {
  QString escaped = text;
  escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
  setText(escaped);
}
