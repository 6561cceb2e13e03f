#include <gtest/gtest.h>


#include "platform/Picture.h"

namespace {

// A picture whose pixels are made at once, painted by the same steps as `steps`.
PicturePtr Eager(int w, int h, const std::function<void(Picture&)>& steps) {
  QImage white(w, h, QImage::Format_ARGB32_Premultiplied);
  white.fill(Qt::white);
  PicturePtr pic = Picture::FromImage(white);
  steps(*pic);
  return pic;
}

// Art with every grey and some transparency, so that the background of a mask shows.
PicturePtr Art(int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgba((x * 37) & 255, (y * 53) & 255, (x * y) & 255, (x + y) % 3 ? 255 : 90));
  return Picture::FromImage(image);
}

}  // namespace

// Pictures whose pixels are made late must come out as those made at once: the same
// drawing steps, in the same order, on the same pixels.
TEST(PictureTest, PixelsMadeWhenFirstNeededAreThoseMadeAtOnce) {
  const PicturePtr art = Art(12, 9);
  struct Case {
    const char* name;
    std::function<void(Picture&)> steps;
  };
  const Case cases[] = {
      {"nothing drawn", [](Picture&) {}},
      {"whole fill", [](Picture& p) {
         p.GetGraphics()->ForeColor = QColor(10, 200, 30);
         p.GetGraphics()->FillRect(0, 0, 12, 9);
       }},
      {"fill larger than the picture", [](Picture& p) {
         p.GetGraphics()->ForeColor = QColor(10, 200, 30);
         p.GetGraphics()->FillRect(-5, -5, 40, 40);
       }},
      {"part fill", [](Picture& p) {
         p.GetGraphics()->ForeColor = QColor(10, 200, 30);
         p.GetGraphics()->FillRect(2, 2, 5, 5);
       }},
      {"see-through fill", [](Picture& p) {
         p.GetGraphics()->ForeColor = QColor(10, 200, 30, 100);
         p.GetGraphics()->FillRect(0, 0, 12, 9);
       }},
      {"fill, then fill again", [](Picture& p) {
         p.GetGraphics()->ForeColor = Qt::red;
         p.GetGraphics()->FillRect(0, 0, 12, 9);
         p.GetGraphics()->ForeColor = Qt::blue;
         p.GetGraphics()->FillRect(0, 0, 12, 9);
       }},
      {"mask on black", [art](Picture& p) { p.MaskWith(art); }},
      {"mask on white, then fill", [art](Picture& p) {
         p.MaskWith(art, Qt::white);
         p.GetGraphics()->ForeColor = QColor(69, 102, 36);
         p.GetGraphics()->FillRect(0, 0, 12, 9);
       }},
      {"mask art of another size", [](Picture& p) { p.MaskWith(Art(5, 4)); }},
  };
  for (const Case& c : cases) {
    const PicturePtr late = Picture::Create(12, 9);
    c.steps(*late);
    // What MaskWith stands for, done at once.
    const PicturePtr once = Eager(12, 9, [&c](Picture& p) {
      c.steps(p);
      if (!p.HasMask()) return;
      p.Mask(false);
    });
    EXPECT_EQ(late->Width(), 12) << c.name;
    EXPECT_EQ(late->Height(), 9) << c.name;
    EXPECT_EQ(late->Composite(), once->Composite()) << c.name;
    EXPECT_EQ(late->Image(), once->Image()) << c.name;
    EXPECT_EQ(late->HasMask(), once->HasMask()) << c.name;
    if (late->HasMask()) {
      EXPECT_EQ(late->Mask(false)->Image(), once->Mask(false)->Image()) << c.name;
    }
  }

  // A mask painted by hand, the old way, is what MaskWith gives.
  for (const QColor& background : {QColor(Qt::black), QColor(Qt::white)}) {
    const PicturePtr byHand = Picture::Create(12, 9);
    Picture* mask = byHand->Mask(true);
    mask->MutableImage().fill(background);
    mask->GetGraphics()->DrawPicture(art.get(), 0, 0);
    const PicturePtr late = Picture::Create(12, 9);
    late->MaskWith(art, background);
    EXPECT_EQ(late->Composite(), byHand->Composite()) << background.name().toStdString();
    EXPECT_EQ(late->Mask(false)->Image(), byHand->Mask(false)->Image()) << background.name().toStdString();
  }

  // A deferred picture decodes once, and not for its size.
  int decodes = 0;
  const PicturePtr deferred = Picture::Deferred(3, 2, [&decodes] {
    ++decodes;
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(Qt::green);
    return image;
  });
  EXPECT_EQ(deferred->Width() * deferred->Height(), 6);
  EXPECT_EQ(decodes, 0);
  EXPECT_EQ(deferred->Image().pixel(2, 1), qRgb(0, 255, 0));
  EXPECT_EQ(deferred->Composite().pixel(0, 0), qRgb(0, 255, 0));
  EXPECT_EQ(decodes, 1);
  // A decode that gives the wrong size leaves the picture white at its own size.
  const PicturePtr broken = Picture::Deferred(4, 4, [] { return QImage(); });
  EXPECT_EQ(broken->Image().size(), QSize(4, 4));
  EXPECT_EQ(broken->Image().pixel(3, 3), qRgb(255, 255, 255));
}

// An empty pile's picture is a fill shown through art. On a dense surface it takes the art's
// double-density drawing, and a new fill colour shows there too.
TEST(PictureTest, FillThroughArtDrawsAtTheArtsDensity) {
  const PicturePtr art = Picture::Create(4, 3);  // 1x: all white, so it would hide everything
  const PicturePtr denseArt = Picture::Create(4, 3, 32, 2);
  QImage& shape = denseArt->MutableImage();
  for (int y = 0; y < shape.height(); ++y) shape.setPixel(0, y, qRgb(0, 0, 0));  // one device column shows
  denseArt->Touch();
  art->SetDenseSource([denseArt] { return denseArt; });

  const PicturePtr pile = Picture::Create(4, 3);
  pile->MaskWith(art, Qt::white);
  for (const QColor colour : {QColor(10, 200, 30), QColor(200, 10, 30)}) {
    pile->GetGraphics()->ForeColor = colour;
    pile->GetGraphics()->FillRect(0, 0, 4, 3);
    const PicturePtr surface = Picture::Create(4, 3, 32, 2);
    surface->GetGraphics()->ForeColor = Qt::black;
    surface->GetGraphics()->FillRect(0, 0, 4, 3);
    surface->GetGraphics()->DrawPicture(pile.get(), 0, 0);
    const QImage& out = surface->Image();
    ASSERT_EQ(out.size(), QSize(8, 6));
    EXPECT_EQ(out.pixel(0, 5), colour.rgb());
    EXPECT_EQ(out.pixel(1, 0), qRgb(0, 0, 0));
    // At 1x the same picture shows nothing through its all-white art.
    const PicturePtr flat = Picture::Create(4, 3);
    flat->GetGraphics()->ForeColor = Qt::black;
    flat->GetGraphics()->FillRect(0, 0, 4, 3);
    flat->GetGraphics()->DrawPicture(pile.get(), 0, 0);
    EXPECT_EQ(flat->Image().pixel(0, 0), qRgb(0, 0, 0));
  }
}

// An empty pile's shape is made anew at every deal. Made again from the same fill and art it
// shows the same pixels, from one image; drawing on one of them afterwards changes only it.
TEST(PictureTest, AShapeMadeAgainSharesItsPixelsUntilDrawnOn) {
  const PicturePtr art = Art(12, 9);
  auto shape = [&art](const QColor& fill) {
    PicturePtr pic = Picture::Create(12, 9);
    pic->MaskWith(art, Qt::white);
    pic->GetGraphics()->ForeColor = fill;
    pic->GetGraphics()->FillRect(0, 0, 12, 9);
    return pic;
  };
  // The same shape by a mask drawn by hand, which is never shared.
  auto byHand = [&art](const QColor& fill) {
    PicturePtr pic = Picture::Create(12, 9);
    Graphics* mask = pic->Mask(true)->GetGraphics();
    mask->ForeColor = Qt::white;
    mask->FillRect(0, 0, 12, 9);
    mask->DrawPicture(art.get(), 0, 0);
    pic->GetGraphics()->ForeColor = fill;
    pic->GetGraphics()->FillRect(0, 0, 12, 9);
    return pic;
  };
  const QColor tint(69, 102, 36), other(200, 30, 40);
  const PicturePtr first = shape(tint), again = shape(tint), otherTint = shape(other);
  EXPECT_EQ(first->Composite(), byHand(tint)->Composite());
  EXPECT_EQ(again->Composite().cacheKey(), first->Composite().cacheKey());
  EXPECT_EQ(otherTint->Composite(), byHand(other)->Composite());
  EXPECT_NE(otherTint->Composite(), first->Composite());

  const QImage kept = again->Composite();
  first->GetGraphics()->ForeColor = other;
  first->GetGraphics()->FillRect(0, 0, 6, 9);
  const PicturePtr halfByHand = byHand(tint);
  halfByHand->GetGraphics()->ForeColor = other;
  halfByHand->GetGraphics()->FillRect(0, 0, 6, 9);
  EXPECT_EQ(first->Composite(), halfByHand->Composite());
  EXPECT_EQ(again->Composite(), kept);
  EXPECT_EQ(shape(tint)->Composite(), kept);
}
