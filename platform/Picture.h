#pragma once
#include <QColor>
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class Graphics;
class Picture;
using PicturePtr = std::shared_ptr<Picture>;

// A picture in memory, optionally with a mask of the same size. Mask convention: black
// mask pixels show the picture, white ones hide it, greys blend. A new mask is black
// (everything shows) until something is drawn into it.
class Picture {
 public:
  // A new picture of the given size, filled white. Depth is accepted for the callers'
  // sake; pictures are always 32-bit in memory. Its pixels are made when first needed.
  static PicturePtr Create(int width, int height, int depth = 32);
  static PicturePtr FromImage(const QImage& image);
  // A picture of a known size whose pixels come from decode the first time anything
  // needs them (most artwork is never drawn in a run). A decode that gives no image of
  // that size leaves the picture white.
  static PicturePtr Deferred(int width, int height, std::function<QImage()> decode);
  Picture(int width, int height);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  int Width() const { return mDecode ? mDeferredWidth : mImage.width(); }
  int Height() const { return mDecode ? mDeferredHeight : mImage.height(); }

  // The mask; with create true a black mask is made when there is none.
  Picture* Mask(bool create);
  bool HasMask() const { return mMask != nullptr || mMaskArt != nullptr; }
  // Gives the picture a mask of the background colour with art drawn into it at the top
  // left, unscaled; the mask's own pixels are made only when the picture is first drawn
  // or Mask() is asked for. On black, drawing reads art directly, never making the mask,
  // so every picture of a card size shares that size's one mask.
  void MaskWith(PicturePtr art, const QColor& background = Qt::black);

  // The surface that draws into this picture.
  Graphics* GetGraphics();

  const QImage& Image() const {
    Decode();
    return mImage;
  }
  // Direct access for code that paints with QPainter; call Touch() afterwards.
  QImage& MutableImage() {
    Decode();
    return mImage;
  }
  void Touch() { ++mVersion; }
  uint64_t Version() const { return mVersion; }

  // What drawing this picture puts on a surface: the image with the mask applied as
  // alpha, or the image itself when there is no mask. Cached until either changes.
  const QImage& Composite() const;

 private:
  void Decode() const {
    if (mDecode) DecodeNow();
  }
  void DecodeNow() const;
  // A fill of the whole of a picture whose pixels are not made yet becomes its pixels'
  // recipe; false when that does not apply.
  bool FillLater(const QRect& rect, const QColor& color);
  friend class Graphics;

  mutable QImage mImage;
  mutable std::function<QImage()> mDecode;
  int mDeferredWidth = 0;
  int mDeferredHeight = 0;
  std::unique_ptr<Picture> mMask;
  PicturePtr mMaskArt;
  QColor mMaskBackground;
  std::unique_ptr<Graphics> mGraphics;
  uint64_t mVersion = 1;
  mutable QImage mComposite;
  mutable uint64_t mCompositeVersion = 0;
  mutable uint64_t mCompositeMaskVersion = 0;
  mutable const Picture* mCompositeMask = nullptr;
};

// A drawing surface over a picture.
class Graphics {
 public:
  explicit Graphics(Picture& target) : mTarget(target) {}

  int Width() const { return mTarget.Width(); }
  int Height() const { return mTarget.Height(); }

  // Draws the source rectangle of pic into the destination rectangle; -10000 for a
  // width or height means the picture's own. A null picture draws nothing.
  static constexpr int kOwnSize = -10000;
  void DrawPicture(const Picture* pic, int x, int y, int w = kOwnSize, int h = kOwnSize, int sx = 0,
                   int sy = 0, int sw = kOwnSize, int sh = kOwnSize);
  void DrawImage(const QImage& image, int x, int y);
  void FillRect(int x, int y, int w, int h);
  void DrawRect(int x, int y, int w, int h);
  void DrawString(const QString& text, int x, int y);
  // Replaces the pixels of a rectangle, alpha included (no blending).
  void CopyImage(const QImage& image, int x, int y);

  QColor ForeColor = Qt::black;
  QString TextFont = QStringLiteral("Sans Serif");
  int TextSize = 12;
  bool Bold = false;
  int PenWidth = 1;
  int PenHeight = 1;

 private:
  Picture& mTarget;
};
