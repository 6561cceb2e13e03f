#pragma once
#include <QLabel>
#include <QRect>
#include <QString>
#include <QStringList>
#include <algorithm>

#include "platform/BackdropCanvas.h"

// The status line on the play window's status bar. While the whole line fits on its one
// row it is a plain one-line label. A pile's help text that does not fit takes the width
// the line's other parts leave it, starting where it would start on one row, and wraps
// there in rows centred on that row, within the bar's inner band; the other parts stay
// where they are, so nothing moves but the help text.
class StatusTextLabel : public QLabel {
 public:
  // The bar's rows 0 and 1 and its last row are its border lines.
  static constexpr int kBandTop = 2;
  static constexpr int kBandBottom = 29;  // last row of the band

  explicit StatusTextLabel(QWidget* parent = nullptr);

  // The line: the parts before the help text (moves, score, time, stock, each with its
  // separator), then the help text. The label's text is the two joined.
  void SetLine(const QString& lead, const QString& help);

  // Places the label on a bar that is barWidth pixels wide: its one row lies 20 pixels
  // from the left edge, 9 rows down, and ends 4 pixels short of the right edge.
  void PlaceOnBar(int barWidth);
  static QRect RowOnBar(int barWidth) { return QRect(20, 9, std::max(0, barWidth - 24), 14); }

  // How the line is laid out, in the bar's coordinates.
  struct Arrangement {
    bool wrapped = false;
    QRect lead;             // where the parts before the help text are drawn
    QRect help;             // the help text's block (empty when not wrapped)
    QStringList helpRows;   // its rows, top first (when wrapped)
  };
  const Arrangement& Arranged() const { return mArrangement; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Arrange();
  // Black on the bar's light picture; the palette's text on the palette's bar.
  void PairWithBar();
  bool mPairing = false;

  QRect mRow;  // the one row, in the bar's coordinates
  QString mLead;
  QString mHelp;
  Arrangement mArrangement;
};

// The status bar: its light picture under a light palette; under a dark one the picture
// would glare below a dark toolbar, so the bar takes the palette's window colour, with
// a line of the palette's edge colour on top.
class StatusBarCanvas : public BackdropCanvas {
 public:
  using BackdropCanvas::BackdropCanvas;
  bool ShowsPicture() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
