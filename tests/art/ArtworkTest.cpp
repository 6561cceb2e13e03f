#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <limits>
#include <map>

#include "art/Artwork.h"
#include "cards/Layout.h"
#include "platform/PictCodec.h"

namespace {

const QString kResources = QStringLiteral(DECKLANE_RESOURCES_DIR);

// What size each generated file must have, by its name; a double-density file twice that.
QSize ExpectedSize(QString name) {
  if (name.contains(QLatin1String("@2x"))) return ExpectedSize(name.remove(QLatin1String("@2x"))) * 2;
  if (name.endsWith(QLatin1String(" icon.pct")) || name.endsWith(QLatin1String(" icon mask.pct")) ||
      name.startsWith(QLatin1String("cardsmallicon")) || name.startsWith(QLatin1String("cardmediumicon")) ||
      name.startsWith(QLatin1String("cardlargeicon")))
    return {32, 32};
  if (name == QLatin1String("ui_statusbar_long.pct")) return {780, 31};
  if (name.startsWith(QLatin1String("icon60shadow"))) return {60, 60};
  if (name == QLatin1String("about.pct")) return {300, 450};
  if (name.endsWith(QLatin1String("_60.pct"))) return {43, 58};
  if (name.endsWith(QLatin1String("_80.pct"))) return {57, 77};
  return {71, 96};  // the large family, faces without a suffix
}

std::map<QString, QByteArray> GeneratedFiles() {
  std::map<QString, QByteArray> files;
  for (const QString& name : QDir(kResources).entryList({QStringLiteral("*.pct")}, QDir::Files)) {
    QFile f(kResources + QLatin1Char('/') + name);
    if (f.open(QIODevice::ReadOnly)) files[name] = f.readAll();
  }
  return files;
}

}  // namespace

TEST(Artwork, EveryFileDecodesAtItsSize) {
  const auto files = GeneratedFiles();
  ASSERT_EQ(files.size(), 2 * 251u) << "in " << kResources.toStdString();  // each at 1x and 2x
  for (const auto& [name, data] : files) {
    const QImage img = DecodePict(data);
    EXPECT_EQ(img.size(), ExpectedSize(name)) << name.toStdString();
  }
}

TEST(Artwork, ImageMagickReadsEveryFileAtItsSize) {
  if (QStandardPaths::findExecutable(QStringLiteral("identify")).isEmpty())
    GTEST_SKIP() << "ImageMagick's identify is not installed";
  const auto files = GeneratedFiles();
  QStringList args = {QStringLiteral("-format"), QStringLiteral("%f|%w|%h\\n")};
  for (const auto& [name, data] : files) args << kResources + QLatin1Char('/') + name;
  QProcess identify;
  identify.start(QStringLiteral("identify"), args);
  ASSERT_TRUE(identify.waitForFinished(60000));
  ASSERT_EQ(identify.exitCode(), 0) << identify.readAllStandardError().toStdString();
  std::map<QString, QSize> seen;
  for (const QString& line : QString::fromUtf8(identify.readAllStandardOutput()).split(QLatin1Char('\n'))) {
    const QStringList parts = line.split(QLatin1Char('|'));
    if (parts.size() == 3) seen[parts[0]] = QSize(parts[1].toInt(), parts[2].toInt());
  }
  EXPECT_EQ(seen.size(), files.size());
  for (const auto& [name, size] : seen) EXPECT_EQ(size, ExpectedSize(name)) << name.toStdString();
}

TEST(Artwork, CardMasksLeaveCornersAndAMarginTransparent) {
  for (int size = 1; size <= 3; ++size) {
    const QImage mask = art::DrawCardMask(size);
    const int w = mask.width(), h = mask.height();
    EXPECT_EQ(qGray(mask.pixel(0, 0)), 255) << size;            // rounded corner hides
    EXPECT_EQ(qGray(mask.pixel(w - 1, h / 2)), 255) << size;    // margin between neighbours
    EXPECT_EQ(qGray(mask.pixel(w / 2, h - 1)), 255) << size;
    EXPECT_EQ(qGray(mask.pixel(w / 2, h / 2)), 0) << size;      // the card shows
    EXPECT_EQ(qGray(mask.pixel(1, h / 2)), 0) << size;
  }
}

TEST(Artwork, FacesDifferAndRedSuitsAreRed) {
  const art::CourtFigures courts(QString{});  // the plain court design must work as well
  std::map<QByteArray, int> seen;
  for (int size = 1; size <= 3; ++size)
    for (int suit = 1; suit <= 4; ++suit)
      for (int rank = 1; rank <= 13; ++rank) {
        const QImage face = art::DrawCardFace(rank, suit, size, courts);
        const QByteArray bytes(reinterpret_cast<const char*>(face.constBits()), face.sizeInBytes());
        EXPECT_EQ(seen[bytes]++, 0) << "rank " << rank << " suit " << suit << " size " << size;
        // The corner index carries the suit's colour.
        int red = 0, dark = 0;
        for (int y = 0; y < face.height() / 4; ++y)
          for (int x = 0; x < face.width() / 4; ++x) {
            const QRgb p = face.pixel(x, y);
            if (qRed(p) > 150 && qGreen(p) < 90) ++red;
            if (qRed(p) < 70 && qGreen(p) < 70 && qBlue(p) < 70) ++dark;
          }
        const bool redSuit = suit == 2 || suit == 3;
        EXPECT_GT(redSuit ? red : dark, 5) << "rank " << rank << " suit " << suit << " size " << size;
      }
}

// The corner index must read in whatever a fan leaves showing of a card: the sideways
// fans step 0.17 of a card's width, the downward ones 0.26 of its height, rounded as the
// table rounds them.
namespace {

int StripWidth(int size) { return RoundPx(0.17 * art::Geometry(size).width); }
int StripHeight(int size) { return RoundPx(0.26 * art::Geometry(size).height); }

bool Inked(const QImage& img, int x, int y) {
  return x >= 0 && y >= 0 && x < img.width() && y < img.height() && qAlpha(img.pixel(x, y)) > 0;
}

std::string FaceName(int rank, int suit, int size) {
  return "rank " + std::to_string(rank) + " suit " + std::to_string(suit) + " size " + std::to_string(size);
}

// Index ink that has ink of `other` within one pixel (edge to edge or corner to corner).
int InkNextTo(const QImage& index, const QImage& other, QPoint* first) {
  int count = 0;
  for (int y = 0; y < index.height(); ++y)
    for (int x = 0; x < index.width(); ++x) {
      if (!Inked(index, x, y)) continue;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) near = Inked(other, x + dx, y + dy);
      if (near && count++ == 0) *first = QPoint(x, y);
    }
  return count;
}

// The top-left index within the strip, as solid ink (at least half covered).
std::vector<bool> StripMask(const QImage& index, int size) {
  std::vector<bool> mask;
  for (int y = 0; y < StripHeight(size); ++y)
    for (int x = 0; x < StripWidth(size); ++x) mask.push_back(qAlpha(index.pixel(x, y)) >= 128);
  return mask;
}

}  // namespace

TEST(CornerIndex, KeepsAClearPixelFromTheBorderLineAndTheBody) {
  const art::CourtFigures courts(QString{});
  for (int size = 1; size <= 3; ++size)
    for (int suit = 1; suit <= 4; ++suit)
      for (int rank = 1; rank <= 13; ++rank) {
        const QImage index = art::DrawFacePart(art::FacePart::Index, rank, suit, size, courts);
        QPoint at;
        const int onEdge = InkNextTo(index, art::DrawFacePart(art::FacePart::Edge, rank, suit, size, courts), &at);
        EXPECT_EQ(onEdge, 0) << FaceName(rank, suit, size) << ": index ink next to the border line, first at "
                             << at.x() << "," << at.y();
        const int onBody = InkNextTo(index, art::DrawFacePart(art::FacePart::Body, rank, suit, size, courts), &at);
        EXPECT_EQ(onBody, 0) << FaceName(rank, suit, size) << ": index ink next to the pips or court, first at "
                             << at.x() << "," << at.y();
      }
}

TEST(CornerIndex, LiesWithinTheStripTheNarrowestFansShow) {
  const art::CourtFigures courts(QString{});
  for (int size = 1; size <= 3; ++size) {
    const auto& g = art::Geometry(size);
    const int stripW = StripWidth(size), stripH = StripHeight(size);
    for (int suit = 1; suit <= 4; ++suit)
      for (int rank = 1; rank <= 13; ++rank) {
        const QImage index = art::DrawFacePart(art::FacePart::Index, rank, suit, size, courts);
        int topLeft = 0, bottomRight = 0, outside = 0;
        QPoint first;
        for (int y = 0; y < g.height; ++y)
          for (int x = 0; x < g.width; ++x) {
            if (!Inked(index, x, y)) continue;
            // The bottom-right copy is the top-left one turned about the card's outline,
            // whose last column and row lie outside it.
            const bool inTopLeft = x < stripW && y < stripH;
            const bool inBottomRight = x >= g.width - 1 - stripW && y >= g.height - 1 - stripH;
            topLeft += inTopLeft;
            bottomRight += inBottomRight;
            if (!inTopLeft && !inBottomRight && outside++ == 0) first = QPoint(x, y);
          }
        EXPECT_GT(topLeft, 0) << FaceName(rank, suit, size);
        EXPECT_GT(bottomRight, 0) << FaceName(rank, suit, size);
        EXPECT_EQ(outside, 0) << FaceName(rank, suit, size) << ": strip " << stripW << "x" << stripH
                              << ", index ink outside it first at " << first.x() << "," << first.y();
      }
  }
}

// At double density (also what 1.25x and 1.5x screens scale down) the index keeps the
// strip's last row free: the next card of the narrowest downward fan lies on the row below,
// and smoothing would blend the suit's foot into its border.
TEST(CornerIndex, DenseIndexLeavesTheRowAboveTheNextCardFree) {
  const art::CourtFigures courts(QString{});
  for (int size = 1; size <= 3; ++size)
    for (int suit = 1; suit <= 4; ++suit)
      for (int rank = 1; rank <= 13; ++rank) {
        const QImage index = art::DrawFacePart(art::FacePart::Index, rank, suit, size, courts, 2);
        int inked = 0;
        for (int y = 2 * (StripHeight(size) - 1); y < 2 * StripHeight(size); ++y)
          for (int x = 0; x < 2 * StripWidth(size); ++x) inked += Inked(index, x, y);
        EXPECT_EQ(inked, 0) << FaceName(rank, suit, size);
      }
}

// At the two larger sizes, at both densities, the strip's last column stays free, so the
// border of the narrowest sideways fan's next card does not touch the rank.
TEST(CornerIndex, LeavesTheColumnBeforeTheNextCardFree) {
  const art::CourtFigures courts(QString{});
  for (int size = 2; size <= 3; ++size)
    for (int scale = 1; scale <= 2; ++scale)
      for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank) {
          const QImage index = art::DrawFacePart(art::FacePart::Index, rank, suit, size, courts, scale);
          int inked = 0;
          for (int y = 0; y < scale * StripHeight(size); ++y)
            for (int x = scale * (StripWidth(size) - 1); x < scale * StripWidth(size); ++x)
              inked += Inked(index, x, y);
          EXPECT_EQ(inked, 0) << FaceName(rank, suit, size) << " at " << scale << "x";
        }
}

TEST(CornerIndex, TellsEveryRankApartWithinTheStrip) {
  const art::CourtFigures courts(QString{});
  // Solid pixels by which two ranks' indices must differ: more than a stray pixel or a
  // shade of anti-aliasing, since a Q cut off by the next card read as a 9.
  const int kClearly = 4;
  for (int size = 1; size <= 3; ++size)
    for (int suit = 1; suit <= 4; ++suit) {
      std::vector<std::vector<bool>> masks;
      for (int rank = 1; rank <= 13; ++rank)
        masks.push_back(StripMask(art::DrawFacePart(art::FacePart::Index, rank, suit, size, courts), size));
      for (int a = 1; a <= 13; ++a)
        for (int b = a + 1; b <= 13; ++b) {
          int differ = 0;
          for (size_t i = 0; i < masks[a - 1].size(); ++i) differ += masks[a - 1][i] != masks[b - 1][i];
          EXPECT_GE(differ, kClearly) << "ranks " << a << " and " << b << " suit " << suit << " size " << size;
        }
    }
}

// Drawn through its mask on a dark table, a card's rounded corners must not leave a light
// fringe: no pixel may come out lighter than both the border line and the table.
TEST(CardEdge, NoPixelLighterThanBothTheBorderAndTheTable) {
  const art::CourtFigures courts(QString{});
  const QColor tables[] = {QColor(38, 64, 13), QColor(0, 0, 0), QColor(20, 40, 90)};
  const int border = qGray(qRgb(0x6E, 0x6E, 0x72));
  for (int size = 1; size <= 3; ++size) {
    const QImage mask = art::DrawCardMask(size);
    std::vector<std::pair<std::string, QImage>> cards = {
        {"ace of spades", art::DrawCardFace(1, 4, size, courts)},
        {"king of hearts", art::DrawCardFace(13, 3, size, courts)},
        {"back", art::DrawCardBack(0, size)}};
    for (const auto& [what, card] : cards)
      for (const QColor& table : tables) {
        int lighter = 0;
        QPoint first;
        for (int y = 0; y < card.height(); ++y)
          for (int x = 0; x < card.width(); ++x) {
            const int shown = 255 - qGray(mask.pixel(x, y));
            if (shown == 0 || shown == 255) continue;
            const QRgb c = card.pixel(x, y);
            const auto mix = [&](int a, int b) { return (a * shown + b * (255 - shown)) / 255; };
            const int out = qGray(mix(qRed(c), table.red()), mix(qGreen(c), table.green()),
                                  mix(qBlue(c), table.blue()));
            if (out > std::max(border, qGray(table.rgb())) + 1 && lighter++ == 0) first = QPoint(x, y);
          }
        EXPECT_EQ(lighter, 0) << what << " size " << size << " on " << table.name().toStdString()
                              << ", first at " << first.x() << "," << first.y();
      }
  }
}

// Spades and clubs must differ at a glance where a fan cuts the card down to its index:
// the two suit glyphs differ in at least a quarter of their solid pixels.
TEST(CornerIndex, TellsSpadesFromClubs) {
  const art::CourtFigures courts(QString{});
  for (int size = 1; size <= 2; ++size)
    for (int rank : {1, 10, 13}) {
      // The suit is the lowest band of inked rows of the strip, below a blank row.
      const auto suitBand = [&](int suit) {
        const std::vector<bool> strip =
            StripMask(art::DrawFacePart(art::FacePart::Index, rank, suit, size, courts), size);
        const int w = StripWidth(size);
        int top = StripHeight(size);
        bool seenInk = false;
        for (int y = StripHeight(size) - 1; y >= 0; --y) {
          bool ink = false;
          for (int x = 0; x < w; ++x) ink = ink || strip[y * w + x];
          if (!ink && seenInk) break;
          seenInk = seenInk || ink;
          top = y;
        }
        return std::vector<bool>(strip.begin() + top * w, strip.end());
      };
      const std::vector<bool> clubs = suitBand(1), spades = suitBand(4);
      ASSERT_EQ(clubs.size(), spades.size()) << "size " << size << " rank " << rank;
      int differ = 0, clubInk = 0, spadeInk = 0;
      for (size_t i = 0; i < clubs.size(); ++i) {
        differ += clubs[i] != spades[i];
        clubInk += clubs[i];
        spadeInk += spades[i];
      }
      EXPECT_GT(clubInk, 0);
      EXPECT_GE(4 * differ, std::max(clubInk, spadeInk)) << "size " << size << " rank " << rank;
    }
}

namespace {

// Ink of a picture part: at least a quarter covered; fainter smoothing reads as paper.
bool SolidInk(const QImage& img, int x, int y) { return qAlpha(img.pixel(x, y)) >= 64; }

// The clear pixels that separate a's ink from b's, across or diagonally (0 when they touch),
// from the distance of every pixel to b's nearest ink, found in two sweeps.
int PaperBetween(const QImage& a, const QImage& b) {
  const int w = b.width(), h = b.height(), far = w + h;
  std::vector<int> d(w * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) d[y * w + x] = SolidInk(b, x, y) ? 0 : far;
  const auto relax = [&](int x, int y, int nx, int ny) {
    if (nx >= 0 && ny >= 0 && nx < w && ny < h) d[y * w + x] = std::min(d[y * w + x], d[ny * w + nx] + 1);
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int dx = -1; dx <= 1; ++dx) relax(x, y, x + dx, y - 1), relax(x, y, x - 1, y);
  for (int y = h - 1; y >= 0; --y)
    for (int x = w - 1; x >= 0; --x)
      for (int dx = -1; dx <= 1; ++dx) relax(x, y, x + dx, y + 1), relax(x, y, x + 1, y);
  int least = far;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (SolidInk(a, x, y)) least = std::min(least, d[y * w + x] - 1);
  return least;
}

// The width of the rank's upright strokes: the median ink (coverage summed along a run) of
// the runs in the rows of its middle three fifths that cross two strokes or more, so that
// bars and the tops of bowls do not count. The rank is the topmost band of ink in the strip.
double StrokeWidth(const QImage& index, int stripW) {
  int top = -1, bottom = index.height();
  for (int y = 0; y < index.height(); ++y) {
    bool ink = false;
    for (int x = 0; x < stripW; ++x) ink = ink || qAlpha(index.pixel(x, y)) > 0;
    if (ink && top < 0) top = y;
    if (!ink && top >= 0) {
      bottom = y;
      break;
    }
  }
  std::vector<double> runs;
  const int h = bottom - top;
  for (int y = top + h / 5; y < bottom - h / 5; ++y) {
    std::vector<double> row;
    double run = 0;
    for (int x = 0; x <= stripW; ++x) {
      const int a = x < stripW ? qAlpha(index.pixel(x, y)) : 0;
      if (a > 0) {
        run += a / 255.0;
      } else if (run > 0) {
        row.push_back(run);
        run = 0;
      }
    }
    if (row.size() >= 2) runs.insert(runs.end(), row.begin(), row.end());
  }
  if (runs.empty()) return 0;
  std::sort(runs.begin(), runs.end());
  return runs[runs.size() / 2];
}

}  // namespace

// Nearer to the corner index than the other ranks' pips, a pip reads as a second suit sign
// beside the index's own, and a downward fan shows its cut top beside the covered card's
// index. Every small face keeps at least the paper of ranks 2 to 8, at both densities.
TEST(CornerIndex, SmallFacesKeepTheOtherRanksPaperFromThePips) {
  const art::CourtFigures courts(QString{});
  for (int scale = 1; scale <= 2; ++scale) {
    int paper[14][5];
    int reference = std::numeric_limits<int>::max();
    for (int rank = 1; rank <= 13; ++rank)
      for (int suit = 1; suit <= 4; ++suit) {
        paper[rank][suit] = PaperBetween(art::DrawFacePart(art::FacePart::Index, rank, suit, 1, courts, scale),
                                         art::DrawFacePart(art::FacePart::Body, rank, suit, 1, courts, scale));
        if (rank >= 2 && rank <= 8) reference = std::min(reference, paper[rank][suit]);
      }
    EXPECT_GE(reference, 3 * scale) << "ranks 2-8 at " << scale << "x";  // and those keep some
    for (int rank = 1; rank <= 13; ++rank)
      for (int suit = 1; suit <= 4; ++suit)
        EXPECT_GE(paper[rank][suit], reference) << FaceName(rank, suit, 1) << " at " << scale << "x";
  }
}

// Screens above 1x draw from the double-density pictures: there as at 1x, the ten's
// strokes must weigh what its neighbours' do, or it reads lighter than the 9 and the Jack.
TEST(CornerIndex, TenWeighsAsItsNeighbours) {
  const art::CourtFigures courts(QString{});
  for (int scale = 1; scale <= 2; ++scale)
    for (int size = 1; size <= 3; ++size) {
      const auto weight = [&](int rank) {
        return StrokeWidth(art::DrawFacePart(art::FacePart::Index, rank, 4, size, courts, scale),
                           scale * StripWidth(size));
      };
      const double lightest = std::min({weight(6), weight(8), weight(9)});
      EXPECT_GT(lightest, 0) << "size " << size << " at " << scale << "x";
      EXPECT_GE(weight(10), 0.9 * lightest) << "size " << size << " at " << scale << "x";
    }
}
