#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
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
  EXPECT_TRUE(guide->centralWidget()->rect().contains(
      QRect(text->mapTo(guide->centralWidget(), QPoint(0, 0)), text->size())));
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

// The window never runs off the screen's work area, at the desktop's usual fonts: where
// the page fits it stands whole, as it always has; where it does not (a small screen at a
// larger font) the text scrolls, by the keyboard and the wheel, down to its last line.
// The test runs again on a 1024 x 600 screen.
TEST(QuickStartWindowTest, TheGuideCanBeReadWholeOnAnyScreen) {
  const QFont saved = QApplication::font();
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  for (int points : {9, 12, 14}) {
    SCOPED_TRACE(points);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), points));
    QuickStartWindow* guide = QuickStartWindow::Instance();
    QCoreApplication::processEvents();
    EXPECT_TRUE(area.contains(guide->frameGeometry())) << guide->frameGeometry().bottom() << " " << area.bottom();
    auto* text = guide->findChild<QLabel*>(QStringLiteral("StaticText2"));
    auto* scroller = guide->findChild<QScrollArea*>();
    ASSERT_TRUE(text && scroller);
    EXPECT_GE(text->height(), text->heightForWidth(text->width()));
    QWidget* view = scroller->viewport();
    auto lastLineShows = [&] { return text->mapTo(view, QPoint(0, text->height())).y() <= view->height(); };
    const QWidget* page = guide->centralWidget();
    if (!scroller->verticalScrollBar()->isVisible()) {
      EXPECT_TRUE(lastLineShows());
      EXPECT_EQ(page->height(), 450 + text->height() - 339);
      EXPECT_EQ(scroller->focusPolicy(), Qt::NoFocus);
    } else {
      EXPECT_FALSE(lastLineShows());
      EXPECT_GE(page->height(), 200);
      // The wheel over the text moves it on; the keyboard, which the text has, takes it to the end.
      QWheelEvent wheel(QPointF(10, 10), view->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QCoreApplication::sendEvent(view, &wheel);
      EXPECT_GT(scroller->verticalScrollBar()->value(), 0);
      ASSERT_EQ(guide->focusWidget(), scroller);
      for (int i = 0; i < 10; ++i) QTest::keyClick(scroller, Qt::Key_PageDown);
      EXPECT_TRUE(lastLineShows());
      // The bar stands beside the text, not over it.
      EXPECT_GE(scroller->verticalScrollBar()->mapTo(scroller, QPoint(0, 0)).x(), text->width());
    }
    // A screen that holds the larger fonts' guide whole must be taller than a netbook's.
    if (points == 14 && area.height() <= 600) {
      EXPECT_TRUE(scroller->verticalScrollBar()->isVisible());
    }
    guide->close();
    Settle();
  }
  QApplication::setFont(saved);
}

}  // namespace
