#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <cstring>
#include <map>
#include <tuple>

#include "art/Artwork.h"
#include "engine/TableWidget.h"
#include "tests/engine/HarnessPatience.h"
#include "tests/harness/TableHarness.h"

namespace {

// Plain card pictures at the artwork's own sizes (57x77 at medium: at 1.25 both sides of
// a medium card fall between device pixels in every way a side can), each card its own
// colour, so that a pixel left behind shows.
class ArtworkSizedArt : public CardArt {
 public:
  PicturePtr CardFace(int rank, int suit, int size) override {
    return Make({0, rank * 4 + suit, size}, size, QColor(250, 250, 240), QColor(rank * 18, suit * 60, 255 - rank * 18));
  }
  PicturePtr CardBack(int back, int size) override { return Make({1, back, size}, size, QColor(160, 20 + back * 40, 30)); }
  PicturePtr Placeholder(int kind, int size) override { return Make({2, kind, size}, size, Qt::black); }
  PicturePtr StackFullMarker(int size) override { return Make({3, 0, size}, size, QColor(240, 200, 0)); }

 private:
  PicturePtr Make(std::tuple<int, int, int> key, int size, QColor color, QColor mark = QColor()) {
    if (size < 1 || size > 3) return nullptr;
    PicturePtr& p = mCache[key];
    if (p) return p;
    // The marker is a card's size too, as the artwork's.
    const art::CardGeometry& g = art::Geometry(size);
    const int w = g.width, h = g.height;
    p = Picture::Create(w, h);
    QImage& image = p->MutableImage();
    image.fill(color);
    QPainter painter(&image);
    // A frame on the very edge: a column or row of the card shown twice, or one missed,
    // differs from the full redraw.
    painter.setPen(QColor(20, 20, 20));
    painter.drawRect(0, 0, w - 1, h - 1);
    if (mark.isValid()) painter.fillRect(2, 2, w / 3, h / 4, mark);
    painter.end();
    p->Touch();
    return p;
  }
  std::map<std::tuple<int, int, int>, PicturePtr> mCache;
};

// Pixels that differ, and the first of them.
int Differences(const QImage& a, const QImage& b, QPoint* first) {
  if (a.size() != b.size()) return -1;
  int count = 0;
  for (int y = 0; y < a.height(); ++y) {
    const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    if (std::memcmp(la, lb, size_t(a.width()) * 4) == 0) continue;
    for (int x = 0; x < a.width(); ++x)
      if (la[x] != lb[x] && count++ == 0) *first = QPoint(x, y);
  }
  return count;
}

// The table on screen at the process's scale factor, with the cards of each size: CTest
// runs this also with QT_SCALE_FACTOR 1.25, 1.5, 1.75 and 2, where the buffer is at that
// density.
class TableScreenTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    SetCardArt(&art);
    widget.resize(700, 500);
    widget.show();
    widget.OpenTable();
  }
  void TearDown() override {
    h.OnYield(nullptr);
    SetCardArt(nullptr);
  }
  void Deal(const char* name, int number) {
    ASSERT_TRUE(widget.Table()->NewGame(QString::fromLatin1(name), number));
    widget.Table()->ChangeCardSize(GetParam());
    game = dynamic_cast<HarnessPatience*>(widget.Table()->mCurrentGame.get());
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(widget.Table()->GetCardWidth(), art::Geometry(GetParam()).width);
    QApplication::processEvents();
  }
  void Send(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(p), QPointF(widget.mapToGlobal(p)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
  }
  void Click(QPoint p) {
    Send(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, p, Qt::LeftButton, {});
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
  // Compares the screen with a full redraw; a failure names what was going on.
  void ExpectScreenIsFullRedraw(const std::string& what) {
    const QImage shown = Screen();
    ASSERT_FALSE(shown.isNull());
    QPoint first;
    const int differ = Differences(shown, FullRedraw(), &first);
    if (differ != 0) ++failedFrames;
    EXPECT_EQ(differ, 0) << what << " at scale " << widget.devicePixelRatioF() << ", card size " << GetParam()
                         << ", frame " << frames << ": first at " << first.x() << "," << first.y();
  }
  // Every animation frame (each time a move yields) is compared as it reaches the screen.
  void CompareEveryFrame(const std::string& what) {
    h.OnYield([this, what] {
      ++frames;
      ExpectScreenIsFullRedraw(what);
    });
  }
  // Neither moves nor flights left anything in the buffer that drawing the whole table
  // afresh does not draw. During a drag the afresh drawing is the table's own repaint,
  // which draws the run again over the piles.
  void ExpectBufferIsFullRedraw(const std::string& what, bool dragging = false) {
    h.OnYield(nullptr);
    const QImage kept = widget.Table()->GetBuffer()->Image().convertToFormat(QImage::Format_RGB32);
    if (dragging)
      widget.Table()->Event_Paint();
    else
      widget.Table()->Draw(false);
    const QImage fresh = widget.Table()->GetBuffer()->Image().convertToFormat(QImage::Format_RGB32);
    QPoint first;
    EXPECT_EQ(Differences(kept, fresh, &first), 0)
        << "the buffer after " << what << ", card size " << GetParam() << ", first at " << first.x() << ","
        << first.y();
  }

  TableHarness h;
  ArtworkSizedArt art;
  TableWidget widget;
  HarnessPatience* game = nullptr;
  int frames = 0;
  int failedFrames = 0;
};

// A drag repaints only round the dragged card, a frame at a time; no frame may leave a
// trace of where the card was, nor show the table otherwise than a whole repaint does. The
// refused drop flies the card back, a frame at a time too.
TEST_P(TableScreenTest, EveryFrameOfADragAndAFlightBackEqualsAFullRedraw) {
  const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
  ASSERT_DOUBLE_EQ(widget.devicePixelRatioF(), scale.toDouble());
  Deal(HarnessPatience::kName, 1);
  const CardClass* card = game->tableau[0]->mTopCard;
  ASSERT_NE(card, nullptr);
  QPoint at = h.PointOnCard(card);
  Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  // Odd and even steps, so that the card's edges fall on whole and on split screen pixels,
  // across the other piles and the table between them.
  const QPoint steps[] = {{7, 0}, {6, 1}, {7, 3}, {6, 0}, {9, -2}, {6, 0}, {7, 5}, {6, 0},
                          {13, 0}, {6, -1}, {7, 0}, {6, 2}, {25, 0}, {6, 0}, {7, -3}, {6, 0},
                          {1, 1}, {1, 1}, {1, 1}, {1, 1}, {-3, -5}, {0, 9}, {5, 0}, {3, 3}};
  for (const QPoint step : steps) {
    at += step;
    Send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
    ++frames;
    ExpectScreenIsFullRedraw("the drag");
    // The buffer too, every third step: the repaint saves under the run afresh, so the
    // steps between show what moves from one save-under to the next leave behind.
    if (frames % 3 == 0) ExpectBufferIsFullRedraw("steps of the drag", true);
  }
  CompareEveryFrame("the flight back");
  Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, {});
  ExpectScreenIsFullRedraw("after the drop");
  ExpectBufferIsFullRedraw("the flight back");
  EXPECT_EQ(failedFrames, 0) << "of " << frames << " frames";
}

// A double click's flight to a foundation and Auto Play's flights, every frame.
TEST_P(TableScreenTest, EveryFrameOfADoubleClickAndAutoPlayEqualsAFullRedraw) {
  Deal(HarnessPatience::kSortedName, 1);
  const CardClass* ace = game->tableau[0]->mTopCard;
  ASSERT_NE(ace, nullptr);
  ASSERT_EQ(ace->mRank, 1);
  const QPoint at = h.PointOnCard(ace);
  CompareEveryFrame("the double click's flight");
  Click(at);
  Click(at);
  ASSERT_EQ(game->mDoubleClicks, 1);
  ASSERT_EQ(game->foundation[0]->GetNumCards(kAllFaces) + game->foundation[1]->GetNumCards(kAllFaces) +
                game->foundation[2]->GetNumCards(kAllFaces) + game->foundation[3]->GetNumCards(kAllFaces),
            1);
  ExpectScreenIsFullRedraw("after the double click");
  ExpectBufferIsFullRedraw("the double click");
  // Auto Play: the next few cards of every suit, each a flight.
  CompareEveryFrame("Auto Play");
  game->AutoPlay();
  ExpectScreenIsFullRedraw("after Auto Play");
  ExpectBufferIsFullRedraw("Auto Play");
  EXPECT_EQ(failedFrames, 0) << "of " << frames << " frames";
}

// The window shows the table's buffer pixel for pixel, at every density: no filter and no
// shift. Its copy onto the screen takes every pixel of the buffer as opaque, which the
// table keeps so by only ever drawing over or filling it.
TEST_P(TableScreenTest, TheWindowShowsTheBufferPixelForPixel) {
  Deal(HarnessPatience::kName, 1);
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

INSTANTIATE_TEST_SUITE_P(CardSizes, TableScreenTest, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param == 1 ? "Small" : info.param == 2 ? "Medium" : "Large");
                         });

}  // namespace
