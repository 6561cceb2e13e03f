#pragma once
#include <QColor>
#include <QRect>
#include <algorithm>
#include <memory>
#include <optional>

#include "cards/RectClass.h"
#include "platform/Picture.h"

class QImage;

inline QRect ToQRect(const RectClass& r) { return QRect(r.mPosX, r.mPosY, r.mWidth, r.mHeight); }
inline RectClass ToRect(const QRect& r) { return RectClass(r.x(), r.y(), r.width(), r.height()); }

// Where flipped pixels go. The on-screen widget implements it by repainting the rectangle
// from the buffer; headless harnesses copy into an image.
class CanvasScreen {
 public:
  virtual ~CanvasScreen() = default;
  // rect lies within buffer; show it by the next pass through the event loop (animations
  // yield to it after each frame).
  virtual void ShowBufferRect(const QImage& buffer, const QRect& rect) = 0;
  // How far round a flipped rectangle the screen's pixels show it too: one pixel where
  // the screen smooths the buffer onto a fractional scale. The flip takes that much more.
  virtual int FlipMargin() const { return 0; }
  // Whether every rectangle handed over so far is on screen already. A screen that
  // cannot tell says no.
  virtual bool Settled() const { return false; }
};

// A screen that is just an image of the canvas's size; for harnesses and tests.
class ImageScreen : public CanvasScreen {
 public:
  void ShowBufferRect(const QImage& buffer, const QRect& rect) override;
  bool Settled() const override { return true; }
  QImage mImage;
  int mFlips = 0;
  QRect mLastRect;
};

// Double-buffered drawing surface of the card table. Everything draws into mBuffer and
// grows the dirty rectangle; FlipBuffer hands the dirty part (clipped to the buffer) to
// the screen. No widget code: the table's view implements CanvasScreen.
class BufferedCanvasClass {
 public:
  BufferedCanvasClass();
  virtual ~BufferedCanvasClass();
  BufferedCanvasClass(const BufferedCanvasClass&) = delete;
  BufferedCanvasClass& operator=(const BufferedCanvasClass&) = delete;

  // The canvas's size; InitializeBuffer makes the buffer this size.
  void SetCanvasSize(int width, int height);
  // The device pixel ratio InitializeBuffer makes the buffer at: the screen's own, so that
  // showing it is a plain copy. Sizes and positions stay in logical pixels; at a
  // fractional ratio every logical edge falls on a whole device pixel (DeviceRect).
  void SetDevicePixelRatio(qreal ratio) { mRatio = std::max<qreal>(ratio, 1); }
  qreal DevicePixelRatio() const { return mRatio; }
  // The buffer's pixels that draw the logical rectangle (DeviceRect at its ratio).
  QRect DeviceRect(const RectClass& rect) const;
  // Whether the buffer is there at the canvas's size and device pixel ratio.
  bool BufferFits() const;
  virtual int Width() const { return mCanvasWidth; }
  virtual int Height() const { return mCanvasHeight; }

  void SetScreen(CanvasScreen* screen) { mScreen = screen; }  // not owned; may be null
  CanvasScreen* GetScreen() const { return mScreen; }

  void DrawPicture(const Picture* picture, int x, int y);
  void DrawPicture(const PicturePtr& picture, int x, int y) { DrawPicture(picture.get(), x, y); }
  // Draws the part rect of the picture (clipped to the picture) at (x, y).
  void DrawPictureRect(const Picture* picture, int x, int y, const RectClass& rect);
  void DrawPictureRect(const PicturePtr& picture, int x, int y, const RectClass& rect) {
    DrawPictureRect(picture.get(), x, y, rect);
  }
  void EraseRect(const RectClass& rect);
  void EraseRect(int x, int y, int width, int height);
  // Copies the buffer under rect into the picture at (0, 0), replacing its pixels;
  // only what fits the picture. The picture takes the device size of that place, so that
  // drawn back there it covers the very pixels copied. Nothing when either is missing.
  void CopyBufferToPicture(Picture* picture, const RectClass* rect);
  void FlipBuffer();
  // While set, drawing changes the buffer only inside rect, and only that part counts as
  // dirty; nullopt draws everywhere again.
  void SetClip(const std::optional<RectClass>& rect);
  void InitializeBuffer();
  virtual void SetBackgroundColor(const QColor& color);

  const PicturePtr& GetBuffer() const { return mBuffer; }
  const std::optional<RectClass>& GetDirtyRect() const { return mDirtyRect; }
  // Whether the screen shows the buffer as it is: nothing drawn since the last flip, and
  // every flip on screen.
  bool ScreenShowsBuffer() const { return !mDirtyRect && mScreen && mScreen->Settled(); }
  const QColor& GetBackgroundColor() const { return mBackgroundColor; }

  Graphics* mBufferGraphics = nullptr;

 protected:
  QColor mBackgroundColor = QColor(38, 64, 13);

 private:
  void AddDirtyRect(int x, int y, int width, int height);
  bool Fractional() const;
  // A picture's part `part` (device pixels) drawn with the picture's top left at the
  // logical (x, y): at a fractional ratio, from the picture scaled once to that place's
  // device size.
  void DrawFractional(const Picture* picture, int x, int y, QRect part);

  PicturePtr mBuffer;
  struct Fitted;
  std::unique_ptr<Fitted> mFitted;
  std::optional<RectClass> mDirtyRect;
  std::optional<RectClass> mClip;
  CanvasScreen* mScreen = nullptr;
  int mCanvasWidth = 0;
  int mCanvasHeight = 0;
  qreal mRatio = 1;
};
