#include <gtest/gtest.h>

#include <QImage>
#include <initializer_list>
#include <memory>
#include <vector>

#include "CardsFixture.h"
#include "cards/BufferedPictureClass.h"
#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "platform/Nil.h"

class DrawingTest : public CardsTest {
 protected:
  CardClass* Card(int rank, int suit = 1, int face = kFaceUp) {
    cards.push_back(std::make_unique<CardClass>(rank, suit, 3));
    cards.back()->mFace = face;
    return cards.back().get();
  }
  // Clears the buffer and the dirty rectangle.
  void Clear() {
    table->canvas.EraseRect(0, 0, table->canvas.Width(), table->canvas.Height());
    table->canvas.FlipBuffer();
  }
  QImage Buffer() const { return table->canvas.GetBuffer()->Image().copy(); }
  QRgb Face(int rank, int suit = 1) const { return FakeArt::FaceColor(rank, suit); }

  std::vector<std::unique_ptr<CardClass>> cards;
};

namespace {

// A face whose mask hides the given pixels, as the rounded corners of the real faces do.
PicturePtr FaceWithHoles(QRgb color, std::initializer_list<QPoint> holes) {
  PicturePtr p = Picture::Create(FakeArt::Width(3), FakeArt::Height(3));
  p->MutableImage().fill(color);
  QImage& mask = p->Mask(true)->MutableImage();
  for (const QPoint& at : holes) mask.setPixel(at, qRgb(255, 255, 255));
  p->Mask(true)->Touch();
  p->Touch();
  return p;
}

}  // namespace

TEST_F(DrawingTest, FannedCardsAreDrawnWholeAsFarAsTheNextCardLeavesThemVisible) {
  StackClass pile;
  pile.mPosX = 100;
  pile.mPosY = 100;
  pile.mFaceUpDisplaceY = 0.26;  // 25 px; corner 10 at the large size
  for (int r = 1; r <= 3; ++r) pile.AddCard(Card(r));
  CardClass* middle = pile.mBottomCard->mNextCard;
  Clear();
  middle->Draw();  // one 71 x 35 piece, its top corners included
  EXPECT_EQ(table->canvas.GetDirtyRect(), RectClass(100, 125, 71, 35));
  for (const QPoint& p : {QPoint(100, 125), QPoint(170, 125), QPoint(100, 159), QPoint(170, 159)})
    EXPECT_EQ(table->Pixel(p.x(), p.y()), Face(2)) << p.x() << "," << p.y();
  EXPECT_EQ(table->Pixel(100, 160), table->TableColor());
  Clear();
  pile.mBottomCard->Draw();
  EXPECT_EQ(table->canvas.GetDirtyRect(), RectClass(100, 100, 71, 35));
  Clear();
  pile.mTopCard->Draw();
  EXPECT_EQ(table->canvas.GetDirtyRect(), RectClass(100, 150, 71, 96));

  // The card beneath shows only where the card on top is transparent, down to the corner's
  // depth; everywhere else each card shows itself.
  pile.mTopCard->mPicture = FaceWithHoles(Face(3), {QPoint(0, 0), QPoint(70, 0), QPoint(0, 9), QPoint(5, 10)});
  Clear();
  pile.Draw();
  EXPECT_EQ(table->canvas.GetDirtyRect(), RectClass(100, 100, 71, 146));
  EXPECT_EQ(table->Pixel(100, 125), Face(2));
  EXPECT_EQ(table->Pixel(102, 127), Face(2));
  EXPECT_EQ(table->Pixel(100, 150), Face(2));  // through the top card's corners
  EXPECT_EQ(table->Pixel(170, 150), Face(2));
  EXPECT_EQ(table->Pixel(100, 159), Face(2));
  EXPECT_EQ(table->Pixel(105, 160), table->TableColor());  // deeper than the corner: not painted beneath
  EXPECT_EQ(table->Pixel(101, 150), Face(3));
  EXPECT_EQ(table->Pixel(102, 152), Face(3));
  EXPECT_EQ(table->Pixel(170, 245), Face(3));
}

TEST_F(DrawingTest, SidewaysFanDrawsEachCardWholeAndNeverPastTheCard) {
  StackClass pile;
  pile.mPosX = 100;
  pile.mPosY = 100;
  pile.mFaceUpDisplaceX = 0.2;  // 14 px
  for (int r = 1; r <= 2; ++r) pile.AddCard(Card(r));
  CardClass* bottom = pile.mBottomCard;
  Clear();
  bottom->Draw();
  EXPECT_EQ(table->canvas.GetDirtyRect(), RectClass(100, 100, 24, 96));
  Clear();
  pile.Draw();
  EXPECT_EQ(table->Pixel(113, 100), Face(1));
  EXPECT_EQ(table->Pixel(114, 100), Face(2));  // top-left corner of card 2
  EXPECT_EQ(table->Pixel(114, 195), Face(2));
  EXPECT_EQ(table->Pixel(184, 195), Face(2));

  // A next card further away than the card is wide: the card is drawn whole, no wider.
  bottom->mNextCard->mPosX = bottom->mPosX + 300;
  Clear();
  bottom->Draw();
  EXPECT_EQ(table->canvas.GetDirtyRect(), RectClass(100, 100, 71, 96));
}

TEST_F(DrawingTest, FaceDownCardsShowTheTablesCurrentBack) {
  StackClass pile;
  pile.mPosX = 10;
  pile.mPosY = 10;
  pile.AddCard(Card(5, 2, kFaceDown));
  Clear();
  pile.Draw();
  EXPECT_EQ(table->Pixel(40, 40), FakeArt::BackColor(0));
  table->cardback.ChangeCardback(3);
  pile.Draw();
  EXPECT_EQ(table->Pixel(40, 40), FakeArt::BackColor(3));
}

TEST_F(DrawingTest, UnfannedPileDrawsItsTopAndTheMarkerOnlyWhenFull) {
  StackClass pile;
  pile.mPosX = 200;
  pile.mPosY = 200;
  pile.mFullNumCards = 13;
  PlaceholderClass ace(1, 3);
  ace.SetContrast(QColor(38, 64, 13));
  pile.SetPlaceholder(&ace);
  Clear();
  pile.Draw();
  EXPECT_EQ(table->canvas.GetDirtyRect(), RectClass(200, 200, 71, 96));
  EXPECT_EQ(table->Pixel(205, 250), PlaceholderClass::TintFor(QColor(38, 64, 13)).rgb());

  for (int r = 1; r <= 14; ++r) {
    pile.AddCard(Card(r > 13 ? 1 : r, 3));
    Clear();
    pile.Draw();
    EXPECT_EQ(table->Pixel(270, 295), Face(r > 13 ? 1 : r, 3));
    EXPECT_EQ(table->Pixel(201, 201) == FakeArt::kMarkerColor, r == 13) << r;
  }
}

TEST_F(DrawingTest, DirtyRectangleGrowsAndTheFlipCopiesOnlyIt) {
  BufferedCanvasClass& canvas = table->canvas;
  const PicturePtr red = Picture::Create(20, 20);
  red->MutableImage().fill(qRgb(255, 0, 0));
  const PicturePtr blue = Picture::Create(10, 10);
  blue->MutableImage().fill(qRgb(0, 0, 255));

  canvas.DrawPicture(red, 10, 10);
  canvas.DrawPicture(red, 10, 10);
  EXPECT_EQ(canvas.GetDirtyRect(), RectClass(10, 10, 20, 20));
  canvas.DrawPicture(blue, 50, 5);
  EXPECT_EQ(canvas.GetDirtyRect(), RectClass(10, 5, 50, 25));

  // Paint the buffer outside the dirty rectangle behind the canvas's back: a flip must
  // not copy it.
  canvas.GetBuffer()->MutableImage().setPixel(300, 300, qRgb(1, 2, 3));
  canvas.FlipBuffer();
  const QImage& screen = table->screen.mImage;
  EXPECT_EQ(table->screen.mLastRect, QRect(10, 5, 50, 25));
  EXPECT_EQ(screen.pixel(15, 15), qRgb(255, 0, 0));
  EXPECT_EQ(screen.pixel(55, 10), qRgb(0, 0, 255));
  EXPECT_EQ(screen.pixel(40, 10), table->TableColor());
  EXPECT_EQ(screen.pixel(300, 300), table->TableColor());
  EXPECT_FALSE(canvas.GetDirtyRect());

  canvas.FlipBuffer();  // nothing dirty: the whole buffer
  EXPECT_EQ(table->screen.mLastRect, QRect(0, 0, 600, 600));
  EXPECT_EQ(table->screen.mImage.pixel(300, 300), qRgb(1, 2, 3));
}

TEST_F(DrawingTest, FarOffPilesPullTheDirtyRectangleButTheFlipStaysOnTheBuffer) {
  StackClass parked;
  parked.mPosX = parked.mPosY = -10000;
  parked.AddCard(Card(1));
  parked.Erase();
  table->canvas.EraseRect(580, 590, 40, 40);
  EXPECT_EQ(table->canvas.GetDirtyRect(), RectClass(-10000, -10000, 10620, 10630));
  table->canvas.FlipBuffer();
  EXPECT_EQ(table->screen.mLastRect, QRect(0, 0, 600, 600));
}

TEST_F(DrawingTest, CopyBufferToPictureCopiesOnlyWhatFits) {
  BufferedCanvasClass& canvas = table->canvas;
  canvas.GetBuffer()->MutableImage().setPixel(5, 5, qRgb(9, 9, 9));
  const PicturePtr small = Picture::Create(4, 4);
  const RectClass big(2, 2, 50, 50);
  canvas.CopyBufferToPicture(small.get(), &big);
  EXPECT_EQ(small->Width(), 4);
  EXPECT_EQ(small->Image().pixel(3, 3), qRgb(9, 9, 9));
  EXPECT_EQ(small->Image().pixel(0, 0), table->TableColor());
  canvas.CopyBufferToPicture(small.get(), nullptr);
  canvas.CopyBufferToPicture(nullptr, &big);
  const RectClass edge(598, 598, 4, 4);  // half off the buffer
  canvas.CopyBufferToPicture(small.get(), &edge);
  EXPECT_EQ(small->Image().pixel(0, 0), table->TableColor());
  EXPECT_FALSE(canvas.GetDirtyRect());
}

TEST_F(DrawingTest, PlaceholderTintStandsOutFromTheTable) {
  struct Case {
    QColor table;
    QColor want;
  };
  const Case cases[] = {
      {QColor(38, 64, 13), QColor(69, 102, 36)},        // dark: lighter, less saturated
      {QColor(255, 255, 255), QColor::fromHsvF(0, 0, 0.9f)},  // grey stays grey
      {QColor(0, 0, 0), QColor::fromHsvF(0, 0, 0.15f)},
      {QColor::fromHsvF(0.5f, 0.5f, 0.8f), QColor::fromHsvF(0.5f, 0.35f, 0.95f)},  // 0.8 is dark
      {QColor::fromHsvF(0.6f, 0.5f, 0.9f), QColor::fromHsvF(0.6f, 0.6f, 0.8f)},    // light: darker
      {QColor::fromHsvF(0.3f, 0.95f, 0.9f), QColor::fromHsvF(0.3f, 1.0f, 0.8f)},   // clamped
      {QColor::fromHsvF(0.3f, 0.1f, 0.5f), QColor::fromHsvF(0.3f, 0.0f, 0.65f)},
  };
  for (const Case& c : cases) {
    const QColor got = PlaceholderClass::TintFor(c.table);
    EXPECT_NEAR(got.red(), c.want.red(), 1) << c.table.name().toStdString();
    EXPECT_NEAR(got.green(), c.want.green(), 1) << c.table.name().toStdString();
    EXPECT_NEAR(got.blue(), c.want.blue(), 1) << c.table.name().toStdString();
  }

  // Drawn: the tint where the artwork is black, the table where it is white.
  for (const QColor& tableColor : {QColor(38, 64, 13), QColor(230, 220, 190)}) {
    table->canvas.SetBackgroundColor(tableColor);
    Clear();
    PlaceholderClass blank(0, 3);
    blank.SetContrast(tableColor);
    blank.Draw(100, 100);
    EXPECT_EQ(table->Pixel(110, 150), PlaceholderClass::TintFor(tableColor).rgb());
    EXPECT_EQ(table->Pixel(160, 150), tableColor.rgb());
  }
  EXPECT_EQ(art.Placeholder(0, 3)->Image().pixel(10, 10), qRgb(0, 0, 0));  // artwork untouched
}

TEST_F(DrawingTest, PlaceholdersWithoutArtworkAreEmpty) {
  struct Case {
    int kind, size;
  };
  for (const Case& c : {Case{18, 3}, Case{19, 1}, Case{5, 0}, Case{-1, 2}, Case{20, 2}, Case{3, 4}}) {
    PlaceholderClass p(c.kind, c.size);
    EXPECT_EQ(p.mPicture, nullptr);
    EXPECT_EQ(p.mWidth, 0);
    EXPECT_EQ(p.mHeight, 0);
    EXPECT_EQ(p.mPlaceholder, c.kind);
    p.SetContrast();
    p.Draw(0, 0);
  }
  EXPECT_FALSE(table->canvas.GetDirtyRect());

  PlaceholderClass p(13, 3);
  const Picture* before = p.mPicture.get();
  p.ChangeSize(3);  // a new picture, tinted again
  EXPECT_NE(p.mPicture.get(), before);
  EXPECT_EQ(p.mPicture->Image().pixel(0, 0), PlaceholderClass::TintFor(QColor(38, 64, 13)).rgb());
  p.ChangeSize(1);
  EXPECT_EQ(p.mWidth, 43);
}

TEST_F(DrawingTest, BackAndMarkerReloadOnlyOnAChange) {
  CardbackClass back(2, 1);
  EXPECT_EQ(back.mPicture, art.CardBack(2, 1));
  const int calls = art.backCalls;
  back.ChangeCardback(2);
  back.ChangeSize(1);
  EXPECT_EQ(art.backCalls, calls);
  back.ChangeSize(3);
  EXPECT_EQ(back.mPicture->Width(), 71);

  CardbackClass none(4, 2);
  EXPECT_EQ(none.mPicture, nullptr);
  none.ChangeCardback(0);
  EXPECT_EQ(none.mPicture, art.CardBack(0, 2));

  StackFullMarkerClass marker(0);
  EXPECT_EQ(marker.mPicture, nullptr);
  marker.Draw(5, 5);
  EXPECT_FALSE(table->canvas.GetDirtyRect());
  marker.ChangeSize(3);
  EXPECT_EQ(marker.mPicture->Width(), 13);
}

TEST_F(DrawingTest, MovingPictureRestoresTheExactBackground) {
  StackClass a, b;
  b.mPosX = 120;
  a.mPosY = b.mPosY = 100;
  a.mFaceUpDisplaceY = 0.26;
  for (int r = 1; r <= 4; ++r) a.AddCard(Card(r, 2));
  b.AddCard(Card(9, 4));
  a.Draw();
  b.Draw();
  table->canvas.FlipBuffer();
  const QImage clean = Buffer();

  const PicturePtr flying = art.CardFace(13, 3, 3);
  BufferedPictureClass moving(flying, 90, 110);
  moving.Draw();
  moving.Draw();  // twice in place: still one image, the saved background still clean
  for (int step = 1; step <= 6; ++step) {
    moving.SetPosition(90 + step * 7, 110 + step * 5);  // overlapping moves
    moving.Draw();
  }
  EXPECT_EQ(table->Pixel(132 + 10, 140 + 10), Face(13, 3));
  moving.RestoreBuffer();
  EXPECT_EQ(Buffer(), clean);

  BufferedPictureClass never(flying, 300, 300);
  never.RestoreBuffer();
  EXPECT_EQ(Buffer(), clean);
  EXPECT_THROW(BufferedPictureClass(nullptr, 0, 0).Draw(), NilObjectException);
}

TEST_F(DrawingTest, DraggedRunSavesExactlyTheBackgroundItCovers) {
  // A long run near the bottom edge is squeezed on its pile but dragged at full offsets;
  // the save-under buffer must cover the dragged layout.
  ResizeTable(600, 250);
  StackClass origin, other;
  origin.mPosX = 50;
  origin.mPosY = 20;
  origin.mFaceUpDisplaceY = 0.26;
  other.mPosX = 200;
  other.mPosY = 150;
  origin.AddCard(Card(13, 1));
  for (int r = 12; r >= 1; --r) origin.AddCard(Card(r, 1 + r % 4, r == 10 ? kFaceDown : kFaceUp));
  other.AddCard(Card(5, 3));
  ASSERT_LT(origin.mTopCard->mPosY - origin.mBottomCard->mPosY, 12 * 25);  // squeezed

  // As the table starts a drag: lift, redraw without the run, make and fill the buffer.
  PlaceholderClass none(18, 3);
  table->dragStack = std::make_unique<DragStackClass>();
  DragStackClass& drag = *table->dragStack;
  drag.SetPlaceholder(&none);
  CardClass* grabbed = origin.mBottomCard->mNextCard;
  drag.mGrabPosX = 10;
  drag.mGrabPosY = 10;
  drag.AddCard(grabbed);
  EXPECT_EQ(drag.mStackFrom, &origin);
  EXPECT_EQ(drag.GetNumCards(kAllFaces), 12);
  Clear();
  origin.Draw();
  other.Draw();
  table->canvas.FlipBuffer();
  const QImage lifted = Buffer();
  drag.CreateBuffer();
  drag.SetBuffer();
  // Eleven steps: ten of 25 px, one of 0 px (the card on the face-down ten).
  EXPECT_EQ(drag.mBuffer->Height(), 96 + 10 * 25);
  EXPECT_EQ(drag.mBuffer->Width(), 71);

  for (int step = 0; step < 8; ++step) {
    drag.SetPositionFromGrabPosition(150 + step * 9, 40 + step * 13);
    drag.Draw();
    table->canvas.FlipBuffer();
  }
  EXPECT_EQ(drag.mBottomCard->mPosX, 150 + 7 * 9 - 10);
  CardClass* ten = drag.mBottomCard;
  while (ten->mRank != 10) ten = ten->mNextCard;
  EXPECT_EQ(ten->mNextCard->mPosY, ten->mPosY);
  EXPECT_EQ(table->Pixel(drag.mPosX + 30, drag.mPosY + 5), Face(12, 1));
  EXPECT_EQ(table->screen.mImage.pixel(drag.mPosX + 30, drag.mPosY + 5), Face(12, 1));
  drag.RestoreBuffer();
  EXPECT_EQ(Buffer(), lifted);

  drag.ReturnToStack();
  EXPECT_TRUE(drag.IsEmpty());
  drag.Draw();
  EXPECT_EQ(origin.GetNumCards(kAllFaces), 13);
  EXPECT_EQ(origin.mBottomCard->mNextCard, grabbed);
  EXPECT_EQ(grabbed->GetStack(), &origin);
  EXPECT_EQ(origin.mTopCard->mRank, 1);
  EXPECT_EQ(origin.mTopCard->mStackOrder, 12);
}

// At double density the buffer holds twice the pixels each way at the same logical size; a
// picture with a double-density drawing puts that drawing's own pixels there, and a moving
// picture still puts back exactly what lay under it.
TEST_F(DrawingTest, DenseTableDrawsTheDenseArtAndRestoresExactly) {
  gCardTable = nullptr;
  table = std::make_unique<TestTable>(300, 200, 3, 2);
  gCardTable = table.get();
  ASSERT_EQ(table->canvas.GetBuffer()->Width(), 300);
  ASSERT_EQ(Buffer().size(), QSize(600, 400));

  // A chequer of device pixels, which only a pixel-for-pixel copy keeps.
  const PicturePtr dense = Picture::Create(20, 10, 32, 2);
  QImage& pixels = dense->MutableImage();
  for (int y = 0; y < pixels.height(); ++y)
    for (int x = 0; x < pixels.width(); ++x) pixels.setPixel(x, y, (x + y) % 2 ? qRgb(0, 0, 255) : qRgb(255, 0, 0));
  dense->Touch();
  const PicturePtr picture = Picture::Create(20, 10);
  picture->SetDenseSource([dense] { return dense; });
  table->canvas.DrawPicture(picture, 5, 7);
  const QImage drawn = Buffer();
  for (const QPoint at : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(39, 19), QPoint(17, 4)})
    EXPECT_EQ(drawn.pixel(QPoint(10, 14) + at), pixels.pixel(at)) << at.x() << "," << at.y();
  EXPECT_EQ(drawn.pixel(9, 14), table->TableColor());

  StackClass a;
  a.mPosX = 40;
  a.mPosY = 30;
  a.mFaceUpDisplaceY = 0.26;
  for (int r = 1; r <= 3; ++r) a.AddCard(Card(r, 2));
  a.Draw();
  const QImage clean = Buffer();
  BufferedPictureClass moving(art.CardFace(13, 3, 3), 30, 40);
  for (int step = 1; step <= 5; ++step) {
    moving.SetPosition(30 + step * 7, 40 + step * 5);
    moving.Draw();
  }
  EXPECT_EQ(Buffer().pixel(2 * (65 + 10), 2 * (65 + 10)), Face(13, 3));
  moving.RestoreBuffer();
  EXPECT_EQ(Buffer(), clean);
  // The screen gets the buffer's own pixels.
  table->canvas.FlipBuffer();
  EXPECT_EQ(table->screen.mImage, clean);
}
