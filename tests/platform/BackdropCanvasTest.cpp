#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <cmath>

#include "platform/BackdropCanvas.h"
#include "platform/Picture.h"

namespace {

// A 1x picture with a double-density drawing of its own, every pixel unlike its neighbours.
PicturePtr Backdrop(int w, int h) {
  QImage dense(w * 2, h * 2, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < dense.height(); ++y)
    for (int x = 0; x < dense.width(); ++x) dense.setPixel(x, y, qRgb((x * 29) & 255, (y * 71) & 255, (x * y * 7) & 255));
  const PicturePtr denseDrawing = Picture::FromImage(dense);
  denseDrawing->SetDevicePixelRatio(2);
  QImage flat(w, h, QImage::Format_ARGB32_Premultiplied);
  flat.fill(Qt::gray);
  const PicturePtr picture = Picture::FromImage(flat);
  picture->SetDenseSource([denseDrawing] { return denseDrawing; });
  return picture;
}

}  // namespace

// The canvas shows its picture as drawn for the screen's density, pixel for pixel, also
// where the canvas begins between two screen pixels (CTest runs this at 1.25 and 1.5 too).
TEST(BackdropCanvasTest, ThePictureShowsPixelForPixelAtTheScreensDensity) {
  const PicturePtr picture = Backdrop(40, 10);
  QWidget window;
  window.resize(60, 30);
  auto* canvas = new BackdropCanvas([picture] { return picture; }, &window);
  canvas->setGeometry(0, 3, 60, 20);
  window.show();
  canvas->update();
  QApplication::processEvents();
  QPaintDevice* device = window.backingStore()->paintDevice();
  ASSERT_EQ(device->devType(), QInternal::Image);
  const QImage shown = static_cast<QImage*>(device)->convertToFormat(QImage::Format_RGB32);
  const qreal r = window.devicePixelRatioF();
  const QImage expected = picture->CompositeFor(r).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(expected.width(), qRound(40 * r));
  // The canvas's top edge falls on one of the two screen rows nearest to it.
  bool found = false;
  for (const int top : {int(std::floor(3 * r)), int(std::ceil(3 * r))}) {
    bool same = true;
    for (int y = 0; y < expected.height() && same; ++y)
      for (int x = 0; x < expected.width() && same; ++x) same = shown.pixel(x, top + y) == expected.pixel(x, y);
    found = found || same;
  }
  EXPECT_TRUE(found) << "at scale " << r;
}
