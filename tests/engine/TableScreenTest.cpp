#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QMouseEvent>
#include <QPixmap>

#include "engine/TableWidget.h"
#include "tests/engine/HarnessPatience.h"
#include "tests/harness/TableHarness.h"

namespace {

// The table on screen at the process's scale factor: CTest runs this also with
// QT_SCALE_FACTOR 1.25, 1.5, 1.75 and 2, where the buffer is at that density.
class TableScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    widget.resize(700, 500);
    widget.show();
    widget.OpenTable();
    ASSERT_TRUE(widget.Table()->NewGame(QString::fromLatin1(HarnessPatience::kName), 1));
    game = dynamic_cast<HarnessPatience*>(widget.Table()->mCurrentGame.get());
    ASSERT_NE(game, nullptr);
    QApplication::processEvents();
  }
  void Send(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(p), QPointF(widget.mapToGlobal(p)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
  }
  // What the window shows: its backing store, once every repaint asked for is done.
  QImage Screen() {
    QApplication::processEvents();
    QPaintDevice* device = widget.backingStore()->paintDevice();
    if (device->devType() != QInternal::Image) return {};
    return static_cast<QImage*>(device)->convertToFormat(QImage::Format_RGB32);
  }
  // The whole widget painted afresh from the same buffer.
  QImage FullRedraw() { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

  TableHarness h;
  TableWidget widget;
  HarnessPatience* game = nullptr;
};

// Pixels that differ, and the first of them.
int Differences(const QImage& a, const QImage& b, QPoint* first) {
  int count = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y) && count++ == 0) *first = QPoint(x, y);
  return count;
}

// A drag repaints only round the dragged card, a frame at a time; no frame may leave a
// trace of where the card was, nor show the table otherwise than a whole repaint does.
TEST_F(TableScreenTest, EveryFrameOfADragEqualsAFullRedraw) {
  const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
  ASSERT_DOUBLE_EQ(widget.devicePixelRatioF(), scale.toDouble());
  const CardClass* card = game->tableau[0]->mTopCard;
  ASSERT_NE(card, nullptr);
  QPoint at = h.PointOnCard(card);
  Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  // Odd and even steps, so that the card's edges fall on whole and on split screen pixels,
  // across the other piles and the table between them.
  const QPoint steps[] = {{7, 0}, {6, 1}, {7, 3}, {6, 0}, {9, -2}, {6, 0}, {7, 5}, {6, 0},
                          {13, 0}, {6, -1}, {7, 0}, {6, 2}, {25, 0}, {6, 0}, {7, -3}, {6, 0}};
  int frame = 0;
  for (const QPoint step : steps) {
    at += step;
    Send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
    ++frame;
    const QImage shown = Screen();
    const QImage full = FullRedraw();
    ASSERT_FALSE(shown.isNull());
    ASSERT_EQ(shown.size(), full.size());
    QPoint first;
    EXPECT_EQ(Differences(shown, full, &first), 0)
        << "at scale " << scale.toStdString() << ", frame " << frame << ": first at " << first.x() << ","
        << first.y();
  }
  Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, {});
  QPoint first;
  EXPECT_EQ(Differences(Screen(), FullRedraw(), &first), 0) << "after the drop, first at " << first.x() << ","
                                                             << first.y();
  // The card flew back: neither the drag nor the flight left anything in the buffer that
  // drawing the whole table afresh does not draw.
  const QImage kept = widget.Table()->GetBuffer()->Image().convertToFormat(QImage::Format_RGB32);
  widget.Table()->Draw(false);
  const QImage fresh = widget.Table()->GetBuffer()->Image().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(kept.size(), fresh.size());
  EXPECT_EQ(Differences(kept, fresh, &first), 0) << "the buffer after the flight, first at " << first.x() << ","
                                                 << first.y();
}

// The window shows the table's buffer pixel for pixel, at every density: no filter and no
// shift. Its copy onto the screen takes every pixel of the buffer as opaque, which the
// table keeps so by only ever drawing over or filling it.
TEST_F(TableScreenTest, TheWindowShowsTheBufferPixelForPixel) {
  widget.update();
  const QImage shown = Screen();
  const QImage& buffer = widget.Table()->GetBuffer()->Image();
  ASSERT_FALSE(shown.isNull());
  ASSERT_GE(shown.width(), buffer.width());
  ASSERT_GE(shown.height(), buffer.height());
  int translucent = 0, differ = 0;
  QPoint first;
  for (int y = 0; y < buffer.height(); ++y)
    for (int x = 0; x < buffer.width(); ++x) {
      const QRgb b = buffer.pixel(x, y);
      if (qAlpha(b) != 255) ++translucent;
      if (shown.pixel(x, y) != (b | 0xff000000u) && differ++ == 0) first = QPoint(x, y);
    }
  EXPECT_EQ(translucent, 0);
  EXPECT_EQ(differ, 0) << "first at " << first.x() << "," << first.y();
}

}  // namespace
