/*
 * Gives card tests a table that needs no window and artwork whose colours can be predicted. The
 * fake art builds flat pictures on request and caches them, the table draws them into a canvas
 * buffer that flips to an in-memory image, and tests read pixels back from either. The code under
 * test finds both through globals, so the fixture installs the art before it builds the table and
 * removes them in the opposite order.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <tuple>

#include "cards/BufferedCanvasClass.h"
#include "cards/CardArt.h"
#include "cards/CardTableContext.h"
#include "cards/CardbackClass.h"
#include "cards/DeckClass.h"
#include "cards/DragStackClass.h"
#include "cards/PlaceholderClass.h"

// Plain opaque pictures with one colour per face, so pixels tell which card shows where.
class FakeArt : public CardArt {
 public:
  static int Width(int size) { return size == 3 ? 71 : size == 2 ? 57 : 43; }
  static int Height(int size) { return size == 3 ? 96 : size == 2 ? 77 : 58; }
  // Rank 13 of suit 4 gives (195, 200, 200), so no channel overflows. Green is a multiple of 50
  // here but 20 in a back, so a face can't be mistaken for a back.
  static QRgb FaceColor(int rank, int suit) { return qRgb(rank * 15, suit * 50, 200); }
  static QRgb BackColor(int back) { return qRgb(200, 20, back * 60); }
  static constexpr QRgb kMarkerColor = qRgb(255, 255, 0);

  PicturePtr CardFace(int rank, int suit, int size) override {
    // Tested before the cache, so setting the flag also withholds faces that were already built.
    if (missingFaces) return nullptr;
    return Cached(faces, {rank, suit, size}, Width(size), Height(size), FaceColor(rank, suit));
  }
  PicturePtr CardBack(int back, int size) override {
    // Counts requests, not pictures built, so a test can tell whether a class asked again even
    // when the cache answers.
    ++backCalls;
    return Cached(backs, {back, size, 0}, Width(size), Height(size), BackColor(back));
  }
  // Left half black (tint shows), right half white (table shows).
  PicturePtr Placeholder(int kind, int size) override {
    auto& p = placeholders[{kind, size, 0}];
    if (!p) {
      p = Picture::Create(Width(size), Height(size));
      QImage& img = p->MutableImage();
      img.fill(Qt::white);
      for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width() / 2; ++x) img.setPixel(x, y, qRgb(0, 0, 0));
    }
    return p;
  }
  PicturePtr StackFullMarker(int size) override {
    ++markerCalls;
    return Cached(markers, {size, 0, 0}, 10 + size, 10 + size, kMarkerColor);
  }

  bool missingFaces = false;
  int backCalls = 0;
  int markerCalls = 0;

 private:
  using Key = std::tuple<int, int, int>;
  static PicturePtr Cached(std::map<Key, PicturePtr>& cache, Key key, int w, int h, QRgb color) {
    auto& p = cache[key];
    if (!p) {
      p = Picture::Create(w, h);
      p->MutableImage().fill(color);
    }
    return p;
  }
  std::map<Key, PicturePtr> faces, backs, placeholders, markers;
};

// A headless card table: a canvas with an image screen, back, marker, deck and drag stack.
class TestTable : public CardTableContext {
 public:
  TestTable(int width, int height, int size = 3, qreal ratio = 1) : cardback(0, size), marker(size) {
    canvas.SetCanvasSize(width, height);
    // The ratio has to be known before the buffer is made, since it decides how many pixels the
    // buffer holds.
    canvas.SetDevicePixelRatio(ratio);
    canvas.InitializeBuffer();
    canvas.SetScreen(&screen);
    // Starts with the table colour in both buffer and screen and, after the flip, with no dirty
    // rectangle left over.
    canvas.EraseRect(0, 0, width, height);
    canvas.FlipBuffer();
  }
  BufferedCanvasClass* GetCanvas() override { return &canvas; }
  CardbackClass* GetCardback() override { return &cardback; }
  StackFullMarkerClass* GetStackFullMarker() override { return &marker; }
  DragStackClass* GetDragStack() override { return dragStack.get(); }
  DeckClass* GetDeck() override { return deck.get(); }
  int32_t GetGameNumber() override { return gameNumber; }

  // Takes device pixels: at ratio 2 the logical point (5, 7) is read at (10, 14).
  QRgb Pixel(int x, int y) const { return canvas.GetBuffer()->Image().pixel(x, y); }
  QRgb TableColor() const { return canvas.GetBackgroundColor().rgb(); }

  BufferedCanvasClass canvas;
  ImageScreen screen;
  CardbackClass cardback;
  StackFullMarkerClass marker;
  std::unique_ptr<DragStackClass> dragStack;
  std::unique_ptr<DeckClass> deck;
  int32_t gameNumber = 0;
};

// Installs fake art and a table of the given size for each test.
class CardsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCardArt(&art);
    table = std::make_unique<TestTable>(600, 600);
    gCardTable = table.get();
  }
  void TearDown() override {
    gCardTable = nullptr;
    table.reset();
    SetCardArt(nullptr);
  }
  void ResizeTable(int w, int h) {
    // The assignment destroys the old table along with its deck and drag stack, so the global must
    // not point to it meanwhile.
    gCardTable = nullptr;
    table = std::make_unique<TestTable>(w, h);
    gCardTable = table.get();
  }

  FakeArt art;
  std::unique_ptr<TestTable> table;
};
