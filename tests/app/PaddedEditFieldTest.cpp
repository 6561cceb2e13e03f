#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTest>
#include <QTextEdit>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "app/Globals.h"
#include "windows/PaddedEditField.h"

namespace {
// The sidebar as the play window sets it up.
std::unique_ptr<PaddedEditField> Sidebar() {
  auto field = std::make_unique<PaddedEditField>();
  field->resize(260, 490);
  field->SetBackgroundColor(QColor(210, 210, 210));
  field->SetPadding(15, 7, 12, 0);
  field->SetBorderLeftColor(QColor(102, 102, 102));
  field->show();  // a hidden widget gets its resize events when it is shown
  return field;
}

QString Lines(int n) {
  QStringList lines;
  for (int i = 0; i < n; ++i) lines << QStringLiteral("line %1").arg(i);
  return lines.join(QLatin1Char('\n'));
}
}  // namespace

TEST(PaddedEditFieldTest, PaddingPlacesTheTextArea) {
  PaddedEditField field;
  EXPECT_TRUE(field.BorderLeft()->isHidden());
  auto sidebar = Sidebar();
  EXPECT_EQ(sidebar->EditField()->geometry(), QRect(15, 12, 222, 478));
  EXPECT_EQ(sidebar->ScrollBar()->geometry(), QRect(245, 0, 16, 490));
  EXPECT_EQ(sidebar->BorderLeft()->geometry(), QRect(0, 0, 1, 490));
  EXPECT_FALSE(sidebar->BorderLeft()->isHidden());
  EXPECT_EQ(sidebar->mPaddingLeft, 15);
  EXPECT_EQ(sidebar->mPaddingRight, 7);
  EXPECT_EQ(sidebar->mPaddingTop, 12);
  EXPECT_EQ(sidebar->mPaddingBottom, 0);
  // A taller window keeps the distances to every edge.
  sidebar->resize(260, 600);
  EXPECT_EQ(sidebar->EditField()->geometry(), QRect(15, 12, 222, 588));
  EXPECT_EQ(sidebar->ScrollBar()->geometry(), QRect(245, 0, 16, 600));
}

TEST(PaddedEditFieldTest, ScrollRangeCountsDisplayLines) {
  auto sidebar = Sidebar();
  const int lineHeight = sidebar->LineHeight();
  const int visible = 478 / lineHeight;
  const struct {
    int lines, maximum;
  } cases[] = {{0, 0}, {1, 0}, {visible, 0}, {visible + 1, 1}, {visible + 9, 9}};
  for (const auto& c : cases) {
    sidebar->SetStyledText(c.lines ? Lines(c.lines) : QString());
    EXPECT_EQ(sidebar->ScrollBar()->maximum(), c.maximum) << c.lines;
    EXPECT_EQ(sidebar->ScrollBar()->pageStep(), visible);
    EXPECT_EQ(sidebar->ScrollBar()->value(), 0);
  }
  // Long lines wrap at the text area's width: more display lines than text lines.
  sidebar->SetStyledText(QString(40, QLatin1Char('w')).repeated(1) + QStringLiteral(" ") + QString(400, QLatin1Char('x')));
  EXPECT_GT(sidebar->LastLineIndex(), 1);
}

TEST(PaddedEditFieldTest, NewTextShowsFromTheTopAndResizeKeepsThePlace) {
  auto sidebar = Sidebar();
  sidebar->SetStyledText(Lines(200));
  sidebar->ScrollBar()->setValue(5);
  EXPECT_GT(sidebar->EditField()->verticalScrollBar()->value(), 0);
  sidebar->resize(260, 400);
  EXPECT_EQ(sidebar->ScrollBar()->value(), 5);
  sidebar->SetStyledText(Lines(200));
  EXPECT_EQ(sidebar->ScrollBar()->value(), 0);
  EXPECT_EQ(sidebar->EditField()->verticalScrollBar()->value(), 0);
}

TEST(PaddedEditFieldTest, WheelScrollsByLines) {
  auto sidebar = Sidebar();
  sidebar->SetStyledText(Lines(200));
  sidebar->ScrollBar()->setValue(5);
  QWheelEvent toward(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
  QApplication::sendEvent(sidebar.get(), &toward);
  EXPECT_GT(sidebar->ScrollBar()->value(), 5);
  QWheelEvent away(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, 1200), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
  QApplication::sendEvent(sidebar.get(), &away);
  EXPECT_EQ(sidebar->ScrollBar()->value(), 0);
}

// A touchpad or a fine wheel sends parts of a notch: together they scroll as far as the
// notches they add up to.
TEST(PaddedEditFieldTest, SmallWheelStepsAddUpToWholeNotches) {
  auto sidebar = Sidebar();
  sidebar->SetStyledText(Lines(400));
  const int perNotch = QApplication::wheelScrollLines();
  for (int units : {15, 40, 120}) {
    SCOPED_TRACE(units);
    sidebar->ScrollBar()->setValue(0);
    const int events = 6 * 120 / units;
    for (int i = 0; i < events; ++i) {
      QWheelEvent step(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, -units), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
      QApplication::sendEvent(sidebar.get(), &step);
    }
    EXPECT_EQ(sidebar->ScrollBar()->value(), 6 * perNotch);
    // And back the same way.
    for (int i = 0; i < events; ++i) {
      QWheelEvent step(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, units), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
      QApplication::sendEvent(sidebar.get(), &step);
    }
    EXPECT_EQ(sidebar->ScrollBar()->value(), 0);
  }
}

// Scrolled anywhere, down to the last position, the text area's top edge is the top of
// a line: no pixel row of the line above shows.
TEST(PaddedEditFieldTest, AScrolledTextStartsWithAWholeLine) {
  auto sidebar = Sidebar();
  sidebar->SetStyledText(QStringLiteral("<b>Object</b>\n") + Lines(120));
  QTextEdit* edit = sidebar->EditField();
  for (int value = 1; value <= sidebar->ScrollBar()->maximum(); ++value) {
    sidebar->ScrollBar()->setValue(value);
    const int offset = edit->verticalScrollBar()->value();
    // The first line shown is the one the scroll bar names, and it starts at or below
    // the top edge, less than a pixel below.
    const QTextBlock block = edit->document()->findBlockByLineNumber(value);
    ASSERT_TRUE(block.isValid());
    const qreal lineTop = edit->document()->documentLayout()->blockBoundingRect(block).top();
    EXPECT_GE(lineTop, offset - 0.001) << value;
    EXPECT_LT(lineTop, offset + 1.0) << value;
  }
}

TEST(PaddedEditFieldTest, TagsNeverShow) {
  auto sidebar = Sidebar();
  sidebar->SetStyledText(QStringLiteral("<b>Foundations</b> build up."));
  EXPECT_EQ(sidebar->EditField()->toPlainText(), QStringLiteral("Foundations build up."));
  QTextCursor c(sidebar->EditField()->document());
  c.setPosition(1);
  EXPECT_GE(c.charFormat().fontWeight(), QFont::Bold);
  EXPECT_EQ(c.charFormat().font().pixelSize(), Globals::kTextSize);
}
