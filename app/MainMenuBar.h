#pragma once
#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// The application's one menu bar. Every item is one QAction named after the item
// (objectName), so its enabled state, check mark and caption are the same in every window;
// each top-level window shows its own QMenuBar built from these actions.
//
// Commands are bound by item name: a chosen item runs the handler that the front window
// registered for that name, else the application's. Before a menu opens and before a
// shortcut is matched the enabling runs: items with automatic enabling are enabled, the
// others disabled, then the application's enabling handler and the front window's run.
class MainMenuBar : public QObject {
  Q_OBJECT
 public:
  using Handler = std::function<bool()>;
  using EnableHandler = std::function<void()>;

  // The shared instance, made with every menu and item on first use.
  static MainMenuBar* Instance();
  // Drops the shared instance (at the very end of the program, and between tests).
  static void DestroyInstance();

  // A new menu bar for a top-level window, showing the shared menus.
  QMenuBar* CreateMenuBarFor(QWidget* window);

  // The item by menu name and item name (names compare without regard to case); null when
  // there is none. The single-name form searches every menu.
  QAction* Item(const QString& menuName, const QString& itemName) const;
  QAction* Item(const QString& itemName) const;
  // The items of a menu, in order, separators and added items included.
  std::vector<QAction*> Items(const QString& menuName) const;
  // Appends an item with its own action (window items) to the end of a menu, or removes it.
  void Append(const QString& menuName, QAction* item);
  void Remove(const QString& menuName, QAction* item);
  // The children of an item that shows a submenu (Game > Recent).
  std::vector<QAction*> Children(QAction* parent) const;
  void AppendChild(QAction* parent, QAction* child);
  // Removes every child, the last one first, and deletes them once control returns.
  void RemoveAllChildren(QAction* parent);

  // Handler registration. A null window means the application object.
  void AddMenuHandler(QWidget* window, const QString& itemName, Handler handler);
  void SetEnableMenuItemsHandler(QWidget* window, EnableHandler handler);
  bool HasMenuHandler(QWidget* window, const QString& itemName) const;

  // Runs the enabling for the current front window.
  void UpdateMenuItems();
  // Whether the enabling running now needs that item's state: always, except while it
  // runs for a key's shortcut that is not the item's (what only an open menu shows, or
  // what another key chooses, is set again when its menu opens or its key is pressed).
  bool NeedsEnabling(const QString& itemName) const;
  // Chooses an item by name as the menus would: enabling first, nothing when disabled.
  // Returns whether a handler ran.
  bool Choose(const QString& itemName);

  // Gives each item without an access letter the first letter of its caption that no
  // other item of the list uses, a word's first letter where one is free.
  static void AssignAccessLetters(const QList<QAction*>& items);
  // "Cmd+N" → Ctrl+N, "Cmd+Option ?" → Ctrl+Alt+?.
  static QKeySequence ShortcutFromText(const QString& text);
  // The window whose handlers serve the menus: the active top-level window. Tests set it.
  QWidget* FrontWindow() const;
  void SetFrontWindowOverride(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Whether the keys are the shortcut of one of the menus' items.
  bool IsItemShortcut(const QKeySequence& keys) const;

 private:
  MainMenuBar();
  ~MainMenuBar() override;

  struct Menu {
    QString name;
    QString caption;
    std::vector<QAction*> items;
  };
  Menu* FindMenu(const QString& name);
  const Menu* FindMenu(const QString& name) const;
  void AddMenu(const QString& name, const QString& caption);
  QAction* AddItem(const QString& menuName, const QString& name, bool autoEnable,
                   const QString& caption, const QString& shortcut);
  void Dispatch(QAction* item);
  void RebuildMenus();
  void FillMenu(QMenu* qmenu, const Menu& menu);
  const Handler* FindHandler(QWidget* window, const QString& itemName) const;
  const Handler* FindHandlerByKey(QWidget* window, const QString& key) const;
  void MarkSubmenu(QAction* item);

  std::vector<Menu> mMenus;
  std::map<QAction*, std::vector<QAction*>> mChildren;
  // The menus' own items (not the windows' items) with what the enabling reads of each,
  // kept as they are made: the enabling runs before every shortcut.
  struct OwnItem {
    QAction* action;
    QString key;  // the name case-folded, as the handlers are keyed
    QString menu;
    bool autoEnable;
    bool ownAction;  // a submenu or the quit item: never disabled for want of a handler
  };
  std::vector<OwnItem> mOwnItems;
  const OwnItem* FindOwnItem(const QString& itemName) const;
  // By window, then by item name case-folded (names compare regardless of case).
  std::map<QWidget*, QHash<QString, Handler>> mHandlers;
  std::map<QWidget*, EnableHandler> mEnableHandlers;
  std::vector<QMenuBar*> mBars;  // each removed when it is destroyed
  // The window whose menu bar or shortcut is in use: it is the front window for that
  // command even where the window system has not made it the active one.
  void PinFrontWindow(QWidget* window);
  QPointer<QWidget> mPinned;
  QPointer<QWidget> mFrontOverride;
  bool mHasFrontOverride = false;
  bool mUpdating = false;
  // The keys whose shortcut the running enabling is for; empty for an opening menu.
  QList<QKeySequence> mShortcutKeys;
  // The key event the last shortcut's enabling ran for: the window passes that same event
  // on to its focus widget, where nothing has changed since.
  const QEvent* mEnabledFor = nullptr;
  quint64 mEnabledForTime = 0;
};
