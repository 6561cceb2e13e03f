#include "cards/BufferedCanvasClass.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "platform/PlatformGlobals.h"

void ImageScreen::ShowBufferRect(const QImage& buffer, const QRect& rect) {
  if (mImage.size() != buffer.size()) {
    mImage = QImage(buffer.size(), QImage::Format_ARGB32_Premultiplied);
    mImage.fill(Qt::black);
  }
  // Pixel for pixel, at the buffer's density.
  const int r = static_cast<int>(buffer.devicePixelRatio());
  const QRect pixels(rect.x() * r, rect.y() * r, rect.width() * r, rect.height() * r);
  QPainter p(&mImage);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(pixels, buffer, pixels);
  p.end();
  ++mFlips;
  mLastRect = rect;
}

BufferedCanvasClass::BufferedCanvasClass() = default;
BufferedCanvasClass::~BufferedCanvasClass() = default;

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
  mBufferGraphics->DrawPicture(picture, dx, dy, src.width(), src.height(), src.x(), src.y(), src.width(),
                               src.height());
  AddDirtyRect(dx, dy, src.width(), src.height());
}

void BufferedCanvasClass::EraseRect(const RectClass& rect) {
  EraseRect(rect.mPosX, rect.mPosY, rect.mWidth, rect.mHeight);
}

void BufferedCanvasClass::EraseRect(int x, int y, int width, int height) {
  if (!mBufferGraphics) return;
  mBufferGraphics->ForeColor = mBackgroundColor;
  mBufferGraphics->FillRect(x, y, width, height);
  AddDirtyRect(x, y, width, height);
}

void BufferedCanvasClass::CopyBufferToPicture(Picture* picture, const RectClass* rect) {
  if (!rect || !picture || !mBuffer) return;
  // The copy keeps the buffer's density, so that drawing it back is pixel for pixel.
  const int r = static_cast<int>(mBuffer->DevicePixelRatio());
  if (picture->DevicePixelRatio() != r) picture->SetDensity(r);
  const QImage& from = mBuffer->Image();
  QImage& to = picture->MutableImage();
  // Only what lies on the buffer and fits the picture; the rest of the picture stays.
  const QRect src = QRect(rect->mPosX * r, rect->mPosY * r, std::min(rect->mWidth * r, to.width()),
                          std::min(rect->mHeight * r, to.height()))
                        .intersected(from.rect());
  if (src.isEmpty()) return;
  const int ox = src.x() - rect->mPosX * r;
  const int oy = src.y() - rect->mPosY * r;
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
