#include <QList>
#include <QMargins>
#include <QRect>
#include <gtest/gtest.h>

#include "windows/WindowFrame.h"

namespace {

// A stored frame against the screens there are now: a window that runs off its screen
// comes back whole and keeps its size; only one larger than the screen is made smaller.
TEST(WindowFrameTest, StoredFramesComeBackWholeOnTheScreensThereAre) {
  const QRect small(0, 0, 1280, 720), large(0, 0, 1440, 900), beside(1280, 0, 1440, 900);
  const QMargins outside(2, 24, 2, 72);  // title bar and borders; menu bar and toolbar below the top
  const QSize minimum(64, 64), fallback(780, 520);
  const struct {
    QList<QRect> screens;
    QRect stored, used;
  } cases[] = {
      {{small}, QRect(100, 100, 780, 520), QRect(100, 100, 780, 520)},     // fits: stays
      {{large}, QRect(330, 190, 780, 604), QRect(330, 190, 780, 604)},
      {{small}, QRect(330, 190, 780, 604), QRect(330, 44, 780, 604)},      // from the larger screen: up
      {{small}, QRect(900, 100, 780, 520), QRect(498, 100, 780, 520)},     // off the right edge: left
      {{small}, QRect(-100, 100, 780, 520), QRect(2, 100, 780, 520)},      // off the left edge
      {{small}, QRect(0, 30, 1400, 900), QRect(2, 24, 1276, 624)},        // larger than the screen: shrunk
      {{small}, QRect(100, 100, 30, 20), QRect(100, 100, 780, 520)},       // below the minimum size
      {{small}, QRect(5000, 5000, 780, 520), QRect(250, 100, 780, 520)},   // on no screen: centred
      {{small, beside}, QRect(1400, 300, 780, 604), QRect(1400, 224, 780, 604)},  // whole on its own screen
      {{small, beside}, QRect(1200, 100, 780, 520), QRect(1282, 100, 780, 520)},  // mostly on the second
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReachableFrame(c.stored, c.screens, c.screens.first(), minimum, fallback, outside), c.used)
        << c.stored.x() << "," << c.stored.y() << " " << c.stored.width() << "x" << c.stored.height();
  // The finder's content frame (its menu bar above it) by its border, within a work area
  // that leaves out a taskbar: its right and bottom borders stay on the screen too.
  const QRect work(0, 0, 1280, 695);
  const QMargins finder(5, 24, 5, 5 + 19);
  const struct {
    QRect stored, used;
  } finderCases[] = {
      {QRect(700, 400, 600, 400), QRect(675, 271, 600, 400)},  // from a larger screen
      {QRect(-50, 10, 600, 400), QRect(5, 24, 600, 400)},
      {QRect(0, 0, 1400, 800), QRect(5, 24, 1270, 647)},      // larger than the work area
  };
  for (const auto& c : finderCases)
    EXPECT_EQ(ReachableFrame(c.stored, {work}, work, QSize(555, 350), QSize(600, 400), finder), c.used)
        << c.stored.x() << "," << c.stored.y();
  // A minimum larger than the screen wins over the screen.
  EXPECT_EQ(ReachableFrame(QRect(0, 0, 600, 400), {QRect(0, 0, 500, 300)}, QRect(0, 0, 500, 300), QSize(555, 350),
                           fallback, {}),
            QRect(0, 0, 555, 350));
}

}  // namespace
