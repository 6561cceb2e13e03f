#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "windows/StatusTextLabel.h"

namespace {

const QString kBlanks(8, QLatin1Char(' '));
const QString kLead = QStringLiteral("Moves: 1040") + kBlanks + QStringLiteral("Score: -1040") + kBlanks +
                      QStringLiteral("Time: 10:00:00") + kBlanks + QStringLiteral("Stock: 104") + kBlanks;
const QString kShortHelp = QStringLiteral("Foundation: Builds upward in suit.");
const QString kLongHelp = QStringLiteral(
    "Tableau: Builds down in alternating colors; a gap is filled by a King or by any card from the waste, "
    "never from another column.");

// The label on a white bar of the given width, as the play window places it.
class StatusTextLabelTest : public ::testing::Test {
 protected:
  void SetUp() override { SetBarWidth(780); }
  void SetBarWidth(int width) {
    bar.resize(width, 31);
    label.PlaceOnBar(width);
  }
  QImage Render(QWidget& widget) {
    QImage image(bar.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    // The label fills no background of its own: the bar shows through.
    widget.render(&p, widget.pos(), QRegion(), QWidget::DrawChildren);
    return image;
  }
  // A plain one-line label with the status label's looks, placed on its row.
  QImage RenderPlain(const QString& text) {
    QWidget plainBar;
    plainBar.resize(bar.size());
    QLabel plain(&plainBar);
    plain.setFont(label.font());
    plain.setPalette(label.palette());
    plain.setAlignment(label.alignment());
    plain.setTextFormat(Qt::PlainText);
    plain.setGeometry(StatusTextLabel::RowOnBar(bar.width()));
    plain.setText(text);
    return Render(plain);
  }
  // The rectangle around every pixel that is not white (null: none).
  static QRect Ink(const QImage& image, QRect within) {
    QRect ink;
    within &= image.rect();
    for (int y = within.top(); y <= within.bottom(); ++y)
      for (int x = within.left(); x <= within.right(); ++x)
        if (image.pixel(x, y) != qRgb(255, 255, 255)) ink |= QRect(x, y, 1, 1);
    return ink;
  }

  QWidget bar;
  StatusTextLabel label{&bar};
};

TEST_F(StatusTextLabelTest, ALineThatFitsIsAPlainOneRowLabel) {
  for (const QString& help : {QString(), kShortHelp}) {
    label.SetLine(kLead, help);
    EXPECT_FALSE(label.Arranged().wrapped) << help.toStdString();
    EXPECT_EQ(label.text(), kLead + help);
    EXPECT_EQ(label.geometry(), QRect(20, 9, 756, 14));
    EXPECT_EQ(Render(label), RenderPlain(kLead + help)) << help.toStdString();
  }
}

TEST_F(StatusTextLabelTest, ALongHelpWrapsBesideTheOtherPartsWhichStayPut) {
  label.SetLine(kLead, kLongHelp);
  const auto& a = label.Arranged();
  ASSERT_TRUE(a.wrapped);
  EXPECT_EQ(label.text(), kLead + kLongHelp);
  EXPECT_EQ(label.geometry(), QRect(20, 2, 756, 28));
  EXPECT_EQ(a.helpRows.size(), 2);
  EXPECT_EQ(a.helpRows.join(QLatin1Char(' ')), kLongHelp);
  // The help starts where it would start on one row, and keeps to the bar's band.
  const QFontMetrics fm(label.font());
  EXPECT_EQ(a.help.left(), 20 + fm.horizontalAdvance(kLead));
  EXPECT_EQ(a.help.right(), 775);
  EXPECT_GE(a.help.top(), StatusTextLabel::kBandTop);
  EXPECT_LE(a.help.bottom(), StatusTextLabel::kBandBottom);
  for (const QString& row : a.helpRows) EXPECT_LE(fm.horizontalAdvance(row), a.help.width()) << row.toStdString();

  // Painted so: the other parts pixel for pixel where a plain label puts them, the help's
  // ink in its block (give or take the smoothing of a glyph's edge), on both rows.
  const QImage image = Render(label);
  const QRect leftOfHelp(0, 0, a.help.left() - 1, bar.height());
  EXPECT_EQ(image.copy(leftOfHelp), RenderPlain(kLead).copy(leftOfHelp));
  const QRect helpInk = Ink(image, QRect(a.help.left() - 1, 0, bar.width(), bar.height()));
  EXPECT_TRUE(a.help.adjusted(-1, 0, 1, 0).contains(helpInk)) << helpInk.top() << ".." << helpInk.bottom();
  const int middle = a.help.top() + a.help.height() / 2;
  EXPECT_FALSE(Ink(image, QRect(a.help.left(), a.help.top(), a.help.width(), middle - a.help.top())).isNull());
  EXPECT_FALSE(Ink(image, QRect(a.help.left(), middle, a.help.width(), a.help.bottom() - middle)).isNull());

  // Back to one row when the pointer moves to a short help, or the window grows wide enough.
  label.SetLine(kLead, kShortHelp);
  EXPECT_FALSE(label.Arranged().wrapped);
  EXPECT_EQ(label.geometry(), QRect(20, 9, 756, 14));
  label.SetLine(kLead, kLongHelp);
  SetBarWidth(2000);
  EXPECT_FALSE(label.Arranged().wrapped);
  EXPECT_EQ(label.geometry(), QRect(20, 9, 1976, 14));
}

TEST_F(StatusTextLabelTest, WhatTheBandCannotHoldEndsInAnEllipsis) {
  SetBarWidth(560);
  label.SetLine(kLead, kLongHelp);
  const auto& a = label.Arranged();
  ASSERT_TRUE(a.wrapped);
  ASSERT_EQ(a.helpRows.size(), 2);
  EXPECT_TRUE(a.helpRows.last().endsWith(QChar(0x2026))) << a.helpRows.last().toStdString();
  EXPECT_TRUE(kLongHelp.startsWith(a.helpRows.first()));
  EXPECT_TRUE(QRect(0, StatusTextLabel::kBandTop, bar.width(), StatusTextLabel::kBandBottom - 1)
                  .contains(Ink(Render(label), bar.rect())));

  // No width at all beside the other parts: one clipped row, as before.
  SetBarWidth(300);
  EXPECT_FALSE(label.Arranged().wrapped);
  EXPECT_EQ(label.geometry(), QRect(20, 9, 276, 14));
}

}  // namespace
