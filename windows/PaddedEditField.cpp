/*
 * Displays read-only text on a coloured panel and scrolls it by display lines. The panel's scroll
 * bar counts lines, not pixels: the wheel changes its value, and the change signal leads to
 * ScrollToLine, which sets the matching pixel offset on the text edit's own hidden scroll bar.
 * ResetScrollbar rebuilds the line range from the current wrapping, so it must run after new text
 * or a new size.
 */
#include "windows/PaddedEditField.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontMetrics>
#include <QPalette>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextLayout>
#include <QWheelEvent>
#include <QtMath>

#include "app/Globals.h"
#include "platform/FittedLayout.h"
#include "windows/FixedColours.h"

namespace {
constexpr int kScrollBarWidth = 16;

// Sets both roles because a plain auto-filled widget paints with Window, while a text area paints
// with Base.
void Fill(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, c);
  p.setColor(QPalette::Base, c);
  w->setPalette(p);
}
}  // namespace

PaddedEditField::PaddedEditField(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  resize(300, 300);

  mBackground = new QWidget(this);
  mBackground->setObjectName(QStringLiteral("PEBackgroundRectangle"));
  mBackground->setAutoFillBackground(true);
  Fill(mBackground, Qt::white);

  mBorderLeft = new QWidget(mBackground);
  mBorderLeft->setObjectName(QStringLiteral("PEBorderLeft"));
  mBorderLeft->setAutoFillBackground(true);
  Fill(mBorderLeft, Qt::black);
  mBorderLeft->hide();

  mEdit = new QTextEdit(mBackground);
  mEdit->setObjectName(QStringLiteral("PEEditField"));
  mEdit->setReadOnly(true);
  mEdit->setFrameShape(QFrame::NoFrame);
  mEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  mEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  mEdit->setTextInteractionFlags(Qt::NoTextInteraction);
  mEdit->setFocusPolicy(Qt::NoFocus);
  mEdit->setTabChangesFocus(true);
  // Takes no clicks or keys: the wheel reaches the field, which scrolls by lines.
  mEdit->setAttribute(Qt::WA_TransparentForMouseEvents);
  mEdit->viewport()->setAttribute(Qt::WA_TransparentForMouseEvents);
  // With no document margin, the padding alone sets the distance between text and panel edge.
  mEdit->document()->setDocumentMargin(0);
  PairFixedColours(mEdit, Qt::white, Qt::black);
  mEdit->viewport()->setAutoFillBackground(true);

  mScrollBar = new QScrollBar(Qt::Vertical, this);
  mScrollBar->setObjectName(QStringLiteral("PEScrollBar"));
  mScrollBar->setRange(0, 0);
  mScrollBar->setSingleStep(1);
  mScrollBar->setPageStep(20);
  mScrollBar->setTracking(true);
  mScrollBar->setFocusPolicy(Qt::NoFocus);
  // The signal comes only when the value changes, so ResetScrollbar calls ScrollToLine itself.
  connect(mScrollBar, &QScrollBar::valueChanged, this, [this](int v) { ScrollToLine(v); });

  mTextLeft = 0;
  mTextTop = 0;
  mTextRightGap = 15;
  mTextBottomGap = 0;
  PlaceChildren();
}

void PaddedEditField::PlaceChildren() {
  const int w = width(), h = height();
  mBackground->setGeometry(0, 0, w, h);
  mBorderLeft->setGeometry(0, 0, 1, h);
  mEdit->setGeometry(mTextLeft, mTextTop, std::max(0, w - mTextLeft - mTextRightGap),
                     std::max(0, h - mTextTop - mTextBottomGap));
  mScrollBar->setGeometry(w - 15, 0, kScrollBarWidth, h);
}

void PaddedEditField::SetPadding(int left, int right, int top, int bottom) {
  mPaddingLeft = left;
  mPaddingRight = right;
  mPaddingTop = top;
  mPaddingBottom = bottom;
  mTextLeft = left;
  mTextTop = top;
  // The right padding is counted from the scroll bar, not from the panel's edge: a right padding
  // of 7 gives a gap of 23, and with 15 on the left a 300-pixel panel leaves 262 for the text.
  mTextRightGap = kScrollBarWidth + right;
  mTextBottomGap = bottom;
  PlaceChildren();
}

void PaddedEditField::SetBackgroundColor(const QColor& color) {
  mColor = color;
  Fill(mBackground, color);
  QPalette p = mEdit->palette();
  p.setColor(QPalette::Base, color);
  mEdit->setPalette(p);
}

// The strip stays hidden until a colour is set here. It is raised because the text edit, a later
// sibling, would cover it when the left padding is 0.
void PaddedEditField::SetBorderLeftColor(const QColor& color) {
  mBorderLeftColor = color;
  Fill(mBorderLeft, color);
  mBorderLeft->show();
  mBorderLeft->raise();
}

void PaddedEditField::SetStyledText(const QString& text) {
  Globals::SetStyledText(text, mEdit->document(), FittedLayout::ScaledText(Globals::kTextSize));
  ResetScrollbar(true);
}

// The result is a zero-based index: paragraphs wrapped to 2, 1 and 4 lines make 7 lines and return
// 6. An empty document returns 0.
int PaddedEditField::LastLineIndex() const {
  QTextDocument* doc = mEdit->document();
  // Wrap at the text area's width even while the field is hidden and not yet laid out.
  doc->setTextWidth(mEdit->width());
  (void)doc->size();  // completes the layout
  int lines = 0;
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
    lines += b.layout() ? std::max(1, b.layout()->lineCount()) : 1;
  return std::max(0, lines - 1);
}

// Measures the font of the first character, and that height stands for every line. The cursor
// steps past the character because charFormat() describes the one before the position. The result
// is at least 1, as ResetScrollbar divides by it.
int PaddedEditField::LineHeight() const {
  QTextCursor c(mEdit->document());
  c.setPosition(0);
  c.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor);
  QFont f = c.charFormat().font();
  if (mEdit->document()->isEmpty())
    f = mEdit->document()->defaultFont(), f.setPixelSize(FittedLayout::ScaledText(Globals::kTextSize));
  return std::max(1, QFontMetrics(f).height());
}

void PaddedEditField::ResetScrollbar(bool backToTop) {
  // Room below the text, so that the last scroll position too can put a line's top at the
  // text area's top edge.
  QTextFrame* root = mEdit->document()->rootFrame();
  QTextFrameFormat frame = root->frameFormat();
  // Setting the frame format lays the document out again, so it is done only when the height has
  // changed.
  if (frame.bottomMargin() != mEdit->height()) {
    frame.setBottomMargin(mEdit->height());
    root->setFrameFormat(frame);
  }
  const int lastLine = LastLineIndex();
  const int visible = mEdit->height() / LineHeight();
  // Changing the range can clamp the value and emit valueChanged halfway through. Signals are held
  // back, and the one ScrollToLine call at the end also covers a value that stayed the same while
  // the lines moved.
  QSignalBlocker block(mScrollBar);
  mScrollBar->setMinimum(0);
  mScrollBar->setMaximum(std::max(0, lastLine - visible + 1));
  if (backToTop) mScrollBar->setValue(0);
  mScrollBar->setSingleStep(1);
  mScrollBar->setPageStep(visible);
  ScrollToLine(mScrollBar->value());
}

void PaddedEditField::ScrollToLine(int line) {
  QTextDocument* doc = mEdit->document();
  int index = 0;
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
    QTextLayout* layout = b.layout();
    const int n = layout ? layout->lineCount() : 0;
    if (line < index + n) {
      // Rounded up, so that no pixel row of the line above shows at the top edge.
      const qreal top = doc->documentLayout()->blockBoundingRect(b).top();
      // A line's y is relative to its paragraph, so the paragraph's top is added.
      mEdit->verticalScrollBar()->setValue(qCeil(top + layout->lineAt(line - index).y()));
      return;
    }
    index += n;
  }
  // Reached when no paragraph holds the line, for instance one past the end of the text.
  mEdit->verticalScrollBar()->setValue(line <= 0 ? 0 : mEdit->verticalScrollBar()->maximum());
}

void PaddedEditField::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The children are placed first, since the wrap width and the visible line count come from the
  // text edit's new size. The scroll position is kept by line number, within the new range.
  PlaceChildren();
  ResetScrollbar(false);
}

void PaddedEditField::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  ResetScrollbar(false);
}

void PaddedEditField::wheelEvent(QWheelEvent* event) {
  // A wheel notch (120 units) moves by the desktop's usual number of lines; toward the
  // user shows later lines. Touchpads and fine wheels send parts of a notch: what does
  // not make a whole line yet is kept for the next event, until the direction turns.
  const int delta = -event->angleDelta().y() * QApplication::wheelScrollLines();
  if ((delta < 0 && mWheelRemainder > 0) || (delta > 0 && mWheelRemainder < 0)) mWheelRemainder = 0;
  mWheelRemainder += delta;
  // At 3 lines per notch, a touchpad step of 30 units toward the user adds 90: the first gives no
  // line, the second makes 180, which scrolls one line and keeps 60. Division truncates toward
  // zero, so both directions behave alike.
  const int lines = mWheelRemainder / 120;
  mWheelRemainder -= lines * 120;
  // setValue() clamps to the range, so a fast spin stops at the first or last position.
  if (lines != 0) mScrollBar->setValue(mScrollBar->value() + lines);
  // Ignored even after scrolling, so the event goes on to the parent widget.
  event->ignore();
}
