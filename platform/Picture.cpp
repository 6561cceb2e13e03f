#include "platform/Picture.h"

#include <QPainter>

namespace {
std::function<QImage()> Filled(int width, int height, const QColor& color) {
  return [width, height, color] {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
  };
}
}  // namespace

PicturePtr Picture::Create(int width, int height, int /*depth*/) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  return Deferred(width, height, Filled(width, height, Qt::white));
}

bool Picture::FillLater(const QRect& rect, const QColor& color) {
  if (!mDecode || color.alpha() != 255 || !rect.contains(QRect(0, 0, mDeferredWidth, mDeferredHeight))) return false;
  mDecode = Filled(mDeferredWidth, mDeferredHeight, color);
  Touch();
  return true;
}

PicturePtr Picture::FromImage(const QImage& image) {
  if (image.isNull()) return nullptr;
  auto pic = std::make_shared<Picture>(0, 0);
  pic->mImage = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  return pic;
}

PicturePtr Picture::Deferred(int width, int height, std::function<QImage()> decode) {
  auto pic = std::make_shared<Picture>(0, 0);
  pic->mDeferredWidth = std::max(width, 0);
  pic->mDeferredHeight = std::max(height, 0);
  pic->mDecode = std::move(decode);
  return pic;
}

void Picture::DecodeNow() const {
  const QImage decoded = mDecode();
  mDecode = nullptr;  // also lets go of the file's bytes
  if (decoded.width() == mDeferredWidth && decoded.height() == mDeferredHeight) {
    mImage = decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  } else {
    mImage = QImage(mDeferredWidth, mDeferredHeight, QImage::Format_ARGB32_Premultiplied);
    mImage.fill(Qt::white);
  }
}

Picture::Picture(int width, int height)
    : mImage(std::max(width, 0), std::max(height, 0), QImage::Format_ARGB32_Premultiplied) {
  mImage.fill(Qt::white);
}

Picture::~Picture() = default;

Picture* Picture::Mask(bool create) {
  if (!mMask && (create || mMaskArt)) {
    mMask = std::make_unique<Picture>(Width(), Height());
    mMask->mImage.fill(mMaskArt ? mMaskBackground : QColor(Qt::black));
    if (mMaskArt) mMask->GetGraphics()->DrawPicture(mMaskArt.get(), 0, 0);
    mMaskArt.reset();
  }
  return mMask.get();
}

void Picture::MaskWith(PicturePtr art, const QColor& background) {
  mMask.reset();
  mMaskArt = std::move(art);
  mMaskBackground = background;
  ++mVersion;
}

Graphics* Picture::GetGraphics() {
  if (!mGraphics) mGraphics = std::make_unique<Graphics>(*this);
  return mGraphics.get();
}

const QImage& Picture::Composite() const {
  Decode();
  const Picture* maskPicture = mMask.get();
  if (!maskPicture && mMaskArt) {
    // Art drawn unscaled over black gives a mask with the art's own colour values, so
    // art of the picture's size can stand in for the mask; on another background or at
    // another size it cannot.
    if (mMaskBackground != QColor(Qt::black) || mMaskArt->Width() != Width() || mMaskArt->Height() != Height())
      maskPicture = const_cast<Picture*>(this)->Mask(false);
    else
      maskPicture = mMaskArt.get();
  }
  if (!maskPicture) return mImage;
  if (mCompositeVersion == mVersion && mCompositeMask == maskPicture &&
      mCompositeMaskVersion == maskPicture->mVersion && !mComposite.isNull())
    return mComposite;
  QImage out = mImage.convertToFormat(QImage::Format_ARGB32);
  // Drawing the art into a mask would have drawn its composite.
  const QImage& mask = maskPicture == mMaskArt.get() ? mMaskArt->Composite() : maskPicture->Image();
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    const auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      const int shown = 255 - qGray(m[x]);
      line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), qAlpha(line[x]) * shown / 255);
    }
  }
  mComposite = out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  mCompositeVersion = mVersion;
  mCompositeMask = maskPicture;
  mCompositeMaskVersion = maskPicture->mVersion;
  return mComposite;
}

void Graphics::DrawPicture(const Picture* pic, int x, int y, int w, int h, int sx, int sy, int sw, int sh) {
  if (!pic) return;
  if (w == kOwnSize) w = pic->Width();
  if (h == kOwnSize) h = pic->Height();
  if (sw == kOwnSize) sw = pic->Width();
  if (sh == kOwnSize) sh = pic->Height();
  if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
  QPainter p(&mTarget.MutableImage());
  if (w != sw || h != sh) p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRect(x, y, w, h), pic->Composite(), QRect(sx, sy, sw, sh));
  p.end();
  mTarget.Touch();
}

void Graphics::DrawImage(const QImage& image, int x, int y) {
  if (image.isNull()) return;
  QPainter p(&mTarget.MutableImage());
  p.drawImage(x, y, image);
  p.end();
  mTarget.Touch();
}

void Graphics::CopyImage(const QImage& image, int x, int y) {
  if (image.isNull()) return;
  QPainter p(&mTarget.MutableImage());
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(x, y, image);
  p.end();
  mTarget.Touch();
}

void Graphics::FillRect(int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return;
  if (mTarget.FillLater(QRect(x, y, w, h), ForeColor)) return;
  QPainter p(&mTarget.MutableImage());
  p.fillRect(QRect(x, y, w, h), ForeColor);
  p.end();
  mTarget.Touch();
}

void Graphics::DrawRect(int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return;
  QPainter p(&mTarget.MutableImage());
  QPen pen(ForeColor);
  pen.setWidth(std::max(PenWidth, 1));
  pen.setJoinStyle(Qt::MiterJoin);
  p.setPen(pen);
  const int inset = std::max(PenWidth, 1) / 2;
  p.drawRect(QRect(x + inset, y + inset, w - std::max(PenWidth, 1), h - std::max(PenWidth, 1)));
  p.end();
  mTarget.Touch();
}

void Graphics::DrawString(const QString& text, int x, int y) {
  QPainter p(&mTarget.MutableImage());
  QFont font(TextFont);
  font.setPixelSize(std::max(TextSize, 1));
  font.setBold(Bold);
  p.setFont(font);
  p.setPen(ForeColor);
  p.drawText(x, y, text);
  p.end();
  mTarget.Touch();
}
