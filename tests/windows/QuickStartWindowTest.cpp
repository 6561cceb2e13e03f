#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include "app/Globals.h"
#include "app/MainMenuBar.h"
#include "windows/QuickStartWindow.h"

namespace {

int GuideEntries() {
  int n = 0;
  for (QAction* item : MainMenuBar::Instance()->Items(QStringLiteral("WindowMenu")))
    if (item->text() == QStringLiteral("Quick Start Guide")) ++n;
  return n;
}

void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

TEST(QuickStartWindowTest, OneGuideWithOneWindowMenuEntry) {
  QuickStartWindow* guide = QuickStartWindow::Instance();
  ASSERT_NE(guide, nullptr);
  EXPECT_TRUE(guide->isVisible());
  EXPECT_EQ(QuickStartWindow::Instance(), guide);
  Globals::ShowQuickStartWindow();
  EXPECT_EQ(QuickStartWindow::Existing(), guide);
  EXPECT_EQ(GuideEntries(), 1);
  EXPECT_EQ(guide->centralWidget()->size(), QSize(640, 450));
  EXPECT_EQ(guide->minimumSize(), guide->maximumSize());  // not resizable

  // Game > Close Window closes it and takes the entry away.
  MainMenuBar::Instance()->SetFrontWindowOverride(guide);
  EXPECT_TRUE(MainMenuBar::Instance()->Choose(QStringLiteral("GameCloseWindow")));
  MainMenuBar::Instance()->SetFrontWindowOverride(nullptr);
  Settle();
  EXPECT_EQ(QuickStartWindow::Existing(), nullptr);
  EXPECT_EQ(GuideEntries(), 0);

  // A new guide appends a new entry.
  guide = QuickStartWindow::Instance();
  EXPECT_EQ(GuideEntries(), 1);
  guide->close();
  Settle();
  EXPECT_EQ(GuideEntries(), 0);
}

TEST(QuickStartWindowTest, GuideTextStandsAsWritten) {
  const QString text = QuickStartWindow::GuideText();
  const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
  ASSERT_EQ(paragraphs.size(), 6);
  for (const QString& p : paragraphs) EXPECT_TRUE(p.startsWith(QString(QChar(0x2022)) + QLatin1Char(' ')));
  EXPECT_EQ(paragraphs[0], QStringLiteral("\u2022 Use the Decklane Game Finder to start the solitaire game most "
                                          "people know: Klondike."));
  EXPECT_TRUE(paragraphs[5].endsWith(QStringLiteral("Have fun!")));
  EXPECT_FALSE(text.endsWith(QLatin1Char('\n')));
  EXPECT_FALSE(text.contains(QChar(0x2019)));

  QuickStartWindow* guide = QuickStartWindow::Instance();
  EXPECT_EQ(guide->findChild<QLabel*>(QStringLiteral("StaticText2"))->text(), text);
  EXPECT_EQ(guide->findChild<QLabel*>(QStringLiteral("StaticText1"))->text(), QStringLiteral("Quick Start Guide"));
  guide->close();
  Settle();
}

TEST(QuickStartWindowTest, TheGuideShowsWholeAtALargerDesktopFont) {
  const QFont saved = QApplication::font();
  QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
  QuickStartWindow* guide = QuickStartWindow::Instance();
  auto* text = guide->findChild<QLabel*>(QStringLiteral("StaticText2"));
  ASSERT_NE(text, nullptr);
  EXPECT_GE(text->height(), text->heightForWidth(text->width()));
  EXPECT_TRUE(guide->centralWidget()->rect().contains(text->geometry()));
  // The picture's panel grows with the window, its last row continuing to the bottom.
  auto* backdrop = guide->findChild<QWidget*>(QStringLiteral("Canvas1"));
  ASSERT_NE(backdrop, nullptr);
  EXPECT_GT(backdrop->height(), 450);
  EXPECT_EQ(backdrop->height(), guide->centralWidget()->height());
  const QImage shot = backdrop->grab().toImage();
  EXPECT_EQ(shot.pixelColor(150, shot.height() - 1), shot.pixelColor(150, 449));
  guide->close();
  Settle();
  QApplication::setFont(saved);
}

}  // namespace
