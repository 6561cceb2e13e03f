/*
 * Checks the colour well on its own: how it paints its swatch, and when it raises Action and
 * Change. A picker function set by the fixture stands in for the colour dialog; it records the
 * colour it was opened with and returns whatever the test put in answer, where an empty value
 * means the pick was cancelled.
 */
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "windows/ColorWell.h"

namespace {

class PrefsColorWellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    well.resize(50, 30);
    ColorWell::SetPicker([this](const QColor& start, QWidget*) {
      pickerStarts.push_back(start);
      return answer;
    });
  }
  // The picker is shared by all wells and holds this, so it must not outlive the fixture.
  void TearDown() override { ColorWell::SetPicker({}); }

  ColorWell well;
  std::optional<QColor> answer;
  std::vector<QColor> pickerStarts;
};

TEST_F(PrefsColorWellTest, SwatchHasDimmedEdgesAroundTheColour) {
  struct Case {
    QColor color;
    QRgb outer, inner, middle;
  };
  // The outermost ring has 80% of the colour and the next one 90%: 200 becomes 160 and 180, and
  // 255 becomes 204 and 229.5, listed as 230.
  const Case cases[] = {
      {QColor(0, 0, 0), qRgb(0, 0, 0), qRgb(0, 0, 0), qRgb(0, 0, 0)},
      {QColor(255, 255, 255), qRgb(204, 204, 204), qRgb(230, 230, 230), qRgb(255, 255, 255)},
      {QColor(200, 100, 50), qRgb(160, 80, 40), qRgb(180, 90, 45), qRgb(200, 100, 50)},
  };
  for (const Case& c : cases) {
    well.SetColor(c.color);
    const QImage& swatch = well.Swatch();
    ASSERT_EQ(swatch.size(), QSize(40, 20));
    // One step of leeway per channel covers the rounding of the dimmed rings; the middle has to
    // match exactly.
    auto near = [](QRgb a, QRgb b) {
      return qAbs(qRed(a) - qRed(b)) <= 1 && qAbs(qGreen(a) - qGreen(b)) <= 1 && qAbs(qBlue(a) - qBlue(b)) <= 1;
    };
    EXPECT_TRUE(near(swatch.pixel(0, 0), c.outer)) << c.color.name().toStdString();
    EXPECT_TRUE(near(swatch.pixel(39, 19), c.outer));
    EXPECT_TRUE(near(swatch.pixel(1, 1), c.inner)) << c.color.name().toStdString();
    EXPECT_TRUE(near(swatch.pixel(38, 10), c.inner));
    EXPECT_EQ(swatch.pixel(2, 2), c.middle);
    EXPECT_EQ(swatch.pixel(37, 17), c.middle);
    EXPECT_EQ(well.GetColor(), c.color);
  }
}

TEST_F(PrefsColorWellTest, OnlyAConfirmedPickRaisesChange) {
  QSignalSpy actions(&well, &ColorWell::Action);
  QSignalSpy changes(&well, &ColorWell::Change);
  EXPECT_EQ(well.GetColor(), QColor(Qt::black));

  answer = std::nullopt;  // cancelled
  well.click();
  EXPECT_EQ(actions.count(), 1);
  EXPECT_EQ(changes.count(), 0);
  EXPECT_EQ(well.GetColor(), QColor(Qt::black));

  answer = QColor(10, 20, 30);
  well.click();
  ASSERT_EQ(changes.count(), 1);
  EXPECT_EQ(changes.at(0).at(0).value<QColor>(), QColor(10, 20, 30));
  EXPECT_EQ(well.GetColor(), QColor(10, 20, 30));
  EXPECT_EQ(well.Swatch().pixel(5, 5), qRgb(10, 20, 30));

  // The same colour again still counts as a pick.
  well.click();
  // Of the three clicks two brought back a colour, hence two changes but three actions.
  EXPECT_EQ(changes.count(), 2);
  EXPECT_EQ(actions.count(), 3);
  ASSERT_EQ(pickerStarts.size(), 3u);
  EXPECT_EQ(pickerStarts[2], QColor(10, 20, 30));  // the picker opens on the well's colour
}

TEST_F(PrefsColorWellTest, SetColorRaisesNothing) {
  QSignalSpy changes(&well, &ColorWell::Change);
  // Setting the colour from code must not look like a choice by the user.
  well.SetColor(QColor(1, 2, 3));
  EXPECT_EQ(changes.count(), 0);
  EXPECT_TRUE(pickerStarts.empty());
}

}  // namespace
