#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <memory>
#include <string>

#include "CardsFixture.h"
#include "cards/CardClass.h"
#include "cards/Layout.h"
#include "cards/StackClass.h"
#include "platform/FolderItem.h"
#include "resources/ResourcePictures.h"

// The generated card faces laid in sideways fans, as the table draws them. A card lying on
// another leaves its left corners to the card beneath, so whatever the card beneath has
// there shows on the card on top: the face of a court card once showed its frame as a tan
// dash over the corner index of the next card.
namespace {

class FannedFacesTest : public ::testing::Test {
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

// Lays `top` on `beneath` at (x, y), `step` pixels to the right, and draws the pile.
void DrawSidewaysPair(CardClass& beneath, CardClass& top, int x, int y, int step) {
  StackClass pile;
  pile.mPosX = x;
  pile.mPosY = y;
  pile.mFaceUpDisplaceX = (step + 0.25) / beneath.mWidth;
  pile.AddCard(&beneath);
  pile.AddCard(&top);
  ASSERT_EQ(top.mPosX - beneath.mPosX, step);
  pile.Draw();
  pile.mBottomCard = pile.mTopCard = nullptr;  // the cards outlive the pile
  beneath.mNextCard = nullptr;
}

std::string CardName(int rank, int suit, int size) {
  return std::to_string(rank) + "/" + std::to_string(suit) + " size " + std::to_string(size);
}

}  // namespace

// Around its corner index (the strip the narrowest fans show, below the border line and
// clear of the rounded corner), a card on any other card at any sideways step of the fans, down to the
// squeezed piles' 2 pixels, shows exactly what it shows alone.
TEST_F(FannedFacesTest, CardOnTopShowsItsCornerIndexAsItDoesAlone) {
  // With DECKLANE_FAN_SHEET set to a PNG path, the court cards' fans are also written there.
  const char* sheetPath = std::getenv("DECKLANE_FAN_SHEET");
  QImage sheet;
  int sheetY = 0;
  if (sheetPath) {
    sheet = QImage(12 * (71 + 14 + 8) + 10, 3 * 2 * 110 + 10, QImage::Format_RGB32);
    sheet.fill(QColor(0x1E, 0x6B, 0x3A));
  }
  for (int size = 1; size <= 3; ++size) {
    const int w = FakeArt::Width(size), h = FakeArt::Height(size);
    TestTable table(3 * w, 2 * h, size);
    gCardTable = &table;
    const int stripW = RoundPx(0.17 * w), stripH = RoundPx(0.26 * h), widest = RoundPx(0.2 * w);
    int failures = 0;
    for (int suit = 1; suit <= 4; ++suit)
      for (int rank = 1; rank <= 13; ++rank) {
        CardClass top(rank, suit, size);
        table.canvas.EraseRect(0, 0, 3 * w, 2 * h);
        StackClass alone;
        alone.AddCard(&top);
        alone.Draw();
        const QImage reference = table.canvas.GetBuffer()->Image().copy(0, 0, w, h);
        alone.mBottomCard = alone.mTopCard = nullptr;

        for (int underSuit = 1; underSuit <= 4; ++underSuit)
          for (int underRank = 1; underRank <= 13; ++underRank) {
            CardClass beneath(underRank, underSuit, size);
            for (int step = 2; step <= widest; ++step) {
              table.canvas.EraseRect(0, 0, 3 * w, 2 * h);
              DrawSidewaysPair(beneath, top, 0, 0, step);
              const QImage& buffer = table.canvas.GetBuffer()->Image();
              for (int y = 3; y < stripH; ++y)
                for (int x = 2; x < stripW; ++x)
                  if (buffer.pixel(step + x, y) != reference.pixel(x, y) && failures++ < 3)
                    ADD_FAILURE() << CardName(rank, suit, size) << " on " << CardName(underRank, underSuit, size)
                                  << " at step " << step << ": pixel " << x << "," << y << " is "
                                  << std::hex << buffer.pixel(step + x, y) << " instead of "
                                  << reference.pixel(x, y) << std::dec;
            }
          }
      }

    EXPECT_EQ(failures, 0) << "differing pixels at size " << size;

    if (sheetPath) {
      // Each court card with a seven and a king on it, at the wide step of the fans.
      QPainter p(&sheet);
      int x = 10;
      for (int courtRank = 11; courtRank <= 13; ++courtRank)
        for (int suit = 1; suit <= 4; ++suit) {
          for (int topRank : {7, 13}) {
            CardClass beneath(courtRank, suit, size), top(topRank, suit % 4 + 1, size);
            table.canvas.EraseRect(0, 0, 3 * w, 2 * h);
            DrawSidewaysPair(beneath, top, 0, 0, widest);
            p.drawImage(x, 10 + sheetY + (topRank == 13 ? h + 8 : 0),
                        table.canvas.GetBuffer()->Image().copy(0, 0, w + widest, h));
          }
          x += w + widest + 8;
        }
      sheetY += 2 * (h + 8) + 8;
    }
    gCardTable = nullptr;
  }
  if (sheetPath) EXPECT_TRUE(sheet.copy(0, 0, sheet.width(), sheetY + 10).save(QString::fromLocal8Bit(sheetPath)));
}
