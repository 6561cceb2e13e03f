#include "cards/BufferedCanvasClass.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "platform/PlatformGlobals.h"
#include "platform/ScreenPixels.h"

void ImageScreen::ShowBufferRect(const QImage& buffer, const QRect& rect) {
  if (mImage.size() != buffer.size()) {
    mImage = QImage(buffer.size(), QImage::Format_ARGB32_Premultiplied);
    mImage.fill(Qt::black);
  }
  // Pixel for pixel, at the buffer's density: the pixels that draw the rectangle.
  const QRect pixels = DeviceRect(rect, buffer.devicePixelRatio()).intersected(buffer.rect());
  QPainter p(&mImage);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(pixels, buffer, pixels);
  p.end();
  ++mFlips;
  mLastRect = rect;
}

// Pictures scaled to the device sizes they are drawn at, made once from their densest
// drawing. A card's device size depends on where its logical edges round to, so a
// picture has at most two widths and two heights here.
struct BufferedCanvasClass::Fitted {
  struct Key {
    qint64 image;
    int width;
    int height;
    bool operator==(const Key&) const = default;
  };
  struct Hash {
    size_t operator()(const Key& k) const {
      return std::hash<qint64>()(k.image) ^ (std::hash<int>()(k.width) << 1) ^ (std::hash<int>()(k.height) << 17);
    }
  };
  std::unordered_map<Key, QImage, Hash> images;
  qint64 bytes = 0;
  qreal ratio = 0;

  const QImage& Get(const QImage& from, QSize size) {
    const Key key{from.cacheKey(), size.width(), size.height()};
    auto it = images.find(key);
    if (it != images.end()) return it->second;
    // Pictures gone or redrawn, and other card sizes, leave stale entries; one table's
    // worth at the largest cards stays well below this.
    if (bytes > qint64(64) << 20) Clear();
    QImage scaled = from.size() == size ? from : from.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled = scaled.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    scaled.setDevicePixelRatio(1);
    bytes += scaled.sizeInBytes();
    return images.emplace(key, std::move(scaled)).first->second;
  }
  void Clear() {
    images.clear();
    bytes = 0;
  }
};

BufferedCanvasClass::BufferedCanvasClass() : mFitted(std::make_unique<Fitted>()) {}
BufferedCanvasClass::~BufferedCanvasClass() = default;

bool BufferedCanvasClass::Fractional() const { return !WholeRatio(mRatio); }

QRect BufferedCanvasClass::DeviceRect(const RectClass& rect) const { return ::DeviceRect(ToQRect(rect), mRatio); }

void BufferedCanvasClass::DrawFractional(const Picture* picture, int x, int y, QRect part) {
  const QRect whole = DeviceRect(RectClass(x, y, picture->Width(), picture->Height()));
  QImage& target = mBuffer->MutableImage();
  part = part.intersected(whole).intersected(target.rect());
  if (mClip) part = part.intersected(DeviceRect(*mClip));
  if (part.isEmpty()) return;
  if (mFitted->ratio != mRatio) {
    mFitted->Clear();
    mFitted->ratio = mRatio;
  }
  QImage view = DeviceView(target);
  QPainter p(&view);
  if (picture->DevicePixelRatio() == mRatio) {
    // A copy of this buffer: its own pixels back, those of the place it was copied from.
    const QImage pixels = DeviceView(picture->Composite());
    part = part.intersected(pixels.rect().translated(whole.topLeft()));
    if (!part.isEmpty()) p.drawImage(part.topLeft(), pixels, part.translated(-whole.topLeft()));
  } else {
    const QImage& fitted = mFitted->Get(picture->ForRatio(mRatio)->Composite(), whole.size());
    p.drawImage(part.topLeft(), fitted, part.translated(-whole.topLeft()));
  }
  p.end();
  mBuffer->Touch();
}

void BufferedCanvasClass::SetCanvasSize(int width, int height) {
  mCanvasWidth = std::max(width, 0);
  mCanvasHeight = std::max(height, 0);
}

void BufferedCanvasClass::InitializeBuffer() {
  mBuffer = Picture::Create(Width(), Height(), gBitDepth, mRatio);
  mBufferGraphics = mBuffer->GetGraphics();
  SetClip(mClip);
}

bool BufferedCanvasClass::BufferFits() const {
  return mBuffer && mBuffer->Width() == Width() && mBuffer->Height() == Height() &&
         mBuffer->DevicePixelRatio() == mRatio;
}

void BufferedCanvasClass::SetBackgroundColor(const QColor& color) { mBackgroundColor = color; }

void BufferedCanvasClass::DrawPicture(const Picture* picture, int x, int y) {
  if (!picture || !mBufferGraphics) return;
  if (Fractional())
    DrawFractional(picture, x, y, DeviceRect(RectClass(x, y, picture->Width(), picture->Height())));
  else
    mBufferGraphics->DrawPicture(picture, x, y);
  AddDirtyRect(x, y, picture->Width(), picture->Height());
}

void BufferedCanvasClass::DrawPictureRect(const Picture* picture, int x, int y, const RectClass& rect) {
  if (!picture || !mBufferGraphics) return;
  // A strip asked for past the picture's edge draws only the part that exists.
  const QRect want(rect.mPosX, rect.mPosY, rect.mWidth, rect.mHeight);
  const QRect src = want.intersected(QRect(0, 0, picture->Width(), picture->Height()));
  if (src.isEmpty()) return;
  const int dx = x + (src.x() - want.x());
  const int dy = y + (src.y() - want.y());
  if (Fractional()) {
    // Placed as the whole picture would be, so that a part shows the very pixels the
    // whole one does there.
    DrawFractional(picture, dx - src.x(), dy - src.y(), DeviceRect(RectClass(dx, dy, src.width(), src.height())));
    AddDirtyRect(dx, dy, src.width(), src.height());
    return;
  }
  mBufferGraphics->DrawPicture(picture, dx, dy, src.width(), src.height(), src.x(), src.y(), src.width(),
                               src.height());
  AddDirtyRect(dx, dy, src.width(), src.height());
}

void BufferedCanvasClass::EraseRect(const RectClass& rect) {
  EraseRect(rect.mPosX, rect.mPosY, rect.mWidth, rect.mHeight);
}

void BufferedCanvasClass::EraseRect(int x, int y, int width, int height) {
  if (!mBufferGraphics) return;
  if (Fractional()) {
    QRect pixels = DeviceRect(RectClass(x, y, width, height));
    if (mClip) pixels = pixels.intersected(DeviceRect(*mClip));
    pixels = pixels.intersected(mBuffer->Image().rect());
    if (!pixels.isEmpty()) {
      QImage view = DeviceView(mBuffer->MutableImage());
      QPainter p(&view);
      p.fillRect(pixels, mBackgroundColor);
      p.end();
      mBuffer->Touch();
    }
  } else {
    mBufferGraphics->ForeColor = mBackgroundColor;
    mBufferGraphics->FillRect(x, y, width, height);
  }
  AddDirtyRect(x, y, width, height);
}

void BufferedCanvasClass::CopyBufferToPicture(Picture* picture, const RectClass* rect) {
  if (!rect || !picture || !mBuffer) return;
  // The copy keeps the buffer's density, so that drawing it back is pixel for pixel.
  const qreal r = mBuffer->DevicePixelRatio();
  if (picture->DevicePixelRatio() != r) picture->SetDensity(r);
  const QImage& from = mBuffer->Image();
  QImage& to = picture->MutableImage();
  // Only what fits the picture, in the device pixels of the place it is copied from, so
  // that drawing it back there puts back every pixel it covers and no other.
  const QRect at = DeviceRect(RectClass(rect->mPosX, rect->mPosY, std::min(rect->mWidth, picture->Width()),
                                        std::min(rect->mHeight, picture->Height())));
  if (at.isEmpty()) return;
  if (to.size() != at.size()) {
    to = QImage(at.size(), to.format());
    to.setDevicePixelRatio(r);
    to.fill(Qt::white);
  }
  // Only what lies on the buffer; the rest of the picture stays.
  const QRect src = at.intersected(from.rect());
  if (src.isEmpty()) return;
  const int ox = src.x() - at.x();
  const int oy = src.y() - at.y();
  if (to.format() == from.format()) {
    const size_t bytes = static_cast<size_t>(src.width()) * 4;
    for (int row = 0; row < src.height(); ++row) {
      const uchar* s = from.constScanLine(src.y() + row) + static_cast<size_t>(src.x()) * 4;
      uchar* d = to.scanLine(oy + row) + static_cast<size_t>(ox) * 4;
      std::memcpy(d, s, bytes);
    }
  } else {
    QPainter p(&to);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QRectF(qreal(ox) / r, qreal(oy) / r, qreal(src.width()) / r, qreal(src.height()) / r), from,
                src);
  }
  picture->Touch();
}

void BufferedCanvasClass::FlipBuffer() {
  if (!mBuffer) return;
  const QRect whole(0, 0, mBuffer->Width(), mBuffer->Height());
  QRect rect = whole;
  if (mDirtyRect) {
    // Piles parked far off the table pull the dirty rectangle out; only the buffer shows.
    const int m = mScreen ? mScreen->FlipMargin() : 0;
    rect = ToQRect(*mDirtyRect)
               .adjusted(-m, -m, m, m)
               .intersected(whole);
    mDirtyRect.reset();
  }
  if (mScreen && !rect.isEmpty()) mScreen->ShowBufferRect(mBuffer->Image(), rect);
}

void BufferedCanvasClass::SetClip(const std::optional<RectClass>& rect) {
  mClip = rect;
  if (mBufferGraphics) {
    if (rect)
      mBufferGraphics->Clip = ToQRect(*rect);
    else
      mBufferGraphics->Clip.reset();
  }
}

void BufferedCanvasClass::AddDirtyRect(int x, int y, int width, int height) {
  if (mClip) {
    const QRect r = QRect(x, y, width, height).intersected(ToQRect(*mClip));
    if (r.isEmpty()) return;
    x = r.x(), y = r.y(), width = r.width(), height = r.height();
  }
  if (!mDirtyRect) {
    mDirtyRect = RectClass(x, y, width, height);
    return;
  }
  RectClass& d = *mDirtyRect;
  const int right = d.mPosX + d.mWidth;
  const int bottom = d.mPosY + d.mHeight;
  if (x < d.mPosX) d.mPosX = x;
  if (y < d.mPosY) d.mPosY = y;
  d.mWidth = std::max(right, x + width) - d.mPosX;
  d.mHeight = std::max(bottom, y + height) - d.mPosY;
}
