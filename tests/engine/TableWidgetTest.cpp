/*
 * Drives a table widget with synthesized Qt mouse events and checks the piles, counters and pixels
 * that result. The fixture shows the widget, opens its table and deals one harness game; the mouse
 * tests then push presses, moves and releases through one helper and read the game straight
 * afterwards. One test leaves the widget out and opens a bare table on an image screen.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "engine/TableWidget.h"
#include "tests/engine/HarnessPatience.h"
#include "tests/harness/TableHarness.h"

namespace {

// sendEvent delivers before it returns, so the event can live on the stack and the caller can
// check the game on its next line.
void Send(QWidget& w, QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons) {
  QMouseEvent event(type, QPointF(p), QPointF(w.mapToGlobal(p)), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(&w, &event);
}

// The on-screen view: Qt's mouse events reach the table as the harness sends them, and
// the widget shows exactly the table's buffer.
class TableWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    widget.resize(700, 500);
    widget.show();
    widget.OpenTable();
    ASSERT_EQ(gTable, widget.Table());
    ASSERT_TRUE(widget.Table()->NewGame(QString::fromLatin1(HarnessPatience::kName), 1));
    game = dynamic_cast<HarnessPatience*>(widget.Table()->mCurrentGame.get());
    ASSERT_NE(game, nullptr);
  }
  void Press(QPoint p, Qt::MouseButton b = Qt::LeftButton) { Send(widget, QEvent::MouseButtonPress, p, b, b); }
  void Release(QPoint p, Qt::MouseButton b = Qt::LeftButton) { Send(widget, QEvent::MouseButtonRelease, p, b, {}); }

  // Declared before the widget, so it is built first and destroyed last: the widget's table never
  // outlives it.
  TableHarness h;  // globals, pictures, clock and messages for the widget's table
  TableWidget widget;
  HarnessPatience* game = nullptr;
};

TEST(TableOpenTest, AnOpenedTableShowsItsColour) {
  TableHarness h;
  TableClass table;
  ImageScreen screen;
  table.SetScreen(&screen);
  table.Event_Open(120, 80);
  ASSERT_FALSE(screen.mImage.isNull());
  for (const QPoint p : {QPoint(0, 0), QPoint(119, 79), QPoint(60, 40)})
    EXPECT_EQ(screen.mImage.pixelColor(p), h.Prefs().GetBackgroundColor());
  EXPECT_EQ(table.GetCardWidth(), 0);  // no size before the first game
}

TEST_F(TableWidgetTest, ShowsTheBuffer) {
  const QImage shown = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage& buffer = widget.Table()->GetBuffer()->Image();
  const CardClass* ten = game->tableau[0]->mTopCard;
  for (const QPoint p : {QPoint(ten->mPosX + 20, ten->mPosY + 30), QPoint(690, 490), QPoint(5, 5)})
    EXPECT_EQ(shown.pixel(p) & 0xFFFFFF, buffer.pixel(p) & 0xFFFFFF) << p.x() << "," << p.y();
  widget.resize(600, 400);
  EXPECT_EQ(widget.Table()->GetBuffer()->Width(), 600);
  EXPECT_EQ(widget.Table()->GetBuffer()->Height(), 400);
}

TEST_F(TableWidgetTest, DragsAndDropsWithTheMouse) {
  CardClass* ace = game->tableau[1]->mTopCard;
  const QPoint from = h.PointOnCard(ace);
  // Shifting the grab point by the distance between the two corners puts the card exactly on the
  // pile, wherever on its face it was grabbed.
  const QPoint to = from + QPoint(game->foundation[0]->mPosX - ace->mPosX, game->foundation[0]->mPosY - ace->mPosY);
  Press(from);
  Send(widget, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
  Send(widget, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
  Release(to);
  EXPECT_EQ(game->foundation[0]->mTopCard, ace);
}

TEST_F(TableWidgetTest, SecondPressOfADoubleClickIsAPress) {
  const QPoint ace = h.PointOnPile(game->tableau[1]);
  Press(ace);
  Release(ace);
  // Qt sends the second press as a double click event in place of a press, so the sequence is
  // press, release, double click, release.
  Send(widget, QEvent::MouseButtonDblClick, ace, Qt::LeftButton, Qt::LeftButton);
  Release(ace);
  EXPECT_EQ(game->mDoubleClicks, 1);
  EXPECT_EQ(TableHarness::PileText(game->foundation[0]), QStringLiteral("AC"));
  // A right click is the contextual click: no release handling follows.
  const int ups = game->mMouseUps;
  Press(QPoint(650, 450), Qt::RightButton);
  Release(QPoint(650, 450), Qt::RightButton);
  // The contextual click lands in the same counter, taking it from 1 to 2.
  EXPECT_EQ(game->mDoubleClicks, 2);
  EXPECT_EQ(game->mMouseUps, ups);
}

TEST_F(TableWidgetTest, OnlyTheAcceptedPressIsReleased) {
  const QPoint spot(650, 450);
  Press(spot);
  // The left button is still held, so both are reported down here, and the left one alone once the
  // right is released.
  Send(widget, QEvent::MouseButtonPress, spot, Qt::RightButton, Qt::LeftButton | Qt::RightButton);  // refused
  Send(widget, QEvent::MouseButtonRelease, spot, Qt::RightButton, Qt::LeftButton);
  EXPECT_EQ(game->mMouseUps, 0);
  Release(spot);
  EXPECT_EQ(game->mMouseUps, 1);
  Press(spot, Qt::MiddleButton);  // not a table button
  Release(spot, Qt::MiddleButton);
  EXPECT_EQ(game->mMouseUps, 1);
  EXPECT_EQ(game->mDoubleClicks, 0);
  Press(spot);  // the table still takes presses
  Release(spot);
  EXPECT_EQ(game->mMouseUps, 2);
}

}  // namespace
