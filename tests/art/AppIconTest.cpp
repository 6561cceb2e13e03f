#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>

#include "art/Artwork.h"

namespace {

// Every size the build wrote: a square PNG of its size whose fan fills the square but
// leaves the corners clear, with solid ink (no faint shrunk picture) even at 16 px. The
// cards cover as much of the square as the desktop's other icons do (two thirds or so,
// weighted by opacity), so that ours looks no smaller in a taskbar or launcher.
TEST(AppIcon, EverySizeWrittenFillsItsSquareWithClearCorners) {
  ASSERT_EQ(art::AppIconSizes().front(), 16);
  for (int px : art::AppIconSizes()) {
    SCOPED_TRACE(px);
    const QImage icon(QStringLiteral(DECKLANE_RESOURCES_DIR "/") + art::AppIconFileName(px));
    ASSERT_EQ(icon.size(), QSize(px, px));
    ASSERT_TRUE(icon.hasAlphaChannel());
    for (QPoint corner : {QPoint(0, 0), QPoint(px - 1, 0), QPoint(0, px - 1), QPoint(px - 1, px - 1)})
      EXPECT_EQ(qAlpha(icon.pixel(corner)), 0);
    QRect ink;
    int solid = 0;
    double cover = 0;
    for (int y = 0; y < px; ++y)
      for (int x = 0; x < px; ++x) {
        const int alpha = qAlpha(icon.pixel(x, y));
        if (alpha > 0) ink |= QRect(x, y, 1, 1);
        if (alpha == 255) ++solid;
        cover += alpha / 255.0;
      }
    EXPECT_GE(cover / (px * px), 0.6);
    EXPECT_GE(std::max(ink.width(), ink.height()), px * 7 / 8);
    EXPECT_GE(std::min(ink.width(), ink.height()), px / 2);
    EXPECT_GE(solid, px * px / 4);
  }
}

}  // namespace
