#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "CardsFixture.h"
#include "cards/CardClass.h"
#include "cards/Layout.h"
#include "cards/StackClass.h"
#include "platform/FolderItem.h"
#include "resources/ResourcePictures.h"

// The generated card faces and back laid in fans, as the table draws them. A card lying on
// another must show its own picture wherever its mask is opaque: once the card beneath
// showed through bands at the corners, so the back's frame ran into the face-up card's
// corners and the covered rank lost its first pixels.
namespace {

class FannedArtworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FolderItem::SetResourcesFolderOverride(QStringLiteral(DECKLANE_RESOURCES_DIR));
    ResourcePicture::ResetCachesForTesting();
  }
  void TearDown() override {
    gCardTable = nullptr;
    ResourcePicture::ResetCachesForTesting();
    FolderItem::SetResourcesFolderOverride(QString());
  }
};

enum class Fan { Down, Sideways };

// Lays `top` on `beneath` at (0, 0), `step` pixels down or to the right, and draws the pile.
void DrawPair(CardClass& beneath, CardClass& top, Fan fan, int step) {
  StackClass pile;
  const double fraction = (step + 0.25) / (fan == Fan::Down ? beneath.mHeight : beneath.mWidth);
  (fan == Fan::Down ? pile.mFaceUpDisplaceY : pile.mFaceUpDisplaceX) = fraction;
  (fan == Fan::Down ? pile.mFaceDownDisplaceY : pile.mFaceDownDisplaceX) = fraction;
  pile.AddCard(&beneath);
  pile.AddCard(&top);
  ASSERT_EQ(fan == Fan::Down ? top.mPosY - beneath.mPosY : top.mPosX - beneath.mPosX, step);
  pile.Draw();
  pile.mBottomCard = pile.mTopCard = nullptr;  // the cards outlive the pile
  beneath.mNextCard = nullptr;
}

// A card's picture as drawn, and the runs of each row where its mask is opaque.
struct OwnPicture {
  explicit OwnPicture(const Picture& picture) : image(picture.Composite().convertToFormat(QImage::Format_ARGB32)) {
    runs.resize(static_cast<size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < image.width();) {
        if (qAlpha(row[x]) != 255) {
          ++x;
          continue;
        }
        const int from = x;
        while (x < image.width() && qAlpha(row[x]) == 255) ++x;
        runs[static_cast<size_t>(y)].push_back({from, x});
      }
    }
  }
  // The first pixel, from the card's top left, where `buffer` at (x0, y0) differs from
  // the opaque picture; false when there is none.
  bool FirstDifference(const QImage& buffer, int x0, int y0, QPoint& at) const {
    for (int y = 0; y < image.height(); ++y) {
      const auto* want = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      const auto* got = reinterpret_cast<const QRgb*>(buffer.constScanLine(y0 + y)) + x0;
      for (const auto& [from, to] : runs[static_cast<size_t>(y)])
        for (int x = from; x < to; ++x)
          if (got[x] != want[x]) {
            at = QPoint(x, y);
            return true;
          }
    }
    return false;
  }

  QImage image;
  std::vector<std::vector<std::pair<int, int>>> runs;
};

std::string CardName(const CardClass& card) {
  if (card.mFace != kFaceUp) return "the back";
  return std::to_string(card.mRank) + "/" + std::to_string(card.mSuit);
}

}  // namespace

// Every face on every face and on the back, fanned down and sideways at every step from a
// squeezed pile's 2 pixels to the widest fan of the games, at the three card sizes.
TEST_F(FannedArtworkTest, CardOnTopShowsItsOwnPictureWhereverItsMaskIsOpaque) {
  // With DECKLANE_FAN_SHEET set to a PNG path, fans over the back and the court cards are
  // also written there, for a look.
  const char* sheetPath = std::getenv("DECKLANE_FAN_SHEET");
  QImage sheet;
  int sheetY = 10;
  if (sheetPath) {
    sheet = QImage(9 * (2 * 71 + 14 + 25 + 16) + 20, 3 * (96 + 25 + 8) + 20, QImage::Format_RGB32);
    sheet.fill(QColor(0x1E, 0x6B, 0x3A));
  }
  for (int size = 1; size <= 3; ++size) {
    const CardClass probe(1, 1, size);
    const int w = probe.mWidth, h = probe.mHeight;
    TestTable table(2 * w, 2 * h, size);
    gCardTable = &table;
    const QImage::Format format = table.canvas.GetBuffer()->Image().format();
    ASSERT_TRUE(format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                format == QImage::Format_ARGB32_Premultiplied);
    // The widest fans of the games: reserves 0.8 of a card apart, rows 0.2 of a card.
    const int widest[2] = {RoundPx(0.8 * h), RoundPx(0.2 * w)};

    std::vector<std::unique_ptr<CardClass>> beneath;
    for (int suit = 1; suit <= 4; ++suit)
      for (int rank = 1; rank <= 13; ++rank) beneath.push_back(std::make_unique<CardClass>(rank, suit, size));
    beneath.push_back(std::make_unique<CardClass>(1, 1, size));
    beneath.back()->mFace = kFaceDown;

    int pairs = 0, failed = 0;
    for (int suit = 1; suit <= 4; ++suit)
      for (int rank = 1; rank <= 13; ++rank) {
        CardClass top(rank, suit, size);
        ASSERT_EQ(top.mWidth, w);
        ASSERT_EQ(top.mHeight, h);
        const OwnPicture own(*top.mPicture);
        for (const auto& under : beneath)
          for (const Fan fan : {Fan::Down, Fan::Sideways})
            for (int step = 2; step <= widest[fan == Fan::Down ? 0 : 1]; ++step) {
              table.canvas.EraseRect(0, 0, 2 * w, 2 * h);
              DrawPair(*under, top, fan, step);
              ++pairs;
              QPoint at;
              if (own.FirstDifference(table.canvas.GetBuffer()->Image(), top.mPosX, top.mPosY, at) &&
                  failed++ < 3) {
                ADD_FAILURE() << CardName(top) << " on " << CardName(*under) << " at size " << size << ", "
                              << (fan == Fan::Down ? "down" : "sideways") << " step " << step << ": pixel "
                              << at.x() << "," << at.y() << " is not its own";
              }
            }
      }
    EXPECT_EQ(failed, 0) << "of " << pairs << " pairs at size " << size;

    if (sheetPath) {
      // The back, the kings and the queens, each with a seven on it, as a column and a row
      // fan them.
      const int shown[2] = {RoundPx(0.26 * h), widest[1]};
      QPainter p(&sheet);
      int x = 10;
      for (size_t i : {52u, 12u, 25u, 38u, 51u, 11u, 24u, 37u, 50u}) {
        CardClass top(7, (i % 4) + 1, size);
        for (const Fan fan : {Fan::Down, Fan::Sideways}) {
          const int step = shown[fan == Fan::Down ? 0 : 1];
          table.canvas.EraseRect(0, 0, 2 * w, 2 * h);
          DrawPair(*beneath[i], top, fan, step);
          const QSize area = fan == Fan::Down ? QSize(w, h + step) : QSize(w + step, h);
          p.drawImage(x, sheetY, table.canvas.GetBuffer()->Image().copy(QRect(QPoint(0, 0), area)));
          x += area.width() + 8;
        }
      }
      sheetY += h + shown[0] + 8;
    }
    gCardTable = nullptr;
  }
  if (sheetPath) {
    EXPECT_TRUE(sheet.copy(0, 0, sheet.width(), sheetY + 2).save(QString::fromLocal8Bit(sheetPath)));
  }
}

// A covered card paints only as deep as the corner curve under the card on it. Deeper than
// that, the card on top may leave clear only what every card of its size leaves clear, so
// its rounded corners must end within the curve and its edges run straight between them.
TEST_F(FannedArtworkTest, CardCornersEndWithinTheCornerCurve) {
  for (int size = 1; size <= 3; ++size) {
    const int c = CornerCut(size).curve;
    std::vector<PicturePtr> pictures;
    for (int suit = 1; suit <= 4; ++suit)
      for (int rank = 1; rank <= 13; ++rank) pictures.push_back(CardClass(rank, suit, size).mPicture);
    for (int back = 0; back < 4; ++back) pictures.push_back(GetCardArt().CardBack(back, size));
    for (const PicturePtr& picture : pictures) {
      const QImage& image = picture->Composite();
      const int w = image.width(), h = image.height();
      int bent = 0;
      for (int y = c; y < h - c; ++y)
        for (int x = 0; x < w; ++x) bent += qAlpha(image.pixel(x, y)) != qAlpha(image.pixel(x, c));
      for (int x = c; x < w - c; ++x)
        for (int y = 0; y < h; ++y) bent += qAlpha(image.pixel(x, y)) != qAlpha(image.pixel(c, y));
      EXPECT_EQ(bent, 0) << "size " << size;
    }
  }
}
