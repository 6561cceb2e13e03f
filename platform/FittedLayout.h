#pragma once
#include <QRect>
#include <QSize>
#include <map>
#include <vector>

class QMenuBar;
class QWidget;

// A window whose controls stand at fixed design places, in window coordinates. Where a
// control's text needs more room than its design size (a larger desktop font), the
// control grows, the controls beside it and below it move along as far as they must, and
// the boxes that hold them and the window grow with them. A control whose text fits
// keeps its design place and size: at the design's font nothing moves.
class FittedLayout {
 public:
  // A box (group box, panel) at the top level of the window, holding controls.
  void AddBox(QWidget* box, const QRect& design);
  // A control in a box added before (or in none: the window itself), its design rectangle
  // in window coordinates, as the box's own is.
  void Add(QWidget* control, QWidget* box, const QRect& design);

  // Places everything; returns the content size the window needs (at least the design's).
  QSize Apply(const QSize& designContent);

  // The size a control's text needs: its size hint for buttons and check boxes, and for
  // a label with a few pixels beside it; for a popup or a push button, the hint's width
  // and its font's height with the frame. Empty for a control without text, and for a
  // text that wraps within its width.
  static QSize NeededSize(const QWidget* control);

  // Windows drawn in pixels (their reading texts, rows and places) follow the desktop
  // font the same way: as drawn at the platform's default application font, 9 pt (12
  // pixels at 96 dpi), and in proportion at a larger one; never smaller. The desktop
  // font against that default, at least 1.
  static double DesktopScale();
  // A text size of the design, in pixels, at the desktop font. Rounded down, so that a
  // text never outgrows the room that the scaled places give it.
  static int ScaledText(int designPixels);
  // A length or place of the design at the desktop font. A rectangle's edges are scaled,
  // so rectangles that abut or keep a gap in the design keep it.
  static int Scaled(int designPixels);
  static QRect Scaled(const QRect& design);
  static QSize Scaled(const QSize& design);
  // The width a window's menu bar needs to show every title, none folded behind its
  // overflow button; 0 for a bar of the desktop's own.
  static int MenuBarWidth(QMenuBar* bar);

 private:
  struct Item {
    QWidget* widget;
    int box;  // index into mItems of its box; -1 for the window
    QRect design;
    QRect placed;  // in the coordinates of its box's design origin after moving
  };
  void FitLevel(int box);
  // How far the controls of a box (-1: the window) now reach beyond the design's reach.
  QSize Growth(int box) const;
  // Moves the controls of one level along one axis (across: left to right).
  void Shift(const std::vector<int>& level, const std::map<int, QSize>& room, bool across);

  std::vector<Item> mItems;
};
