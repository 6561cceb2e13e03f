#include <gtest/gtest.h>

#include <sstream>

#include "cards/BufferedPictureClass.h"
#include "tests/cards/CardsFixture.h"

namespace {

// Every device pixel of the buffer its own colour, so that a pixel put back from the
// wrong place, or one never saved, shows.
void Pattern(BufferedCanvasClass& canvas) {
  QImage& image = canvas.GetBuffer()->MutableImage();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x & 255, y & 255, (x * 7 + y * 13) & 255));
  canvas.GetBuffer()->Touch();
}

int Differences(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int count = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
  return count;
}

// A save-under covers exactly what it restores: a picture moved over the table (a flying
// card, a dragged run) and taken off again leaves the buffer as it was, at every side
// (each residue mod 8, so mod 4 too), every origin and every ratio, its edges on whole
// device pixels or between them.
TEST(SaveUnderTest, APictureMovedAndTakenOffLeavesTheBufferUnchanged) {
  FakeArt art;
  SetCardArt(&art);
  const qreal ratios[] = {1, 1.25, 1.5, 1.75, 2};
  const QPoint origins[] = {{0, 0}, {1, 2}, {2, 3}, {3, 1}, {5, 7}, {6, 4}};
  // Steps of a move, odd and even, so that each origin meets the others' roundings.
  const QPoint steps[] = {{1, 0}, {0, 1}, {3, 2}, {2, 5}, {-5, 1}, {4, -3}, {1, 1}};
  int failures = 0, cases = 0;
  std::ostringstream failed;
  for (const qreal ratio : ratios) {
    TestTable table(120, 120, 2, ratio);
    gCardTable = &table;
    Pattern(table.canvas);
    const QImage before = table.canvas.GetBuffer()->Image().copy();
    for (int side = 16; side < 24; ++side)
      for (const QPoint origin : origins) {
        ++cases;
        // Wide and tall sides of other residues, so that both directions meet each one.
        const PicturePtr moving = Picture::Create(side, side + 3);
        moving->MutableImage().fill(qRgb(250, 0, 250));
        {
          BufferedPictureClass picture(moving, origin.x(), origin.y());
          QPoint at = origin;
          for (const QPoint step : steps) {
            at += step;
            picture.SetPosition(at.x(), at.y());
            picture.Draw();
          }
          picture.RestoreBuffer();
        }
        // A save-under made once and used at each place, as a drag's.
        const PicturePtr save = Picture::Create(side + 3, side);
        for (QPoint at = origin; at.x() < origin.x() + 8; at += QPoint(1, 1)) {
          const RectClass rect(at.x(), at.y(), side + 3, side);
          table.canvas.CopyBufferToPicture(save.get(), &rect);
          table.canvas.EraseRect(rect);
          table.canvas.DrawPicture(save, at.x(), at.y());
        }
        const int differ = Differences(table.canvas.GetBuffer()->Image(), before);
        if (differ != 0) {
          ++failures;
          failed << " ratio " << ratio << " side " << side << " at " << origin.x() << "," << origin.y() << ": "
                 << differ << " pixels;";
          Pattern(table.canvas);
        }
      }
    gCardTable = nullptr;
  }
  SetCardArt(nullptr);
  EXPECT_EQ(failures, 0) << "of " << cases << " cases:" << failed.str();
}

// The table's buffer made for a canvas fits it, whatever its size and ratio: a paint
// remakes the buffer only when it does not.
TEST(SaveUnderTest, TheTableBufferFitsTheCanvasItWasMadeFor) {
  std::ostringstream failed;
  for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0})
    for (int width = 696; width < 704; ++width) {
      BufferedCanvasClass canvas;
      canvas.SetDevicePixelRatio(ratio);
      canvas.SetCanvasSize(width, width - 203);
      canvas.InitializeBuffer();
      if (!canvas.BufferFits()) failed << " " << width << "x" << width - 203 << " at " << ratio << ";";
    }
  EXPECT_EQ(failed.str(), "");
}

}  // namespace
