/*
 * Checks the menu bar that the whole program shares: the wording and keys of its items, which
 * handler a chosen item reaches, when the enabling runs, and the access letters. Choosing an item
 * goes to the front window's handler or else to the one added without a window, while an enabling
 * handler sets the state of items before a shortcut is matched. Each test works on the same bar,
 * so its handlers, check marks and added items would outlast the test. Tests therefore undo such
 * changes in the fixture's TearDown or in their own last lines.
 */
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QSet>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "app/MainMenuBar.h"
#include "app/RecentGameMenuItem.h"
#include "app/WindowMenuItem.h"

namespace {
MainMenuBar* Bar() { return MainMenuBar::Instance(); }
}

TEST(MenuBarTest, EveryItemWithItsCaptionShortcutAndEnabling) {
  const struct {
    const char* menu;
    const char* item;
    const char* caption;
    const char* keys;  // as Qt writes them
    // Compared with the item's autoEnable property. GameKeepInMyFavorites, false here, is the item
    // whose state the routing tests set from their own enabling handlers.
    bool autoEnabled;
  } cases[] = {
      {"GameMenu", "GameNew", "&New", "Ctrl+N", true},
      {"GameMenu", "GameRestart", "&Restart", "Ctrl+R", true},
      {"GameMenu", "GamePlayGameNumber", "&Play Deal Number\u2026", "", true},
      {"GameMenu", "GameRecent", "Rec&ent", "", true},
      {"GameMenu", "GameKeepInMyFavorites", "&Keep in My Favorites", "Ctrl+D", false},
      {"GameMenu", "GameCloseWindow", "&Close Window", "Ctrl+W", true},
      {"GameMenu", "ApplePreferences", "Pre&ferences\u2026", "Ctrl+,", true},
      {"GameMenu", "FileQuit", "&Quit", "Ctrl+Q", true},
      {"EditMenu", "EditUndo", "&Undo", "Ctrl+Z", false},
      {"EditMenu", "EditAutoPlay", "&Auto Play", "Ctrl+A", false},
      {"ViewMenu", "ViewStatistics", "S&tatistics", "", true},
      {"ViewMenu", "ViewSmallCards", "&Small Cards", "Ctrl+1", true},
      {"ViewMenu", "ViewMediumCards", "&Medium Cards", "Ctrl+2", true},
      {"ViewMenu", "ViewLargeCards", "&Large Cards", "Ctrl+3", true},
      {"OnlineMenu", "OnlineCheckforUpdate", "&Check for Update\u2026", "", true},
      {"OnlineMenu", "OnlineJoinTricklore", "&Get Free Solitaire Strategies\u2026", "", true},
      {"OnlineMenu", "OnlineTellFriends", "&Tell Friends about Decklane\u2026", "", true},
      {"OnlineMenu", "OnlineViewTotalWinnableDeals", "View Total &Winnable Deals\u2026", "", true},
      {"WindowMenu", "WindowMinimize", "&Minimize", "Ctrl+M", false},
      {"WindowMenu", "WindowBringAlltoFront", "&Bring All to Front", "", false},
      {"WindowMenu", "WindowResetAlltoDefaultPositions", "&Reset All to Default Positions", "", true},
      {"WindowMenu", "WindowGameFinder", "&Game Finder", "Ctrl+F", true},
      {"HelpMenu", "HelpDecklaneHelp", "&Decklane Help", "Ctrl+?", true},
      {"HelpMenu", "HelpGameRules", "&Game Rules", "Ctrl+Alt+?", false},
      {"HelpMenu", "HelpQuickStartGuide", "&Quick Start Guide", "", true},
      {"HelpMenu", "HelpContactBrightfen", "&Contact Brightfen Support\u2026", "", true},
      {"HelpMenu", "HelpLicense", "&License", "", true},
      {"HelpMenu", "AppleAboutDecklane", "&About Decklane", "", true},
  };
  for (const auto& c : cases) {
    QAction* a = Bar()->Item(QString::fromLatin1(c.menu), QString::fromLatin1(c.item));
    // An ASSERT, because the checks below dereference the item.
    ASSERT_NE(a, nullptr) << c.item;
    // The captions need fromUtf8 because some end in an ellipsis, which is several bytes in UTF-8;
    // fromLatin1 would make a separate character of each byte. The names and keys are plain ASCII.
    EXPECT_EQ(a->text(), QString::fromUtf8(c.caption)) << c.item;
    // shortcut() gives only the first key of an item, and toString() writes it in Qt's portable
    // form, whatever the language. An item without a key gives an empty string, which matches the
    // "" in the table.
    EXPECT_EQ(a->shortcut().toString(), QString::fromLatin1(c.keys)) << c.item;
    EXPECT_EQ(a->property("autoEnable").toBool(), c.autoEnabled) << c.item;
  }
  // The menus' own titles, and Decklane Help's second key, as the Linux desktops have it.
  QMainWindow window;
  QStringList titles;
  for (QAction* top : Bar()->CreateMenuBarFor(&window)->actions()) titles << top->text();
  EXPECT_EQ(titles, (QStringList{"&Game", "&Edit", "&View", "&Online", "&Window", "&Help"}));
  // value(1) gives an empty key sequence when there is no second key, so a lost F1 fails the
  // comparison instead of reading past the list.
  EXPECT_EQ(Bar()->Item(QStringLiteral("HelpDecklaneHelp"))->shortcuts().value(1), QKeySequence(Qt::Key_F1));
  // Names are found without regard to case; the Edit menu holds only its two commands.
  EXPECT_EQ(Bar()->Item(QStringLiteral("editmenu"), QStringLiteral("EDITUNDO")), Bar()->Item(QStringLiteral("EditUndo")));
  int commands = 0;
  for (QAction* a : Bar()->Items(QStringLiteral("EditMenu"))) commands += a->isSeparator() ? 0 : 1;
  EXPECT_EQ(commands, 2);
  EXPECT_TRUE(Bar()->Item(QStringLiteral("OnlineVisitDecklane"))->text().startsWith(QStringLiteral("&Visit")));
}

class MenuRoutingTest : public ShellTest {
 protected:
  // The handlers capture locals of the test by reference. Left in the shared bar, one added
  // without a window could be called by a later test after those locals are gone, so an empty
  // function takes its place.
  void TearDown() override {
    for (const char* n : {"GameKeepInMyFavorites", "GameNew"}) Bar()->AddMenuHandler(nullptr, QString::fromLatin1(n), {});
    Bar()->SetEnableMenuItemsHandler(nullptr, {});
    ShellTest::TearDown();
  }
};

TEST_F(MenuRoutingTest, FrontWindowHandlerFirstThenTheApplication) {
  QMainWindow window;
  QStringList calls;
  Bar()->AddMenuHandler(&window, QStringLiteral("GameNew"), [&] { calls << "window"; return false; });
  Bar()->AddMenuHandler(nullptr, QStringLiteral("GameNew"), [&] { calls << "app"; return false; });
  Bar()->SetFrontWindowOverride(&window);
  // Both handlers return false and Choose still returns true, so its result tells that a handler
  // was found, not what the handler answered. The window's handler also keeps the application's
  // from running: this first choice adds "window" alone to the calls.
  EXPECT_TRUE(Bar()->Choose(QStringLiteral("GameNew")));
  QMainWindow other;
  // This window has no handler for GameNew, so the second choice falls through to the one added
  // without a window.
  Bar()->SetFrontWindowOverride(&other);
  EXPECT_TRUE(Bar()->Choose(QStringLiteral("GameNew")));
  EXPECT_EQ(calls, (QStringList{"window", "app"}));
  // An item nobody handles is shown disabled and does nothing.
  Bar()->UpdateMenuItems();
  EXPECT_FALSE(Bar()->Item(QStringLiteral("GameRestart"))->isEnabled());
  EXPECT_FALSE(Bar()->Choose(QStringLiteral("GameRestart")));
}

TEST_F(MenuRoutingTest, ShortcutOfADisabledItemDoesNothing) {
  QMainWindow window;
  window.setMenuBar(Bar()->CreateMenuBarFor(&window));
  window.resize(300, 200);
  int added = 0;
  bool allowed = false;
  Bar()->AddMenuHandler(&window, QStringLiteral("GameKeepInMyFavorites"), [&] { ++added; return false; });
  int updates = 0;
  bool needsFavorite = false, needsRecent = false;
  // NeedsEnabling is asked inside the handler because its answer depends on what set off this run:
  // one shortcut needs its own item, an opening menu needs them all.
  Bar()->SetEnableMenuItemsHandler(&window, [&] {
    ++updates;
    needsFavorite = Bar()->NeedsEnabling(QStringLiteral("GameKeepInMyFavorites"));
    needsRecent = Bar()->NeedsEnabling(QStringLiteral("GameRecent"));
    Bar()->Item(QStringLiteral("GameKeepInMyFavorites"))->setEnabled(allowed);
  });
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  // The item was left enabled by an earlier update: the enabling runs again before the
  // shortcut is matched.
  Bar()->Item(QStringLiteral("GameKeepInMyFavorites"))->setEnabled(true);
  // allowed is still false, so the run set off by this press disables the item again and added
  // stays 0. Without that run, the setEnabled(true) above would let the command through.
  QTest::keyClick(&window, Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(added, 0);
  allowed = true;
  QTest::keyClick(&window, Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(added, 1);
  // A key needs its own item's state, not what only the open menu shows.
  EXPECT_TRUE(needsFavorite);
  EXPECT_FALSE(needsRecent);
  // A key that is no item's shortcut leaves the enabling to the menus' opening.
  const int before = updates;
  QTest::keyClick(&window, Qt::Key_J, Qt::ControlModifier);
  EXPECT_EQ(updates, before);
  // The item's key is written Ctrl+?, yet the press carries Shift as well, as on keyboards where
  // the question mark is a shifted key. It must still count as that item's shortcut and run the
  // enabling once.
  QTest::keyClick(&window, Qt::Key_Question, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(updates, before + 1);
  EXPECT_FALSE(needsFavorite);
  // An opening menu needs every item.
  Bar()->UpdateMenuItems();
  EXPECT_TRUE(needsFavorite);
  EXPECT_TRUE(needsRecent);
}

// The window system hands a key event to the window, which passes that same event on to
// its focus widget: the enabling runs once for it, and again for every later press.
TEST_F(MenuRoutingTest, EachPressOfAShortcutIsEnabledOnceAndAfresh) {
  QMainWindow window;
  window.setMenuBar(Bar()->CreateMenuBarFor(&window));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  int updates = 0;
  bool allowed = true;
  Bar()->SetEnableMenuItemsHandler(&window, [&] {
    ++updates;
    Bar()->Item(QStringLiteral("GameKeepInMyFavorites"))->setEnabled(allowed);
  });
  // Sends only the ShortcutOverride step, and to the native window, so that the event takes the
  // route from window to widget. The event lives on the stack, so two presses may share an address
  // and only their times, such as 1000 and 1016, tell them apart. With time 0 the two deliveries
  // can't be matched, and the enabling runs twice.
  auto press = [&](int key, quint64 time) {
    QKeyEvent event(QEvent::ShortcutOverride, key, Qt::ControlModifier);
    event.setTimestamp(time);
    QCoreApplication::sendEvent(window.windowHandle(), &event);
  };
  struct Case {
    const char* what;
    int key;
    quint64 time;
    int updates;
  } cases[] = {
      {"a press, which reaches the window and then its widget", Qt::Key_D, 1000, 1},
      {"the next press, its event at the same place", Qt::Key_D, 1016, 1},
      {"a press without a time, as synthesised", Qt::Key_D, 0, 2},
      {"Ctrl on its own", Qt::Key_Control, 1040, 0},
  };
  for (const Case& c : cases) {
    updates = 0;
    press(c.key, c.time);
    EXPECT_EQ(updates, c.updates) << c.what;
  }
  // The second press sees the state the first one left.
  press(Qt::Key_D, 2000);
  // If the press at 2016 were taken for the one at 2000, the enabling would not run and the item
  // would stay enabled.
  allowed = false;
  press(Qt::Key_D, 2016);
  EXPECT_FALSE(Bar()->Item(QStringLiteral("GameKeepInMyFavorites"))->isEnabled());
  // TearDown empties only the handler set without a window. This one refers to updates and
  // allowed, which are destroyed before the window is.
  Bar()->SetEnableMenuItemsHandler(&window, {});
}

TEST_F(MenuRoutingTest, EveryWindowShowsTheSameItems) {
  QMainWindow a, b;
  QMenuBar* barA = Bar()->CreateMenuBarFor(&a);
  QMenuBar* barB = Bar()->CreateMenuBarFor(&b);
  a.setMenuBar(barA);
  b.setMenuBar(barB);
  QAction* large = Bar()->Item(QStringLiteral("ViewLargeCards"));
  large->setChecked(true);
  auto viewMenu = [](QMenuBar* bar) {
    for (QAction* top : bar->actions())
      if (top->menu() && top->menu()->objectName() == QLatin1String("ViewMenu")) return top->menu();
    // The cast gives both returns the type QMenu*; a bare nullptr would leave the lambda's return
    // type in conflict.
    return static_cast<QMenu*>(nullptr);
  };
  ASSERT_TRUE(viewMenu(barA) && viewMenu(barB));
  // Both menus hold the very same action, not copies, so one check mark shows in each window.
  EXPECT_TRUE(viewMenu(barA)->actions().contains(large));
  EXPECT_TRUE(viewMenu(barB)->actions().contains(large));
  EXPECT_TRUE(large->isChecked());
  large->setChecked(false);
}

// Every menu, with windows' items and recent games added at run time, gives each item its
// own access letter.
TEST_F(MenuRoutingTest, NoAccessLetterTwiceInOneMenu) {
  QMainWindow window;
  QMenuBar* bar = Bar()->CreateMenuBarFor(&window);
  std::vector<std::unique_ptr<WindowMenuItem>> windows;
  // These titles compete for letters: Golf and Gaps share a G with the menu's own Game Finder, and
  // Mini shares its M with Minimize. The ampersand in "Gaps & Co" must not be read as marking an
  // access letter.
  for (const char* title : {"Decklane Help", "Quick Start Guide", "Golf - Deal #12", "Gaps & Co - Deal #3", "Mini"}) {
    windows.push_back(std::make_unique<WindowMenuItem>(&window));
    windows.back()->SetCaption(QString::fromUtf8(title));
    windows.back()->AppendToMenu();
  }
  QAction* recent = Bar()->Item(QStringLiteral("GameRecent"));
  for (const char* game : {"Golf", "Gaps", "Giant", "Klondike"})
    Bar()->AppendChild(recent, new RecentGameMenuItem(QString::fromUtf8(game), recent));
  auto letters = [](const QList<QAction*>& items, const std::string& where) {
    // The set starts empty on each call, so a letter may be used again in another menu or in a
    // submenu.
    QSet<QChar> used;
    for (QAction* a : items) {
      if (a->isSeparator()) continue;
      const QKeySequence letter = QKeySequence::mnemonic(a->text());
      EXPECT_FALSE(letter.isEmpty()) << where << ": " << a->text().toStdString();
      // For "&New" the mnemonic is Alt+N; key() drops the Alt, and N is compared as n.
      const QChar c = QChar(letter[0].key()).toLower();
      EXPECT_FALSE(used.contains(c)) << where << ": " << a->text().toStdString();
      used.insert(c);
    }
  };
  letters(bar->actions(), "menu bar");
  for (QAction* top : bar->actions()) {
    QMenu* menu = top->menu();
    // A menu sends this signal just before it opens. Sending it by hand runs what is done at that
    // moment without putting a popup on the screen.
    emit menu->aboutToShow();
    letters(menu->actions(), menu->objectName().toStdString());
    for (QAction* a : menu->actions())
      if (a->menu()) letters(a->menu()->actions(), a->text().toStdString());
  }
  // The added items sit in the shared bar's menus and would otherwise still be there for later
  // tests.
  Bar()->RemoveAllChildren(recent);
  for (auto& w : windows) w->RemoveFromMenu();
}

TEST_F(MenuRoutingTest, F10AndAltLettersOpenMenusAndF1TheHelp) {
  QMainWindow window;
  QMenuBar* bar = Bar()->CreateMenuBarFor(&window);
  window.setMenuBar(bar);
  window.resize(300, 200);
  int helped = 0;
  Bar()->AddMenuHandler(nullptr, QStringLiteral("HelpDecklaneHelp"), [&] { ++helped; return false; });
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QTest::keyClick(&window, Qt::Key_F1);
  EXPECT_EQ(helped, 1);
  QTest::keyClick(&window, Qt::Key_F10);
  ASSERT_NE(bar->activeAction(), nullptr);
  EXPECT_EQ(bar->activeAction(), bar->actions().first());
  EXPECT_EQ(QApplication::activePopupWidget(), bar->actions().first()->menu());
  // An open popup takes the keyboard, so it has to close before the next key is meant for the
  // window.
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  // Alt and a title's letter open that menu.
  QTest::keyClick(&window, Qt::Key_H, Qt::AltModifier);
  EXPECT_EQ(QApplication::activePopupWidget(), bar->actions().last()->menu());
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  // TearDown does not cover this item, and its handler refers to the local helped.
  Bar()->AddMenuHandler(nullptr, QStringLiteral("HelpDecklaneHelp"), {});
}
