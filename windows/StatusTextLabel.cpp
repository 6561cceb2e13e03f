#include "windows/StatusTextLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "windows/FixedColours.h"

StatusTextLabel::StatusTextLabel(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("StatusText"));
  // The system's small font, black, left aligned, one line.
  QFont small = font();
  small.setPointSizeF(std::max(7.0, small.pointSizeF() - 1.0));
  setFont(small);
  PairWithBar();
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setTextFormat(Qt::PlainText);
}

void StatusTextLabel::SetLine(const QString& lead, const QString& help) {
  mLead = lead;
  mHelp = help;
  setText(lead + help);
  Arrange();
}

void StatusTextLabel::PlaceOnBar(int barWidth) {
  mRow = RowOnBar(barWidth);
  Arrange();
}

void StatusTextLabel::Arrange() {
  mArrangement = Arrangement();
  mArrangement.lead = mRow;
  const QFontMetrics fm(font());
  const bool fits = mHelp.isEmpty() || text() != mLead + mHelp || fm.horizontalAdvance(text()) <= mRow.width();
  // The lead is measured only for a line that wraps: every move sets the line again.
  const int leadWidth = fits ? 0 : fm.horizontalAdvance(mLead);
  const int freeWidth = mRow.width() - leadWidth;
  if (!fits && freeWidth > 0) {
    // Word by word into the free width; a word wider than it stands alone on its row.
    const QStringList words = mHelp.split(QLatin1Char(' '));
    QStringList rows;
    QString row = words.first();
    for (qsizetype k = 1; k < words.size(); ++k) {
      const QString longer = row + QLatin1Char(' ') + words[k];
      if (fm.horizontalAdvance(longer) > freeWidth) {
        rows << row;
        row = words[k];
      } else {
        row = longer;
      }
    }
    rows << row;
    // As many rows as the band holds; the last one shown says that more follows.
    const int bandHeight = kBandBottom - kBandTop + 1;
    const int maxRows = std::max(1, 1 + (bandHeight - fm.height()) / fm.lineSpacing());
    if (rows.size() > maxRows) {
      const QString rest = rows.mid(maxRows - 1).join(QLatin1Char(' '));
      rows = rows.mid(0, maxRows - 1);
      rows << fm.elidedText(rest, Qt::ElideRight, freeWidth);
    }
    const int blockHeight = int(rows.size() - 1) * fm.lineSpacing() + fm.height();
    // Centred on the one row, inside the band.
    const double rowMiddle = mRow.top() + mRow.height() / 2.0;
    int top = int(std::lround(rowMiddle - blockHeight / 2.0));
    top = std::clamp(top, kBandTop, std::max(kBandTop, kBandBottom + 1 - blockHeight));
    mArrangement.wrapped = true;
    mArrangement.help = QRect(mRow.left() + leadWidth, top, freeWidth, blockHeight);
    mArrangement.helpRows = rows;
  }
  const QRect frame = mArrangement.wrapped
                          ? QRect(mRow.left(), kBandTop, mRow.width(), kBandBottom - kBandTop + 1)
                          : mRow;
  if (geometry() != frame) setGeometry(frame);
  update();
}

void StatusTextLabel::paintEvent(QPaintEvent* event) {
  if (!mArrangement.wrapped || text() != mLead + mHelp) return QLabel::paintEvent(event);
  QPainter p(this);
  const QPoint origin = geometry().topLeft();
  const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment()));
  // The lead is drawn as the one-row label draws the whole line.
  style()->drawItemText(&p, mArrangement.lead.translated(-origin), flags, palette(), isEnabled(), mLead,
                        foregroundRole());
  const QFontMetrics fm(font());
  QRect row = mArrangement.help.translated(-origin);
  row.setHeight(fm.height());
  for (const QString& text : mArrangement.helpRows) {
    style()->drawItemText(&p, row, flags, palette(), isEnabled(), text, foregroundRole());
    row.translate(0, fm.lineSpacing());
  }
}

void StatusTextLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::PaletteChange && !mPairing) PairWithBar();
}

void StatusTextLabel::PairWithBar() {
  mPairing = true;
  // The window colour is never set here, so it is the one the bar paints with.
  if (IsDarkPalette(palette())) {
    setPalette(QPalette());  // all inherited
  } else {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
  }
  mPairing = false;
}

bool StatusBarCanvas::ShowsPicture() const { return !IsDarkPalette(palette()); }

void StatusBarCanvas::paintEvent(QPaintEvent* event) {
  if (ShowsPicture()) return BackdropCanvas::paintEvent(event);
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Window));
  p.fillRect(0, 0, width(), 1, palette().color(QPalette::Mid));
}
