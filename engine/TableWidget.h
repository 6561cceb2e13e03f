#pragma once
#include <QWidget>
#include <memory>

#include "cards/BufferedCanvasClass.h"

class TableClass;

// The card table on screen: owns a TableClass, forwards the mouse, resize and paint
// events to it, and paints only by copying the table's buffer. FlipBuffer asks for the
// dirty rectangle to be repainted; the frames of an animation each yield to the event
// loop, where the repaint happens, so each is on screen before the next.
class TableWidget : public QWidget, public CanvasScreen {
  Q_OBJECT
 public:
  explicit TableWidget(QWidget* parent = nullptr);
  ~TableWidget() override;

  TableClass* Table() const { return mTable.get(); }
  // Opens the table at the widget's current size (sets gTable). Call once, when the
  // play window is created, after sizing the widget: the window's width, less the rules
  // sidebar's when the ShowRulesSidebar preference is on.
  void OpenTable();

  void ShowBufferRect(const QImage& buffer, const QRect& rect) override;

  // The density the table's buffer is made at for this widget's screen: its device pixel
  // ratio (a whole number when it is within a hair of one).
  qreal BufferRatio() const;
  int FlipMargin() const override;
  bool Settled() const override { return !mPaintPending; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void Press(QMouseEvent* event);
  // Remakes the buffer when the widget's screen has another density than it.
  void FollowScreenDensity();

  std::unique_ptr<TableClass> mTable;
  // The button of the press the table accepted; only its drags and release follow.
  Qt::MouseButton mPressedButton = Qt::NoButton;
  // A flipped rectangle that Qt has not painted yet.
  bool mPaintPending = false;
};
