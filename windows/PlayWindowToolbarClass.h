#pragma once
#include <QToolBar>

class QAction;

// The play window's toolbar: Game Finder, New Game, the three card sizes, Undo, Auto Play
// and, at the right end, the Rules Sidebar toggle. Every item, spaces included, is an
// action named after the item.
class PlayWindowToolbarClass : public QToolBar {
  Q_OBJECT
 public:
  explicit PlayWindowToolbarClass(QWidget* parent = nullptr);

  // The item of that name (letter case ignored), or null.
  QAction* Item(const QString& name) const;
};
