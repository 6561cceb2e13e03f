#include <QCoreApplication>
#include <QLabel>
#include <QUrl>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "app/Globals.h"
#include "app/MainMenuBar.h"
#include "windows/AboutDecklaneWindow.h"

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

}  // namespace
