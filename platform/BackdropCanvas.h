#pragma once
#include <QColor>
#include <QWidget>
#include <functional>

#include "platform/Picture.h"

// A canvas that shows a backdrop picture unscaled from its top left corner, or centred
// across its width. Where the canvas is wider than the picture, the picture's edge
// columns continue beside it, and where it is taller, its last row, so a bar or panel
// that grows with its window shows no seam. The picture is asked for at each paint; a
// missing one (nil, or no resources folder at all) leaves only the fill colour, if any.
class BackdropCanvas : public QWidget {
 public:
  using PictureSource = std::function<PicturePtr()>;
  explicit BackdropCanvas(PictureSource source, QWidget* parent = nullptr, QColor fill = QColor());
  void SetCentred(bool centred) { mCentred = centred; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PictureSource mSource;
  QColor mFill;
  bool mCentred = false;
};
