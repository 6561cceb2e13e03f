#include "app/RecentGameMenuItem.h"

#include <QWidget>

#include "app/Globals.h"
#include "engine/GameFinderInterface.h"
#include "engine/TableClass.h"

RecentGameMenuItem::RecentGameMenuItem(const QString& gameName, QObject* parent)
    : QAction(parent), mGameName(gameName) {
  QString caption = gameName;
  caption.replace(QLatin1Char('&'), QLatin1String("&&"));
  setText(caption);
  connect(this, &QAction::triggered, this, [this] { Event_Action(); });
}

bool RecentGameMenuItem::Event_Action() {
  const QString name = mGameName;  // the menus may be rebuilt while the game starts
  if (gGameFinderWindow) {
    gGameFinderWindow->SelectGame(name);
    if (auto* w = dynamic_cast<QWidget*>(gGameFinderWindow)) w->repaint();
  }
  Globals::ShowPlayWindow();
  // A name that is no longer a game (an old preferences file) starts nothing: the
  // finder is where the player picks another.
  if (!gTable || !gTable->NewGame(name, 0)) Globals::ShowGameFinderWindow(-1);
  return false;
}
