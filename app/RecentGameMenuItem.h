#pragma once
#include <QAction>

// One entry of Game > Recent: choosing it starts a random deal of that game (or restores
// its saved game) in the play window.
class RecentGameMenuItem : public QAction {
  Q_OBJECT
 public:
  explicit RecentGameMenuItem(const QString& gameName, QObject* parent = nullptr);

  QString GameName() const { return mGameName; }
  bool Event_Action();

 private:
  QString mGameName;
};
