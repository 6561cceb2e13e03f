/*
 * Holds one shared set of menu actions, shows it in a separate QMenuBar per window, and runs the
 * handler registered under the chosen action's name. mMenus is the model, and RebuildMenus refills
 * the bars from it after a change. On the way to a command, an opening menu or a shortcut key
 * first pins the window in use, UpdateMenuItems then sets the enabled states for that window, and
 * the triggered action ends in Dispatch. The pin must come before the enabling, because both the
 * enabling and Dispatch ask FrontWindow whose handlers apply.
 */
#include "app/MainMenuBar.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>
#include <QWidget>

namespace {
// Has no QObject parent, so it lives until DestroyInstance deletes it.
MainMenuBar* gMenuBar = nullptr;

bool SameName(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

const char* kAutoEnable = "autoEnable";

// The access letter of a caption (the character after a single '&'), lower case; null
// when it has none ("&&" stands for an ampersand).
QChar AccessLetter(const QString& text) {
  // Stops one short of the end so that text[i + 1] exists; a lone '&' at the very end therefore
  // gives no letter.
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] == QLatin1Char('&')) {
      // Steps over both ampersands of a pair: "A&&B" has no access letter, while "&&&X" gives 'x'.
      ++i;
      continue;
    }
    return text[i + 1].toLower();
  }
  return {};
}
// Property set by MarkSubmenu and read by FillMenu to decide whether an item may open a submenu.
const char* kSubmenu = "hasSubmenu";
}  // namespace

MainMenuBar* MainMenuBar::Instance() {
  // The constructor installs an event filter on qApp, so the QApplication must exist before the
  // first call.
  if (!gMenuBar) gMenuBar = new MainMenuBar();
  return gMenuBar;
}

void MainMenuBar::DestroyInstance() {
  // The actions are children of the instance and go with it. A later Instance() starts again with
  // the built-in items and no registered handlers.
  delete gMenuBar;
  gMenuBar = nullptr;
}

void MainMenuBar::AssignAccessLetters(const QList<QAction*>& items) {
  QString used;
  // Letters already present are collected first, so an item without one cannot take the letter of
  // an item further down the list.
  for (QAction* a : items)
    if (QChar c = AccessLetter(a->text()); !c.isNull()) used += c;
  for (QAction* a : items) {
    const QString text = a->text();
    if (a->isSeparator() || text.isEmpty() || !AccessLetter(text).isNull()) continue;
    // The first free letter that starts a word, else any free letter or digit.
    qsizetype pick = -1;
    // Pass 0 accepts only word starts, pass 1 any position. With 'n' taken, "New Near" finds both
    // its word starts used in pass 0, then takes 'e' in pass 1 and becomes "N&ew Near".
    for (int pass = 0; pass < 2 && pick < 0; ++pass) {
      for (qsizetype i = 0; i < text.size() && pick < 0; ++i) {
        if (text[i] == QLatin1Char('&')) {
          ++i;  // an escaped ampersand
          continue;
        }
        const bool wordStart = i == 0 || text[i - 1].isSpace();
        if (text[i].isLetterOrNumber() && (pass == 1 || wordStart) && !used.contains(text[i].toLower())) pick = i;
      }
    }
    // With no free character left, the caption stays without an access letter.
    if (pick < 0) continue;
    used += text[pick].toLower();
    // The letter becomes part of the action's caption, so the next run over the same action finds
    // it and leaves it alone.
    a->setText(text.left(pick) + QLatin1Char('&') + text.mid(pick));
  }
}

QKeySequence MainMenuBar::ShortcutFromText(const QString& text) {
  QString t = text.trimmed();
  // Items made with an empty shortcut text get an empty sequence, that is, no shortcut.
  if (t.isEmpty()) return {};
  QStringList parts;
  // The prefixes are recognised in this order only, "Cmd+" and then "Option ". The 4 and 7 cut off
  // below are their lengths, the latter counting the space.
  if (t.startsWith(QLatin1String("Cmd+"), Qt::CaseInsensitive)) {
    parts << QStringLiteral("Ctrl");
    t = t.mid(4);
  }
  if (t.startsWith(QLatin1String("Option "), Qt::CaseInsensitive)) {
    parts << QStringLiteral("Alt");
    t = t.mid(7);
  }
  parts << t.trimmed().toUpper();
  return QKeySequence(parts.join(QLatin1Char('+')));
}

// The order of the calls is the order on screen, and a menu must be added before its items. The
// bool given to AddItem is the state an item returns to at the start of an enabling run: an item
// with false stays disabled unless an enabling handler turns it on.
MainMenuBar::MainMenuBar() {
  // Separators share names; nothing looks them up.
  const QString sep = QStringLiteral("-");
  AddMenu(QStringLiteral("GameMenu"), QStringLiteral("&Game"));
  AddItem("GameMenu", "GameNew", true, "&New", "Cmd+N");
  AddItem("GameMenu", "GameRestart", true, "&Restart", "Cmd+R");
  AddItem("GameMenu", "GamePlayGameNumber", true, QStringLiteral("&Play Deal Number\u2026"), "");
  MarkSubmenu(AddItem("GameMenu", "GameRecent", true, "Rec&ent", ""));
  AddItem("GameMenu", "UntitledItem", true, sep, "");
  AddItem("GameMenu", "GameKeepInMyFavorites", false, "&Keep in My Favorites", "Cmd+D");
  AddItem("GameMenu", "UntitledItem", true, sep, "");
  AddItem("GameMenu", "GameCloseWindow", true, "&Close Window", "Cmd+W");
  AddItem("GameMenu", "ApplePreferences", true, QStringLiteral("Pre&ferences\u2026"), "Cmd+,")
      ->setMenuRole(QAction::PreferencesRole);
  // The quit item carries its own action, connected by the application object.
  AddItem("GameMenu", "FileQuit", true, "&Quit", "Cmd+Q")->setMenuRole(QAction::QuitRole);

  AddMenu(QStringLiteral("EditMenu"), QStringLiteral("&Edit"));
  AddItem("EditMenu", "EditUndo", false, "&Undo", "Cmd+Z");
  AddItem("EditMenu", "UntitledMenu6", true, sep, "");
  AddItem("EditMenu", "EditAutoPlay", false, "&Auto Play", "Cmd+A");

  AddMenu(QStringLiteral("ViewMenu"), QStringLiteral("&View"));
  AddItem("ViewMenu", "ViewStatistics", true, "S&tatistics", "");
  AddItem("ViewMenu", "UntitledMenu4", true, sep, "");
  AddItem("ViewMenu", "ViewSmallCards", true, "&Small Cards", "Cmd+1")->setCheckable(true);
  AddItem("ViewMenu", "ViewMediumCards", true, "&Medium Cards", "Cmd+2")->setCheckable(true);
  AddItem("ViewMenu", "ViewLargeCards", true, "&Large Cards", "Cmd+3")->setCheckable(true);

  AddMenu(QStringLiteral("OnlineMenu"), QStringLiteral("&Online"));
  // The caption names the site, which is a setting; the application sets it at start-up.
  AddItem("OnlineMenu", "OnlineVisitDecklane", true, "&Visit", "");
  AddItem("OnlineMenu", "OnlineCheckforUpdate", true, QStringLiteral("&Check for Update\u2026"), "");
  AddItem("OnlineMenu", "UntitledItem", true, sep, "");
  AddItem("OnlineMenu", "OnlineJoinTricklore", true, QStringLiteral("&Get Free Solitaire Strategies\u2026"), "");
  AddItem("OnlineMenu", "OnlineTellFriends", true, QStringLiteral("&Tell Friends about Decklane\u2026"), "");
  AddItem("OnlineMenu", "UntitledSeparator", true, sep, "");
  AddItem("OnlineMenu", "OnlineViewTotalWinnableDeals", true, QStringLiteral("View Total &Winnable Deals\u2026"), "");

  AddMenu(QStringLiteral("WindowMenu"), QStringLiteral("&Window"));
  AddItem("WindowMenu", "WindowMinimize", false, "&Minimize", "Cmd+M");
  AddItem("WindowMenu", "UntitledMenu3", true, sep, "");
  AddItem("WindowMenu", "WindowBringAlltoFront", false, "&Bring All to Front", "");
  AddItem("WindowMenu", "WindowResetAlltoDefaultPositions", true, "&Reset All to Default Positions", "");
  AddItem("WindowMenu", "UntitledMenu2", true, sep, "");
  AddItem("WindowMenu", "WindowGameFinder", true, "&Game Finder", "Cmd+F")->setCheckable(true);

  AddMenu(QStringLiteral("HelpMenu"), QStringLiteral("&Help"));
  // setShortcuts replaces the shortcut that AddItem has just set, which is why "Cmd+?" is listed
  // again beside F1. F1 has no Ctrl, so eventFilter names it separately.
  AddItem("HelpMenu", "HelpDecklaneHelp", true, "&Decklane Help", "Cmd+?")
      ->setShortcuts({ShortcutFromText(QStringLiteral("Cmd+?")), QKeySequence(Qt::Key_F1)});
  AddItem("HelpMenu", "HelpGameRules", false, "&Game Rules", "Cmd+Option ?");
  AddItem("HelpMenu", "HelpQuickStartGuide", true, "&Quick Start Guide", "");
  AddItem("HelpMenu", "UntitledMenu1", true, sep, "");
  AddItem("HelpMenu", "HelpContactBrightfen", true, QStringLiteral("&Contact Brightfen Support\u2026"), "");
  AddItem("HelpMenu", "UntitledItem", true, sep, "");
  AddItem("HelpMenu", "HelpLicense", true, "&License", "");
  AddItem("HelpMenu", "UntitledItem", true, sep, "");
  AddItem("HelpMenu", "AppleAboutDecklane", true, "&About Decklane", "")->setMenuRole(QAction::AboutRole);
  AddItem("HelpMenu", "UntitledMenu0", true, sep, "");

  // Shortcuts are matched right after this event: refresh the enabling first, so a
  // shortcut of an item that the rules disable does nothing.
  qApp->installEventFilter(this);
}

MainMenuBar::~MainMenuBar() {
  // qApp is null when the application object has gone before this one.
  if (qApp) qApp->removeEventFilter(this);
  // The window bars belong to their windows; the connections to them end with this object.
}

void MainMenuBar::AddMenu(const QString& name, const QString& caption) {
  // Adding to mMenus may move its elements, so a pointer from FindMenu must not be kept across
  // this call.
  mMenus.push_back(Menu{name, caption, {}});
}

// The named menu must already exist, since the result of FindMenu is used unchecked. Separators go
// into the menu too, but get no own-item entry, so the enabling passes them by.
QAction* MainMenuBar::AddItem(const QString& menuName, const QString& name, bool autoEnable,
                              const QString& caption, const QString& shortcut) {
  auto* item = new QAction(this);
  item->setObjectName(name);
  item->setProperty(kAutoEnable, autoEnable);
  if (caption == QLatin1String("-")) {
    item->setSeparator(true);
  } else {
    item->setText(caption);
    item->setShortcut(ShortcutFromText(shortcut));
    // One action sits in the bars of several windows; with the window context its shortcut answers
    // in the active window that shows it.
    item->setShortcutContext(Qt::WindowShortcut);
    item->setEnabled(autoEnable);
    if (name != QLatin1String("FileQuit")) {
      // Qt has already toggled a checkable item when triggered arrives, so its negation restores
      // the old mark: an item that was off arrives with checked true and is set back to false.
      connect(item, &QAction::triggered, this, [this, item](bool checked) {
        // A mark here shows a state (the card size, the finder in front): choosing the
        // item never flips it, the state's owner sets it.
        if (item->isCheckable()) item->setChecked(!checked);
        Dispatch(item);
      });
    }
  }
  FindMenu(menuName)->items.push_back(item);
  if (!item->isSeparator())
    mOwnItems.push_back({item, name.toCaseFolded(), menuName, autoEnable, name == QLatin1String("FileQuit")});
  return item;
}

// Call it after AddItem, which makes the mOwnItems entry. The property lets FillMenu build the
// submenu; the ownAction flag keeps UpdateMenuItems from disabling the item for having no handler.
void MainMenuBar::MarkSubmenu(QAction* item) {
  item->setProperty(kSubmenu, true);
  for (OwnItem& own : mOwnItems)
    if (own.action == item) own.ownAction = true;
}

MainMenuBar::Menu* MainMenuBar::FindMenu(const QString& name) {
  for (auto& m : mMenus)
    if (SameName(m.name, name)) return &m;
  return nullptr;
}

const MainMenuBar::Menu* MainMenuBar::FindMenu(const QString& name) const {
  for (auto& m : mMenus)
    if (SameName(m.name, name)) return &m;
  return nullptr;
}

const MainMenuBar::OwnItem* MainMenuBar::FindOwnItem(const QString& itemName) const {
  // Folded once here because the stored keys are already folded, which leaves a plain comparison
  // per item.
  const QString key = itemName.toCaseFolded();
  for (const OwnItem& own : mOwnItems)
    if (own.key == key) return &own;
  return nullptr;
}

QAction* MainMenuBar::Item(const QString& menuName, const QString& itemName) const {
  // Own items have names of their own; the windows' items are searched for in their menu.
  if (const OwnItem* own = FindOwnItem(itemName); own && SameName(own->menu, menuName)) return own->action;
  const Menu* menu = FindMenu(menuName);
  if (!menu) return nullptr;
  // Appended items may have no object name; the empty-name test keeps an empty search name from
  // matching them.
  for (QAction* a : menu->items)
    if (!a->isSeparator() && SameName(a->objectName(), itemName) && !a->objectName().isEmpty()) return a;
  return nullptr;
}

QAction* MainMenuBar::Item(const QString& itemName) const {
  // Built-in items win over appended ones of the same name; among appended items the first menu in
  // order wins.
  if (const OwnItem* own = FindOwnItem(itemName)) return own->action;
  for (auto& m : mMenus)
    if (QAction* a = Item(m.name, itemName)) return a;
  return nullptr;
}

// Returns a copy, so a caller can append or remove items while walking the list. An unknown menu
// gives an empty list.
std::vector<QAction*> MainMenuBar::Items(const QString& menuName) const {
  const Menu* menu = FindMenu(menuName);
  return menu ? menu->items : std::vector<QAction*>{};
}

// The item is not reparented: whoever made it still owns it and must connect its triggered signal,
// since only AddItem connects items to Dispatch.
void MainMenuBar::Append(const QString& menuName, QAction* item) {
  Menu* menu = FindMenu(menuName);
  if (!menu || !item) return;
  menu->items.push_back(item);
  // An item deleted by its owner leaves the menu with it.
  connect(item, &QObject::destroyed, this, [this, menuName, item] { Remove(menuName, item); });
  RebuildMenus();
}

// Also runs from the item's destroyed signal, when only its QObject part is left, so no QAction
// method may be called on it here.
void MainMenuBar::Remove(const QString& menuName, QAction* item) {
  Menu* menu = FindMenu(menuName);
  if (!menu) return;
  auto it = std::find(menu->items.begin(), menu->items.end(), item);
  if (it == menu->items.end()) return;
  // The item must leave the list before RebuildMenus, because FillMenu reads the properties of
  // whatever is still listed.
  menu->items.erase(it);
  mOwnItems.erase(std::remove_if(mOwnItems.begin(), mOwnItems.end(),
                                 [item](const OwnItem& own) { return own.action == item; }),
                  mOwnItems.end());
  // Without this, an item removed and appended again would be connected twice.
  disconnect(item, &QObject::destroyed, this, nullptr);
  RebuildMenus();
}

std::vector<QAction*> MainMenuBar::Children(QAction* parent) const {
  auto it = mChildren.find(parent);
  return it == mChildren.end() ? std::vector<QAction*>{} : it->second;
}

// Children appear only under an item marked by MarkSubmenu. They are not connected to Dispatch, so
// the caller gives them their action.
void MainMenuBar::AppendChild(QAction* parent, QAction* child) {
  if (!parent || !child) return;
  mChildren[parent].push_back(child);
  RebuildMenus();
}

void MainMenuBar::RemoveAllChildren(QAction* parent) {
  auto it = mChildren.find(parent);
  if (it == mChildren.end()) return;
  // The list is moved out and its entry erased before the rebuild, so the refilled menus no longer
  // show the actions about to be deleted.
  std::vector<QAction*> children = std::move(it->second);
  mChildren.erase(it);
  RebuildMenus();
  // Later: one of them may be the item whose action is running right now.
  for (auto c = children.rbegin(); c != children.rend(); ++c) (*c)->deleteLater();
}

QMenuBar* MainMenuBar::CreateMenuBarFor(QWidget* window) {
  auto* bar = new QMenuBar(window);
  for (const Menu& m : mMenus) {
    QMenu* qmenu = bar->addMenu(m.caption);
    // RebuildMenus finds the model of this QMenu again by this name.
    qmenu->setObjectName(m.name);
    connect(qmenu, &QMenu::aboutToShow, this, [this, window, qmenu] {
      // Pinning comes first because UpdateMenuItems asks FrontWindow whose handlers to consult.
      PinFrontWindow(window);
      UpdateMenuItems();
      // Items added at run time (the windows' items) get letters the menu leaves free.
      AssignAccessLetters(qmenu->actions());
    });
    // A chosen item runs right after its menu hides; the pin goes after that.
    connect(qmenu, &QMenu::aboutToHide, this, [this] {
      QTimer::singleShot(0, this, [this] {
        // When the user slides from one menu to the next, a popup is still open at this point and
        // the pin stays.
        if (!QApplication::activePopupWidget()) mPinned = nullptr;
      });
    });
  }
  mBars.push_back(bar);
  connect(bar, &QObject::destroyed, this, [this, bar] {
    mBars.erase(std::remove(mBars.begin(), mBars.end(), bar), mBars.end());
  });
  // The menus made above are still empty; this fills them, and it reaches the new bar only because
  // it is already in mBars.
  RebuildMenus();
  return bar;
}

// Replaces the whole content of one QMenu. The shared actions survive clear() because the QMenu
// does not own them.
void MainMenuBar::FillMenu(QMenu* qmenu, const Menu& menu) {
  qmenu->clear();
  // clear() leaves the old submenu objects behind as children of the menu. They are deleted later
  // because one of them may be handling the very click that led to this rebuild.
  for (QMenu* old : qmenu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) old->deleteLater();
  for (QAction* a : menu.items) {
    if (a->property(kSubmenu).toBool()) {
      auto kids = Children(a);
      // A submenu item with no children falls through and is shown as a plain item.
      if (!kids.empty()) {
        QMenu* sub = new QMenu(a->text(), qmenu);
        for (QAction* k : kids) sub->addAction(k);
        AssignAccessLetters(sub->actions());
        QAction* holder = qmenu->addMenu(sub);
        holder->setEnabled(a->isEnabled());
        // The submenu's entry is an action of its own, so it has to follow the enabled state of
        // the shared one. With holder as context, the connection ends when a rebuild discards that
        // entry.
        connect(a, &QAction::changed, holder, [a, holder] { holder->setEnabled(a->isEnabled()); });
        continue;
      }
    }
    qmenu->addAction(a);
  }
}

void MainMenuBar::RebuildMenus() {
  for (QMenuBar* bar : mBars) {
    for (QAction* top : bar->actions()) {
      QMenu* qmenu = top->menu();
      if (!qmenu) continue;
      if (const Menu* m = FindMenu(qmenu->objectName())) FillMenu(qmenu, *m);
    }
  }
}

// An empty handler removes the registration; a second handler for the same window and name
// replaces the first.
void MainMenuBar::AddMenuHandler(QWidget* window, const QString& itemName, Handler handler) {
  if (!handler) {
    if (auto it = mHandlers.find(window); it != mHandlers.end()) it->second.remove(itemName.toCaseFolded());
    return;
  }
  // The cleanup is connected at a window's first registration of either kind, hence the look into
  // both maps. It erases from both, so a new window at the same address cannot inherit old
  // handlers.
  if (window && !mHandlers.count(window) && !mEnableHandlers.count(window)) {
    connect(window, &QObject::destroyed, this, [this, window] {
      mHandlers.erase(window);
      mEnableHandlers.erase(window);
    });
  }
  mHandlers[window].insert(itemName.toCaseFolded(), std::move(handler));
}

void MainMenuBar::SetEnableMenuItemsHandler(QWidget* window, EnableHandler handler) {
  if (!handler) {
    mEnableHandlers.erase(window);
    return;
  }
  if (window && !mHandlers.count(window) && !mEnableHandlers.count(window)) {
    connect(window, &QObject::destroyed, this, [this, window] {
      mHandlers.erase(window);
      mEnableHandlers.erase(window);
    });
  }
  mEnableHandlers[window] = std::move(handler);
}

// Looks at exactly the given window, without falling back to the application's handlers.
bool MainMenuBar::HasMenuHandler(QWidget* window, const QString& itemName) const {
  return FindHandler(window, itemName) != nullptr;
}

const MainMenuBar::Handler* MainMenuBar::FindHandler(QWidget* window, const QString& itemName) const {
  return FindHandlerByKey(window, itemName.toCaseFolded());
}

// The key must already be case-folded. The pointer returned leads into the hash and is good only
// until the registrations change.
const MainMenuBar::Handler* MainMenuBar::FindHandlerByKey(QWidget* window, const QString& key) const {
  auto w = mHandlers.find(window);
  if (w == mHandlers.end()) return nullptr;
  auto h = w->second.constFind(key);
  return h == w->second.cend() ? nullptr : &h.value();
}

void MainMenuBar::PinFrontWindow(QWidget* window) {
  // Any widget may be passed; its top-level window is what gets pinned.
  mPinned = window ? window->window() : nullptr;
  // Held until the command that follows (chosen from the menu, or the shortcut's) has run.
  QTimer::singleShot(0, this, [this, pinned = mPinned] {
    // A newer pin is left alone, and so is one whose menu is still open: that one is released when
    // the menu hides.
    if (mPinned == pinned && !QApplication::activePopupWidget()) mPinned = nullptr;
  });
}

QWidget* MainMenuBar::FrontWindow() const {
  // The separate flag matters once the override window is destroyed: the result is then null, not
  // the active window. A destroyed pin, by contrast, falls through to the active window.
  if (mHasFrontOverride) return mFrontOverride.data();
  if (mPinned) return mPinned.data();
  QWidget* w = QApplication::activeWindow();
  return w ? w->window() : nullptr;
}

void MainMenuBar::SetFrontWindowOverride(QWidget* window) {
  mFrontOverride = window;
  // Passing null ends the override.
  mHasFrontOverride = window != nullptr;
}

void MainMenuBar::UpdateMenuItems() {
  // An enabling handler may itself lead back here, for instance through Choose; the inner call
  // then does nothing.
  if (mUpdating) return;
  mUpdating = true;
  QWidget* front = FrontWindow();
  // The windows' items carry their own actions and enabling.
  for (const OwnItem& own : mOwnItems) own.action->setEnabled(own.autoEnable);
  // The application's handler runs before the front window's, so the window has the last word on
  // an item both of them set.
  if (auto it = mEnableHandlers.find(nullptr); it != mEnableHandlers.end() && it->second) it->second();
  if (front) {
    if (auto it = mEnableHandlers.find(front); it != mEnableHandlers.end() && it->second) it->second();
  }
  // An item that neither the front window nor the application handles would do nothing:
  // show it disabled. Submenus and the quit item carry their own actions.
  for (const OwnItem& own : mOwnItems) {
    // This last step only disables. If an enabling handler turns on EditUndo but neither the front
    // window nor the application has a handler for it, the item ends up disabled again.
    if (own.ownAction || !own.action->isEnabled()) continue;
    if (!FindHandlerByKey(front, own.key) && !FindHandlerByKey(nullptr, own.key)) own.action->setEnabled(false);
  }
  mUpdating = false;
}

void MainMenuBar::Dispatch(QAction* item) {
  const QString name = item->objectName();
  QWidget* front = FrontWindow();
  const Handler* h = FindHandler(front, name);
  // The fallback depends on registration alone: a front window's handler that returns false does
  // not pass the command on, as the result is ignored.
  if (!h) h = FindHandler(nullptr, name);
  if (h && *h) {
    Handler copy = *h;  // the handler may close its window and drop its registration
    copy();
  }
}

bool MainMenuBar::Choose(const QString& itemName) {
  UpdateMenuItems();
  QAction* item = Item(itemName);
  if (!item || !item->isEnabled()) return false;
  QWidget* front = FrontWindow();
  // Submenu items, the quit item and the windows' items can be enabled without a registered
  // handler, so this test is still needed before reporting that one ran.
  if (!FindHandler(front, itemName) && !FindHandler(nullptr, itemName)) return false;
  Dispatch(item);
  return true;
}

// While Ctrl+Z is being matched, EditUndo gives true and EditAutoPlay false; for an opening menu
// both give true. An item skipped on that answer keeps the default UpdateMenuItems has just set.
bool MainMenuBar::NeedsEnabling(const QString& itemName) const {
  if (mShortcutKeys.isEmpty()) return true;
  const QAction* item = Item(itemName);
  if (!item) return false;
  for (const QKeySequence& shortcut : item->shortcuts())
    for (const QKeySequence& keys : mShortcutKeys)
      if (shortcut.matches(keys) == QKeySequence::ExactMatch) return true;
  return false;
}

// Disabled items count as well, since theirs is the state that may be out of date. Children of
// submenus are not searched.
bool MainMenuBar::IsItemShortcut(const QKeySequence& keys) const {
  for (const Menu& m : mMenus)
    for (const QAction* a : m.items)
      for (const QKeySequence& shortcut : a->shortcuts())
        if (shortcut.matches(keys) == QKeySequence::ExactMatch) return true;
  return false;
}

// Installed on the application, so it sees the events of all its objects. Only an F10 that opens a
// menu is consumed; a shortcut key is merely prepared for and passed on.
bool MainMenuBar::eventFilter(QObject* watched, QEvent* event) {
  // F10 opens a window's first menu, as on the Linux desktops.
  if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier) {
      QWidget* window = static_cast<QWidget*>(watched)->window();
      for (QMenuBar* bar : mBars) {
        // A hidden or empty bar is skipped; if the window has no other, F10 goes on to the widget
        // as an ordinary key.
        if (bar->window() != window || !bar->isVisible() || bar->actions().isEmpty()) continue;
        bar->setActiveAction(bar->actions().first());
        return true;
      }
    }
  }
  if (event->type() == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Of the built-in shortcuts only F1 comes without Ctrl. An item given a shortcut with neither
    // would need this test widened, or its state would not be refreshed before the match.
    if ((key->modifiers() & Qt::ControlModifier) || key->key() == Qt::Key_F1) {
      if (watched->isWidgetType()) {
        PinFrontWindow(static_cast<QWidget*>(watched));
      } else if (watched->isWindowType()) {
        // By the window's id: the list of top-level widgets holds every menu as well.
        auto* window = static_cast<QWindow*>(watched);
        // winId() would create the native window if there were none yet, so handle() is checked
        // first.
        QWidget* w = window->handle() ? QWidget::find(window->winId()) : nullptr;
        // If the widget found does not belong to this QWindow, nothing is pinned here and
        // FrontWindow uses an existing pin or the active window.
        if (w && w->windowHandle() == window) PinFrontWindow(w);
      }
      // Only a key that is an item's shortcut needs the enabling now; menus get theirs as
      // they open.
      // The shortcut map also tries a shifted key without its Shift ("Ctrl+?").
      const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
      // The keypad flag is left out so that Ctrl+1 typed on the keypad still equals the shortcut
      // of ViewSmallCards.
      const QKeySequence keys(QKeyCombination(mods, Qt::Key(key->key())));
      // On a layout where '?' needs Shift, the key arrives as Ctrl+Shift+?, which matches no item;
      // without Shift it is Ctrl+?, the help item's shortcut.
      const QKeySequence unshifted(QKeyCombination(mods & ~Qt::ShiftModifier, Qt::Key(key->key())));
      // Synthesised events may all carry time 0: only a real time tells one press from the next.
      const bool samePress = key->timestamp() != 0 && event == mEnabledFor && key->timestamp() == mEnabledForTime;
      // Ctrl pressed on its own (before the key it goes with) is no item's shortcut.
      const bool modifierOnly = key->key() == Qt::Key_Control || key->key() == Qt::Key_Shift ||
                                key->key() == Qt::Key_Alt || key->key() == Qt::Key_Meta ||
                                key->key() == Qt::Key_AltGr;
      // One press can pass through here twice, for the window and then for its focus widget. The
      // address alone cannot tell, as a later event may reuse it, so the time is compared too.
      if (!samePress && !modifierOnly && (IsItemShortcut(keys) || IsItemShortcut(unshifted))) {
        mShortcutKeys = {keys, unshifted};
        UpdateMenuItems();
        // Must be empty again after the run, or NeedsEnabling would go on answering for this key
        // when a menu opens.
        mShortcutKeys.clear();
        // Kept only for comparing addresses; the event is gone after its delivery and must not be
        // read through this pointer.
        mEnabledFor = event;
        mEnabledForTime = key->timestamp();
      }
    }
  }
  return QObject::eventFilter(watched, event);
}
