/*
 * Holds a picture as pixels or as a function that makes them on first need, and adds masks and
 * denser drawings to it. DecodeNow swaps the function for mImage, while a whole opaque fill can
 * swap back. Composite joins the pixels with a mask, and keeps the result for as long as the
 * version counts of picture and mask stand. Graphics paints on its target's image and then calls
 * Touch, and when the target is denser than the source it takes the source's denser drawing if
 * there is one.
 */
#include "platform/Picture.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ScreenPixels.h"

namespace {
std::function<QImage()> Filled(int width, int height, const QColor& color) {
  // The values are captured by copy and no pixels exist until the function runs, so a fill that is
  // later replaced costs no image.
  return [width, height, color] {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
  };
}

QSize DeviceSize(int width, int height, qreal ratio) {
  return DeviceRect(QRect(0, 0, std::max(width, 0), std::max(height, 0)), ratio).size();
}
}  // namespace

PicturePtr Picture::Create(int width, int height, int /*depth*/, qreal ratio) {
  const QSize device = DeviceSize(width, height, ratio);
  // Deferred takes the size in device pixels and uses it as the logical size too, which is why the
  // logical size is set again below.
  PicturePtr pic = Deferred(device.width(), device.height(), Filled(device.width(), device.height(), Qt::white));
  pic->mWidth = std::max(width, 0);
  pic->mHeight = std::max(height, 0);
  pic->mRatio = ratio;
  pic->mFill = QColor(Qt::white);
  return pic;
}

bool Picture::FillLater(const QRect& rect, const QColor& color) {
  // A translucent colour would blend with what lies beneath, and a partial one leaves some of it,
  // so both need real painting. False tells the caller to do that.
  if (color.alpha() != 255 || !rect.contains(QRect(0, 0, Width(), Height()))) return false;
  if (!mDecode) {
    // Made pixels become a fill again only where that keeps a denser drawing possible.
    if (!mShapeArt) return false;
    mDeferredWidth = mImage.width();
    mDeferredHeight = mImage.height();
    mImage = QImage();
  }
  // Replaces a function that has not run yet, so whatever it would have made is not computed.
  mDecode = Filled(mDeferredWidth, mDeferredHeight, color);
  mFill = color;
  Touch();
  return true;
}

void Picture::SetDevicePixelRatio(qreal ratio) {
  // The pixels stay and the logical size changes: 200 pixels at ratio 2 count as 100. SetDensity
  // does the reverse, keeping the logical size.
  mWidth = qRound((mDecode ? mDeferredWidth : mImage.width()) / ratio);
  mHeight = qRound((mDecode ? mDeferredHeight : mImage.height()) / ratio);
  mRatio = ratio;
  if (!mImage.isNull()) mImage.setDevicePixelRatio(ratio);
  Touch();
}

void Picture::SetDensity(qreal ratio) {
  if (ratio == mRatio) return;
  const QSize device = DeviceSize(mWidth, mHeight, ratio);
  mRatio = ratio;
  // The old pixels and the masks belong to the old density, so the picture starts again as blank
  // white and has to be redrawn.
  mImage = QImage();
  mDeferredWidth = device.width();
  mDeferredHeight = device.height();
  mDecode = Filled(mDeferredWidth, mDeferredHeight, Qt::white);
  mFill = QColor(Qt::white);
  mMask.reset();
  mMaskArt.reset();
  mShapeArt.reset();
  Touch();
}

void Picture::SetDenseSource(std::function<PicturePtr()> load) {
  mDenseSource = std::move(load);
  mDenseLoaded = false;
  mDense.reset();
}

const Picture* Picture::DenseOrNull() const {
  // True before the load through mDenseSource and after it through mDenseLoaded, so a load that
  // gave nothing still ends here.
  if (mDenseSource || mDenseLoaded) {
    if (!mDenseLoaded) {
      // Marked and emptied before load runs, so that a call made from inside it, or after a
      // failure, does not load again.
      mDenseLoaded = true;
      const auto load = std::move(mDenseSource);
      mDenseSource = nullptr;
      mDense = load();
      if (mDense && (mDense->mRatio <= mRatio || mDense->Width() != Width() || mDense->Height() != Height()))
        mDense.reset();
    }
    return mDense.get();
  }
  // A plain fill is as sharp at any density; only its mask art needs a denser drawing.
  if (!mFill || !mShapeArt) return nullptr;
  const PicturePtr art = mShapeArt->Dense();
  if (!art) return nullptr;
  // Made again after the picture changes, by the same recipe at the art's density: fill with the
  // colour, then mask with the denser art.
  if (!mDense || mDenseVersion != mVersion) {
    mDense = Create(Width(), Height(), 32, art->mRatio);
    mDense->GetGraphics()->ForeColor = *mFill;
    mDense->GetGraphics()->FillRect(0, 0, Width(), Height());
    mDense->MaskWith(art, mMaskBackground);
    mDenseVersion = mVersion;
  }
  return mDense.get();
}

PicturePtr Picture::Dense() const {
  DenseOrNull();
  return mDense;
}

const Picture* Picture::ForRatio(qreal ratio) const {
  // The denser drawing is not even loaded while the picture's own pixels are enough.
  if (ratio <= mRatio) return this;
  const Picture* dense = DenseOrNull();
  return dense ? dense : this;
}

const QImage& Picture::CompositeFor(qreal ratio) const {
  const Picture* src = ForRatio(ratio);
  // An exact match needs no scaling, and on a coarser surface the picture's own composite is
  // returned at its own density. With drawings at 1 and 2 and a ratio of 1.5, the one at 2 is
  // scaled down below.
  if (src->mRatio == ratio || (src == this && ratio < mRatio)) return src->Composite();
  // Between densities: the denser drawing scaled smoothly to the screen's pixels.
  const QImage& from = src->Composite();
  // The cache key names the image the scaled copy came from, so a new composite makes a new copy.
  if (mScaled.isNull() || mScaledRatio != ratio || mScaledFrom != from.cacheKey()) {
    mScaled = from.scaled(DeviceSize(mWidth, mHeight, ratio), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    mScaled.setDevicePixelRatio(ratio);
    mScaledRatio = ratio;
    mScaledFrom = from.cacheKey();
  }
  return mScaled;
}

PicturePtr Picture::FromImage(const QImage& image) {
  if (image.isNull()) return nullptr;
  auto pic = std::make_shared<Picture>(0, 0);
  pic->mImage = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  pic->mWidth = image.width();
  pic->mHeight = image.height();
  return pic;
}

PicturePtr Picture::Deferred(int width, int height, std::function<QImage()> decode) {
  auto pic = std::make_shared<Picture>(0, 0);
  // The size is promised before anything is decoded, so callers can lay out by it; DecodeNow holds
  // to it.
  pic->mWidth = pic->mDeferredWidth = std::max(width, 0);
  pic->mHeight = pic->mDeferredHeight = std::max(height, 0);
  pic->mDecode = std::move(decode);
  return pic;
}

void Picture::DecodeNow() const {
  const QImage decoded = mDecode();
  mDecode = nullptr;  // also lets go of the file's bytes
  // A null image or one of another size gives a white picture of the promised size, so a failed
  // decode does not change the layout.
  if (decoded.width() == mDeferredWidth && decoded.height() == mDeferredHeight) {
    mImage = decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  } else {
    mImage = QImage(mDeferredWidth, mDeferredHeight, QImage::Format_ARGB32_Premultiplied);
    mImage.fill(Qt::white);
  }
  mImage.setDevicePixelRatio(mRatio);
}

Picture::Picture(int width, int height)
    : mImage(std::max(width, 0), std::max(height, 0), QImage::Format_ARGB32_Premultiplied),
      mWidth(std::max(width, 0)),
      mHeight(std::max(height, 0)) {
  mImage.fill(Qt::white);
}

Picture::~Picture() = default;

Picture* Picture::Mask(bool create) {
  // Once drawn into, the mask may no longer match the art, so no denser drawing can be derived
  // from it.
  if (create) mShapeArt.reset();  // the caller may draw into the mask
  // Without create, a mask is made just when art is waiting to be drawn; otherwise the result may
  // be null. The picture owns what is returned.
  if (!mMask && (create || mMaskArt)) {
    mMask = std::make_unique<Picture>(Width(), Height());
    // The mask needs as many device pixels as the picture, whose image may not be made yet; then
    // the deferred size stands in.
    if (mRatio != 1) {
      mMask->mImage = QImage(mDeferredWidth ? mDeferredWidth : mImage.width(),
                             mDeferredHeight ? mDeferredHeight : mImage.height(), QImage::Format_ARGB32_Premultiplied);
      mMask->mImage.setDevicePixelRatio(mRatio);
      mMask->mRatio = mRatio;
    }
    // Black shows the picture fully, so a new mask without art hides nothing.
    mMask->mImage.fill(mMaskArt ? mMaskBackground : QColor(Qt::black));
    if (mMaskArt) mMask->GetGraphics()->DrawPicture(mMaskArt.get(), 0, 0);
    mMaskArt.reset();
  }
  return mMask.get();
}

void Picture::MaskWith(PicturePtr art, const QColor& background) {
  // Just remembers the art. mMaskArt is spent once a mask is drawn from it, while mShapeArt stays
  // for the denser drawing.
  mMask.reset();
  mShapeArt = art;
  mMaskArt = std::move(art);
  mMaskBackground = background;
  // Makes the kept composite out of date.
  ++mVersion;
}

Graphics* Picture::GetGraphics() {
  // Made once and kept, so settings such as ForeColor and Clip carry over from one use to the
  // next.
  if (!mGraphics) mGraphics = std::make_unique<Graphics>(*this);
  return mGraphics.get();
}

namespace {
// The composites of plain fills masked by art, by what makes them. An empty pile's shape
// is made anew, with the same tint and art, at every deal; the same recipe gives the same
// pixels, so it takes the same image, and with it whatever is kept under its cache key.
struct FillComposite {
  PicturePtr art;  // held, so that its address names no other art
  uint64_t artVersion;
  quint64 fill;
  quint64 background;
  int width;
  int height;
  qreal ratio;
  QImage image;
};
std::vector<FillComposite>& FillComposites() {
  static std::vector<FillComposite> kept;
  return kept;
}
constexpr size_t kFillCompositesKept = 128;  // every shape at every size and density, tinted once
}  // namespace

const QImage& Picture::Composite() const {
  // A plain fill with undrawn mask art is wholly described by a few values, so its composite can
  // be shared between pictures. Others are composed for themselves.
  if (mFill && mMaskArt && !mMask) {
    if (mCompositeVersion == mVersion && mCompositeMask == mMaskArt.get() &&
        mCompositeMaskVersion == mMaskArt->mVersion && !mComposite.isNull())
      return mComposite;
    // Held here because MadeComposite may draw the art into a mask and let go of mMaskArt.
    const PicturePtr art = mMaskArt;
    // The version is part of the recipe, since the same art object may have been redrawn.
    const FillComposite want{art, art->mVersion, quint64(mFill->rgba64()), quint64(mMaskBackground.rgba64()),
                             Width(), Height(), mRatio, {}};
    auto same = [&want](const FillComposite& k) {
      return k.art == want.art && k.artVersion == want.artVersion && k.fill == want.fill &&
             k.background == want.background && k.width == want.width && k.height == want.height &&
             k.ratio == want.ratio;
    };
    std::vector<FillComposite>& kept = FillComposites();
    auto it = std::find_if(kept.begin(), kept.end(), same);
    if (it != kept.end()) {
      mComposite = it->image;
      // Noted as if composed here, so the next call returns at the first test without a search.
      mCompositeVersion = mVersion;
      mCompositeMask = art.get();
      mCompositeMaskVersion = art->mVersion;
      return mComposite;
    }
    const QImage made = MadeComposite();
    // The entry added longest ago goes first, however recently it was used.
    if (kept.size() >= kFillCompositesKept) kept.erase(kept.begin());
    kept.push_back(want);
    kept.back().image = made;
    return mComposite;
  }
  return MadeComposite();
}

const QImage& Picture::MadeComposite() const {
  Decode();
  const Picture* maskPicture = mMask.get();
  if (!maskPicture && mMaskArt) {
    // Art drawn unscaled over black gives a mask with the art's own colour values, so
    // art of the picture's size can stand in for the mask; on another background or at
    // another size it cannot.
    if (mMaskBackground != QColor(Qt::black) || mMaskArt->Width() != Width() || mMaskArt->Height() != Height() ||
        mMaskArt->mRatio != mRatio)
      maskPicture = const_cast<Picture*>(this)->Mask(false);
    else
      maskPicture = mMaskArt.get();
  }
  // Without a mask the picture's own pixels are the composite, and no copy is made.
  if (!maskPicture) return mImage;
  if (mCompositeVersion == mVersion && mCompositeMask == maskPicture &&
      mCompositeMaskVersion == maskPicture->mVersion && !mComposite.isNull())
    return mComposite;
  // Not premultiplied here, so that lowering the alpha leaves the colour values right; the result
  // is converted back at the end.
  QImage out = mImage.convertToFormat(QImage::Format_ARGB32);
  // Drawing the art into a mask would have drawn its composite.
  const QImage& mask = maskPicture == mMaskArt.get() ? mMaskArt->Composite() : maskPicture->Image();
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    const auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      // White in the mask hides and black shows. With alpha 200 and grey 55, shown is 200 and the
      // new alpha 200 * 200 / 255 = 156.
      const int shown = 255 - qGray(m[x]);
      line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), qAlpha(line[x]) * shown / 255);
    }
  }
  mComposite = out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  mComposite.setDevicePixelRatio(mRatio);
  mCompositeVersion = mVersion;
  mCompositeMask = maskPicture;
  mCompositeMaskVersion = maskPicture->mVersion;
  return mComposite;
}

void Graphics::DrawPicture(const Picture* pic, int x, int y, int w, int h, int sx, int sy, int sw, int sh) {
  if (!pic) return;
  // Sizes left out are taken from pic itself in logical pixels, before a denser drawing is chosen.
  if (w == kOwnSize) w = pic->Width();
  if (h == kOwnSize) h = pic->Height();
  if (sw == kOwnSize) sw = pic->Width();
  if (sh == kOwnSize) sh = pic->Height();
  if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
  // The source rectangle counts the drawing's own pixels; the target, the surface's
  // logical ones (the painter scales them to its density).
  const Picture* src = pic->ForRatio(mTarget.DevicePixelRatio());
  const qreal r = src->DevicePixelRatio();
  QPainter p(&mTarget.MutableImage());
  if (Clip) p.setClipRect(*Clip);
  if (w != sw || h != sh || r != mTarget.DevicePixelRatio()) p.setRenderHint(QPainter::SmoothPixmapTransform);
  if (r == 1)
    p.drawImage(QRect(x, y, w, h), src->Composite(), QRect(sx, sy, sw, sh));
  else
    p.drawImage(QRectF(x, y, w, h), src->Composite(), QRectF(sx * r, sy * r, sw * r, sh * r));
  // The painter has to finish with the image before the change is announced.
  p.end();
  mTarget.Touch();
}

void Graphics::DrawImage(const QImage& image, int x, int y) {
  if (image.isNull()) return;
  QPainter p(&mTarget.MutableImage());
  if (Clip) p.setClipRect(*Clip);
  p.drawImage(x, y, image);
  p.end();
  mTarget.Touch();
}

void Graphics::CopyImage(const QImage& image, int x, int y) {
  if (image.isNull()) return;
  QPainter p(&mTarget.MutableImage());
  if (Clip) p.setClipRect(*Clip);
  // Overwrites the target's alpha too, where DrawImage blends over what is there.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(x, y, image);
  p.end();
  mTarget.Touch();
}

void Graphics::FillRect(int x, int y, int w, int h) {
  QRect rect(x, y, w, h);
  // Clipped by hand before FillLater sees it, so that a fill cut short by the clip is not taken
  // for one of the whole picture.
  if (Clip) rect = rect.intersected(*Clip);
  if (rect.isEmpty()) return;
  if (mTarget.FillLater(rect, ForeColor)) return;
  QPainter p(&mTarget.MutableImage());
  p.fillRect(rect, ForeColor);
  p.end();
  mTarget.Touch();
}

void Graphics::DrawRect(int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return;
  QPainter p(&mTarget.MutableImage());
  if (Clip) p.setClipRect(*Clip);
  QPen pen(ForeColor);
  pen.setWidth(std::max(PenWidth, 1));
  pen.setJoinStyle(Qt::MiterJoin);
  p.setPen(pen);
  // The pen is centred on the outline, so it is moved inward. At width 10 with a pen of 2 the
  // outline runs from 1 to 9 and the ink from 0 to 10.
  const int inset = std::max(PenWidth, 1) / 2;
  p.drawRect(QRect(x + inset, y + inset, w - std::max(PenWidth, 1), h - std::max(PenWidth, 1)));
  p.end();
  mTarget.Touch();
}

void Graphics::DrawString(const QString& text, int x, int y) {
  QPainter p(&mTarget.MutableImage());
  if (Clip) p.setClipRect(*Clip);
  QFont font(TextFont);
  // Qt wants a pixel size above zero.
  font.setPixelSize(std::max(TextSize, 1));
  font.setBold(Bold);
  p.setFont(font);
  p.setPen(ForeColor);
  // y is the baseline of the text, not its top.
  p.drawText(x, y, text);
  p.end();
  mTarget.Touch();
}

QString DenseFileName(const QString& name) {
  const int dot = name.lastIndexOf(QLatin1Char('.'));
  return dot < 0 ? name + QStringLiteral("@2x") : name.left(dot) + QStringLiteral("@2x") + name.mid(dot);
}

qreal DensestScreenRatio() {
  qreal ratio = 1;
  // Screens exist only under a GUI application; without one the ratio stays 1.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    for (const QScreen* screen : QGuiApplication::screens()) ratio = std::max(ratio, screen->devicePixelRatio());
  return ratio;
}
