#pragma once
#include <QColor>
#include <QWidget>

class QScrollBar;
class QTextEdit;

// A read-only marked-up text on a coloured panel, at a settable distance from the panel's
// edges, scrolled in whole display lines by a scroll bar of its own along the right edge;
// an optional one-pixel strip marks the left edge. The play window's rules sidebar.
class PaddedEditField : public QWidget {
  Q_OBJECT
 public:
  explicit PaddedEditField(QWidget* parent = nullptr);

  int mPaddingLeft = 0;
  int mPaddingTop = 0;
  int mPaddingBottom = 0;
  QColor mColor = Qt::black;
  int mPaddingRight = 0;
  QColor mBorderLeftColor = Qt::black;

  // Argument order left, right, top, bottom. Places the text area; the scroll range is
  // recomputed by the next text or resize.
  void SetPadding(int left, int right, int top, int bottom);
  void SetBackgroundColor(const QColor& color);
  void SetBorderLeftColor(const QColor& color);
  // Shows the text ("<b>" runs bold) at the program's text size from its first line.
  void SetStyledText(const QString& text);
  // Recomputes the scroll bar's range and page step from the display lines.
  void ResetScrollbar(bool backToTop);

  QWidget* BackgroundRectangle() const { return mBackground; }
  QWidget* BorderLeft() const { return mBorderLeft; }
  QTextEdit* EditField() const { return mEdit; }
  QScrollBar* ScrollBar() const { return mScrollBar; }

  // The number of display lines and the height of one, as the range uses them.
  int LastLineIndex() const;
  int LineHeight() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void PlaceChildren();
  void ScrollToLine(int line);

  QWidget* mBackground = nullptr;
  QWidget* mBorderLeft = nullptr;
  QTextEdit* mEdit = nullptr;
  QScrollBar* mScrollBar = nullptr;
  // The text area keeps its distances to the container's edges when it is resized.
  int mTextLeft = 0, mTextTop = 0, mTextRightGap = 15, mTextBottomGap = 0;
  // Wheel units (times lines per notch) not yet scrolled: less than one line's worth.
  int mWheelRemainder = 0;
};
