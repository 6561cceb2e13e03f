/*
 * Checks the About window's link, version text, menu behaviour and layout at several desktop
 * fonts. The window is a single shared instance that Instance creates and Existing merely looks
 * up. Closing it leaves a deferred deletion, so the tests deliver that event by hand before they
 * look again or ask for a new window.
 */
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QUrl>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "app/Globals.h"
#include "app/MainMenuBar.h"
#include "windows/AboutDecklaneWindow.h"
#include "tests/windows/TextsWhole.h"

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
  // QUrl writes the root path out, so the opened address ends in a slash that the stored address
  // lacks.
  for (const QUrl& url : opened) EXPECT_EQ(url.toString(), Globals::WebSiteAddress() + QStringLiteral("/"));
  EXPECT_TRUE(about->findChild<QLabel*>(QStringLiteral("VersionStaticText"))->text().contains(QStringLiteral("2.7.1")));

  // No Window menu entry.
  for (QAction* item : MainMenuBar::Instance()->Items(QStringLiteral("WindowMenu")))
    EXPECT_NE(item->text(), QStringLiteral("About Decklane"));

  // The override makes the menu bar treat this window as the front one, so Close Window reaches it
  // without real activation.
  MainMenuBar::Instance()->SetFrontWindowOverride(about);
  EXPECT_TRUE(MainMenuBar::Instance()->Choose(QStringLiteral("GameCloseWindow")));
  MainMenuBar::Instance()->SetFrontWindowOverride(nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(AboutDecklaneWindow::Existing(), nullptr);
  // The opener holds a reference to the local vector, so it is taken out before the vector goes.
  Globals::SetUrlOpenerForTesting({});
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
      // QRect::center rounds to whole pixels: a canvas 300 wide has its centre at 149, a text 101
      // wide placed at 100 has it at 150.
      EXPECT_LE(std::abs(text.center().x() - canvas->rect().center().x()), 1) << name;
    }
    // The next size needs a newly built window, so this one is closed and its deletion delivered
    // first.
    about->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QApplication::setFont(saved);
}

}  // namespace
