#pragma once
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class Graphics;
class Picture;
using PicturePtr = std::shared_ptr<Picture>;

// A picture in memory, optionally with a mask of the same size. Mask convention: black
// mask pixels show the picture, white ones hide it, greys blend. A new mask is black
// (everything shows) until something is drawn into it.
//
// Sizes and drawing positions are in logical pixels. A picture of device pixel ratio 2
// holds twice as many pixels each way; drawing on it draws at that density. A 1x picture
// may have a drawing of itself at double density (SetDenseSource), which surfaces denser
// than 1x draw instead.
class Picture {
 public:
  // A new picture of the given size, filled white. Depth is accepted for the callers'
  // sake; pictures are always 32-bit in memory. Its pixels are made when first needed.
  static PicturePtr Create(int width, int height, int depth = 32, qreal ratio = 1);
  static PicturePtr FromImage(const QImage& image);
  // A picture of a known size whose pixels come from decode the first time anything
  // needs them (most artwork is never drawn in a run). A decode that gives no image of
  // that size leaves the picture white.
  static PicturePtr Deferred(int width, int height, std::function<QImage()> decode);
  Picture(int width, int height);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  // The logical size it was made with; its pixels are those of DeviceRect at its density.
  int Width() const { return mWidth; }
  int Height() const { return mHeight; }

  qreal DevicePixelRatio() const { return mRatio; }
  // Declares the pixels read to be at that density (a double-density file): its size is
  // theirs at that density.
  void SetDevicePixelRatio(qreal ratio);
  // Makes the picture's pixels anew at that density, white, keeping its size; a mask
  // goes. For a surface that takes copies of a denser one.
  void SetDensity(qreal ratio);

  // The double-density drawing of this picture: loaded by load the first time anything
  // needs it; one that is missing or not twice this picture's size is none, and this
  // picture is drawn instead.
  void SetDenseSource(std::function<PicturePtr()> load);
  // That drawing, or, for a plain fill masked by art that has one, the same fill at that
  // density (an empty pile's tinted shape); nil when there is none.
  PicturePtr Dense() const;
  // What a surface of that device pixel ratio draws: the denser drawing above 1x when
  // there is one, else this picture.
  const Picture* ForRatio(qreal ratio) const;
  // The composite to show at exactly that device pixel ratio (for widgets): the drawing
  // of that density, or the denser one scaled smoothly to it.
  const QImage& CompositeFor(qreal ratio) const;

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
    mFill.reset();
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
  const Picture* DenseOrNull() const;
  const QImage& MadeComposite() const;
  // A fill of the whole of a picture whose pixels are not made yet becomes its pixels'
  // recipe; false when that does not apply.
  bool FillLater(const QRect& rect, const QColor& color);
  friend class Graphics;

  mutable QImage mImage;
  mutable std::function<QImage()> mDecode;
  // The logical size.
  int mWidth = 0;
  int mHeight = 0;
  // Sizes in pixels while the pixels are not made yet.
  int mDeferredWidth = 0;
  int mDeferredHeight = 0;
  qreal mRatio = 1;
  // The colour of every pixel, while the pixels are a plain fill.
  std::optional<QColor> mFill;
  mutable std::function<PicturePtr()> mDenseSource;
  mutable bool mDenseLoaded = false;  // from mDenseSource, once
  mutable PicturePtr mDense;
  mutable uint64_t mDenseVersion = 0;
  mutable QImage mScaled;
  mutable qreal mScaledRatio = 0;
  mutable qint64 mScaledFrom = 0;
  std::unique_ptr<Picture> mMask;
  PicturePtr mMaskArt;
  // The art given as mask, kept to draw this picture denser until the caller may draw
  // into the mask itself.
  PicturePtr mShapeArt;
  QColor mMaskBackground;
  std::unique_ptr<Graphics> mGraphics;
  uint64_t mVersion = 1;
  mutable QImage mComposite;
  mutable uint64_t mCompositeVersion = 0;
  mutable uint64_t mCompositeMaskVersion = 0;
  mutable const Picture* mCompositeMask = nullptr;
};

// The file name of a picture's double-density drawing: "card_AS.pct" -> "card_AS@2x.pct".
QString DenseFileName(const QString& name);
// The highest device pixel ratio of the screens attached; 1 without any (or without a GUI).
qreal DensestScreenRatio();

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

  // When set, drawing changes no pixel outside this rectangle.
  std::optional<QRect> Clip;
  QColor ForeColor = Qt::black;
  QString TextFont = QStringLiteral("Sans Serif");
  int TextSize = 12;
  bool Bold = false;
  int PenWidth = 1;
  int PenHeight = 1;

 private:
  Picture& mTarget;
};
