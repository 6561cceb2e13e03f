#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QToolButton>
#include <QUrl>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "app/Globals.h"
#include "app/MainMenuBar.h"
#include "windows/AboutDecklaneWindow.h"
#include "windows/PrefsWindow.h"

namespace {

TEST(AboutDecklaneWindowTest, HostLabelOpensTheHomePageOnEveryPress) {
  std::vector<QUrl> opened;
  Globals::SetUrlOpenerForTesting([&opened](const QUrl& url) { opened.push_back(url); });
  AboutDecklaneWindow* about = AboutDecklaneWindow::Instance();
  EXPECT_EQ(AboutDecklaneWindow::Instance(), about);
  EXPECT_EQ(about->centralWidget()->size(), QSize(300, 450));

  auto* link = about->findChild<QLabel*>(QStringLiteral("URLStaticText"));
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->text(), Globals::WebSiteDomain());
  EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
  // Both blank ends and the middle; the page opens on the press itself.
  for (QPoint at : {QPoint(1, 8), QPoint(150, 8), QPoint(298, 14)}) QTest::mousePress(link, Qt::LeftButton, {}, at);
  ASSERT_EQ(opened.size(), 3u);
  for (const QUrl& url : opened) EXPECT_EQ(url.toString(), Globals::WebSiteAddress() + QStringLiteral("/"));
  EXPECT_TRUE(about->findChild<QLabel*>(QStringLiteral("VersionStaticText"))->text().contains(QStringLiteral("2.7.1")));

  // No Window menu entry.
  for (QAction* item : MainMenuBar::Instance()->Items(QStringLiteral("WindowMenu")))
    EXPECT_NE(item->text(), QStringLiteral("About Decklane"));

  MainMenuBar::Instance()->SetFrontWindowOverride(about);
  EXPECT_TRUE(MainMenuBar::Instance()->Choose(QStringLiteral("GameCloseWindow")));
  MainMenuBar::Instance()->SetFrontWindowOverride(nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(AboutDecklaneWindow::Existing(), nullptr);
  Globals::SetUrlOpenerForTesting({});
}

void ExpectWholeMenuBar(QMainWindow* window) {
  QMenuBar* bar = window->menuBar();
  auto* overflow = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
  EXPECT_TRUE(!overflow || !overflow->isVisible());
  for (QAction* menu : bar->actions())
    EXPECT_TRUE(bar->rect().contains(bar->actionGeometry(menu))) << menu->text().toStdString();
}

// At a larger desktop font the window widens to show every menu title, none folded
// behind the menu bar's overflow button, and the picture with its texts stays centred.
TEST(AboutDecklaneWindowTest, GrowsToShowItsWholeMenuBar) {
  const QFont saved = QApplication::font();
  for (int points : {9, 12, 14}) {
    SCOPED_TRACE(std::to_string(points) + " pt");
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), points));
    AboutDecklaneWindow* about = AboutDecklaneWindow::Instance();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(about));
    ExpectWholeMenuBar(about);
    QWidget* canvas = about->centralWidget();
    EXPECT_EQ(canvas->height(), 450);
    if (points == 9) {
      EXPECT_EQ(canvas->width(), 300);
    }
    for (const char* name : {"VersionStaticText", "URLStaticText"}) {
      const QRect text = about->findChild<QLabel*>(QLatin1String(name))->geometry();
      EXPECT_LE(std::abs(text.center().x() - canvas->rect().center().x()), 1) << name;
    }
    about->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QApplication::setFont(saved);
}

// Preferences, fitted to its texts, also widens for its menu bar, its groups with it.
TEST(AboutDecklaneWindowTest, PreferencesShowsItsWholeMenuBar) {
  const QFont saved = QApplication::font();
  for (int points : {9, 12, 14}) {
    SCOPED_TRACE(std::to_string(points) + " pt");
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), points));
    Globals::ShowPrefsWindow();
    ASSERT_TRUE(gPrefsWindow && QTest::qWaitForWindowExposed(gPrefsWindow));
    ExpectWholeMenuBar(gPrefsWindow);
    for (auto* box : gPrefsWindow->centralWidget()->findChildren<QGroupBox*>())
      EXPECT_EQ(box->geometry().right() + 1, gPrefsWindow->centralWidget()->width() - 20);
    gPrefsWindow->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QApplication::setFont(saved);
}

}  // namespace
