/*
 * Fills the play window's toolbar once, in its constructor, with a fixed row of named actions:
 * buttons with icons and gaps between them. No click is wired here; code that needs an item finds
 * it by its object name through Item. The order of the calls in the constructor is the order on
 * screen.
 */
#include "windows/PlayWindowToolbarClass.h"

#include <QAction>
#include <QIcon>
#include <QPixmap>
#include <QWidget>

#include "platform/Nil.h"
#include "platform/Picture.h"
#include "resources/ResourcePictures.h"

namespace {
// Calls the accessor and turns its picture into an icon. A NilObjectException is swallowed and
// leaves the picture null, so it ends the same way as a null result: an empty icon.
QIcon IconOf(PicturePtr (*accessor)()) {
  PicturePtr picture;
  try {
    picture = accessor();
  } catch (const NilObjectException&) {
  }
  if (!picture) return {};  // a missing icon file leaves the button without one
  QIcon icon(QPixmap::fromImage(picture->Composite()));
  // Drawn at the density of the densest screen too, so that the buttons stay sharp there.
  if (const qreal ratio = DensestScreenRatio(); ratio > 1)
    icon.addPixmap(QPixmap::fromImage(picture->CompositeFor(ratio)));
  return icon;
}

struct ButtonInfo {
  const char* name;
  const char* caption;
  const char* help;
  PicturePtr (*icon)();
};

// Gives the accessor's address without calling it; the picture is fetched when IconOf runs.
#define ICON(accessor) &ResourcePicture::accessor
}  // namespace

PlayWindowToolbarClass::PlayWindowToolbarClass(QWidget* parent) : QToolBar(parent) {
  setObjectName(QStringLiteral("PlayWindowToolbar"));
  setMovable(false);
  setFloatable(false);
  setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  setIconSize(QSize(32, 32));
  setContextMenuPolicy(Qt::PreventContextMenu);

  auto button = [this](const ButtonInfo& info, bool toggle) {
    QAction* a = addAction(IconOf(info.icon), QString::fromUtf8(info.caption));
    a->setObjectName(QString::fromLatin1(info.name));
    a->setToolTip(QString::fromUtf8(info.help));
    a->setCheckable(toggle);
    a->setEnabled(true);
  };
  // Adds a gap as a plain widget: 16 pixels wide, or expanding to take up spare width.
  auto space = [this](const char* name, bool flexible) {
    auto* gap = new QWidget(this);
    if (flexible)
      gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    else
      gap->setFixedWidth(16);
    // The name goes on the action that addWidget returns, not on the widget, since Item searches
    // actions.
    QAction* a = addWidget(gap);
    a->setObjectName(QString::fromLatin1(name));
  };

  button({"GameFinderToolItem", "Game Finder", "Show the Game Finder window", ICON(gameicon)}, false);
  button({"NewGameToolItem", "New Game", "Start a new game of the current type", ICON(newicon)}, false);
  space("ToolItem1", false);
  button({"CardsSmallToolItem", "Small", "Show small cards", ICON(cardsmallicon)}, false);
  button({"CardsMediumToolItem", "Medium", "Show medium cards", ICON(cardmediumicon)}, false);
  button({"CardsLargeToolItem", "Large", "Show large cards", ICON(cardlargeicon)}, false);
  space("ToolItem2", false);
  button({"UndoToolItem", "Undo", "Undo the last move", ICON(undoicon)}, false);
  button({"AutoPlayToolItem", "Auto Play", "Move all available cards to foundations", ICON(autoplayicon)}, false);
  // Two expanding gaps share the spare width and push the last button to the right end.
  space("ToolItem3", true);
  space("ToolItem4", true);
  button({"RulesSidebarToolItem", "Rules Sidebar", "Open/close rules sidebar", ICON(rulesicon)}, true);
}

// Searches in toolbar order, so the first match would win if two items had one name.
QAction* PlayWindowToolbarClass::Item(const QString& name) const {
  for (QAction* a : actions())
    if (a->objectName().compare(name, Qt::CaseInsensitive) == 0) return a;
  return nullptr;
}
