/*
 * Gathers the drawing functions' images into one list of named files, and lays the files of a
 * folder out on a single sheet. Both halves build their names from the same tables and FaceName,
 * but the icon and window names are spelled out in each, so a renamed picture must be changed in
 * both. The sheet asks for the 1x names only and draws nothing where a file is missing.
 */
#include <QDir>
#include <QFile>
#include <QPainter>

#include "art/Artwork.h"
#include "platform/PictCodec.h"
#include "platform/Picture.h"

namespace art {

namespace {

// Ranks and suits count from 1, so both tables are read at the value less one; backs and
// placeholders count from 0.
const char* const kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
const char* const kSuits[] = {"C", "D", "H", "S"};
const char* const kBacks[] = {"red", "black", "green", "blue"};
// The position is the placeholder's kind. Both loops over this table stop at a literal 18, so a
// new entry needs them changed too.
const char* const kPlaceholders[] = {"Blank", "A", "2", "3", "4", "5", "6", "7", "8",
                                     "9",     "10", "J", "Q", "K", "X", "O", "R", "Redeal"};

// Large faces carry no family in their name: rank 12, suit 3 gives card_QH.pct at size 3, and
// card_QH_ plus the family at the other sizes. Rank must be 1-13 and suit 1-4, as neither is
// checked.
QString FaceName(int rank, int suit, int size) {
  QString name = QStringLiteral("card_") + QLatin1String(kRanks[rank - 1]) + QLatin1String(kSuits[suit - 1]);
  if (size != 3) name += QLatin1Char('_') + QLatin1String(Geometry(size).family);
  return name + QStringLiteral(".pct");
}

void AddSplit(std::vector<ArtFile>& out, const QString& name, const QString& maskName, const QImage& image) {
  Split s = SplitAlpha(image);
  out.push_back({name, s.picture});
  out.push_back({maskName, s.mask});
}

}  // namespace

std::vector<ArtFile> DrawAllArtwork(const CourtFigures& courts, int scale) {
  std::vector<ArtFile> out;
  for (int size = 3; size >= 1; --size) {
    const QString family = QLatin1String(Geometry(size).family);
    // One mask per size serves the faces and the backs alike, so neither is split.
    out.push_back({QStringLiteral("cardMask_%1.pct").arg(family), DrawCardMask(size, scale)});
    for (int suit = 1; suit <= 4; ++suit)
      for (int rank = 1; rank <= 13; ++rank)
        out.push_back({FaceName(rank, suit, size), DrawCardFace(rank, suit, size, courts, scale)});
    for (int back = 0; back < 4; ++back)
      out.push_back({QStringLiteral("cardBack_%1_%2.pct").arg(QLatin1String(kBacks[back]), family),
                     DrawCardBack(back, size, scale)});
    AddSplit(out, QStringLiteral("stackFullMarker_%1.pct").arg(family),
             QStringLiteral("stackFullMarkerMask_%1.pct").arg(family), DrawStackFullMarker(size, scale));
    for (int kind = 0; kind < 18; ++kind)
      out.push_back({QStringLiteral("placeholder%1_%2.pct").arg(QLatin1String(kPlaceholders[kind]), family),
                     DrawPlaceholder(kind, size, scale)});
  }
  // Five of the toolbar icons are stored under names with blanks.
  AddSplit(out, QStringLiteral("game icon.pct"), QStringLiteral("game icon mask.pct"),
           DrawToolIcon(QStringLiteral("game"), scale));
  AddSplit(out, QStringLiteral("new icon.pct"), QStringLiteral("new icon mask.pct"),
           DrawToolIcon(QStringLiteral("new"), scale));
  for (const char* size : {"small", "medium", "large"}) {
    const QString base = QStringLiteral("card%1icon").arg(QLatin1String(size));
    AddSplit(out, base + QStringLiteral(".pct"), base + QStringLiteral("mask.pct"),
             DrawToolIcon(QStringLiteral("card") + QLatin1String(size), scale));
  }
  AddSplit(out, QStringLiteral("undo icon.pct"), QStringLiteral("undo icon mask.pct"),
           DrawToolIcon(QStringLiteral("undo"), scale));
  AddSplit(out, QStringLiteral("autoplay icon.pct"), QStringLiteral("autoplay icon mask.pct"),
           DrawToolIcon(QStringLiteral("autoplay"), scale));
  AddSplit(out, QStringLiteral("rules icon.pct"), QStringLiteral("rules icon mask.pct"),
           DrawToolIcon(QStringLiteral("rules"), scale));
  out.push_back({QStringLiteral("ui_statusbar_long.pct"), DrawStatusBar(scale)});
  AddSplit(out, QStringLiteral("icon60shadow.pct"), QStringLiteral("icon60shadowMask.pct"), DrawFinderHeader(scale));
  out.push_back({QStringLiteral("about.pct"), DrawAbout(courts, scale)});
  // Renaming the whole list at the end lets the code above spell each name once, for both
  // densities.
  if (scale > 1)
    for (ArtFile& file : out) file.name = DenseFileName(file.name);
  return out;
}

QImage ContactSheet(const QString& folder) {
  auto load = [&](const QString& name) {
    QFile file(folder + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly)) return QImage();
    return DecodePict(file.readAll());
  };
  // A picture with its mask applied, on the sheet's felt.
  auto masked = [&](const QString& name, const QString& maskName) {
    // ARGB32 gives the pixels an alpha byte for setPixel to fill, whatever format the decoder
    // returned.
    QImage pic = load(name).convertToFormat(QImage::Format_ARGB32);
    const QImage mask = load(maskName);
    // With a mask that is missing or of another size, the picture is returned without one.
    if (pic.isNull() || mask.size() != pic.size()) return pic;
    for (int y = 0; y < pic.height(); ++y)
      for (int x = 0; x < pic.width(); ++x) {
        const QRgb c = pic.pixel(x, y);
        // Black in the mask becomes full alpha and white none: grey 0 gives 255, grey 100 gives
        // 155, grey 255 gives 0.
        pic.setPixel(x, y, qRgba(qRed(c), qGreen(c), qBlue(c), 255 - qGray(mask.pixel(x, y))));
      }
    return pic;
  };
  const int gap = 4;
  // Fourteen columns of 75 pixels and a last gap make 1054 across. The height is only working
  // room, cut down at the end; anything drawn below row 1900 would be lost.
  QImage sheet(14 * (71 + gap) + gap, 1900, QImage::Format_RGB32);
  sheet.fill(QColor(0x1E, 0x6B, 0x3A));
  QPainter p(&sheet);
  int y = gap;
  for (int size = 3; size >= 1; --size) {
    const auto& g = Geometry(size);
    const QString family = QLatin1String(g.family);
    const QString cardMask = QStringLiteral("cardMask_%1.pct").arg(family);
    for (int suit = 1; suit <= 4; ++suit) {
      for (int rank = 1; rank <= 13; ++rank)
        p.drawImage(gap + (rank - 1) * (g.width + gap), y, masked(FaceName(rank, suit, size), cardMask));
      y += g.height + gap;
    }
    // Declared outside the loop because the place after the fourth back is used for the completed
    // pile.
    int x = gap;
    for (int back = 0; back < 4; ++back, x += g.width + gap)
      p.drawImage(x, y,
                  masked(QStringLiteral("cardBack_%1_%2.pct").arg(QLatin1String(kBacks[back]), family), cardMask));
    // A completed pile: the marker on a face.
    p.drawImage(x, y, masked(FaceName(13, 3, size), cardMask));
    // Drawn at the same spot as the king of hearts, which shows through wherever the marker's own
    // mask is white.
    p.drawImage(x, y, masked(QStringLiteral("stackFullMarker_%1.pct").arg(family),
                             QStringLiteral("stackFullMarkerMask_%1.pct").arg(family)));
    y += g.height + gap;
    // Placeholders tinted the way the table does: the file is the mark's shape.
    for (int kind = 0; kind < 18; ++kind) {
      const QImage shape = load(QStringLiteral("placeholder%1_%2.pct").arg(QLatin1String(kPlaceholders[kind]), family));
      QImage tinted(shape.size(), QImage::Format_ARGB32);
      for (int yy = 0; yy < shape.height(); ++yy)
        for (int xx = 0; xx < shape.width(); ++xx)
          tinted.setPixel(xx, yy, qRgba(0x6C, 0xB0, 0x80, 255 - qGray(shape.pixel(xx, yy))));
      // Eighteen kinds fill two rows of nine: kind 8 ends the first row, and kind 9 starts the
      // second at column 0.
      const int col = kind % 9, row = kind / 9;
      p.drawImage(gap + col * (g.width + gap) + (row ? 0 : 0), y + row * (g.height + gap), tinted);
    }
    y += 2 * (g.height + gap);
  }
  int x = gap;
  for (const char* icon : {"game icon", "new icon", "undo icon", "autoplay icon", "rules icon"}) {
    p.drawImage(x, y, masked(QLatin1String(icon) + QStringLiteral(".pct"), QLatin1String(icon) + QStringLiteral(" mask.pct")));
    x += 40;
  }
  // The card size icons have no blank before "mask" in their names, so they need a loop of their
  // own.
  for (const char* icon : {"cardsmallicon", "cardmediumicon", "cardlargeicon"}) {
    p.drawImage(x, y, masked(QLatin1String(icon) + QStringLiteral(".pct"), QLatin1String(icon) + QStringLiteral("mask.pct")));
    x += 40;
  }
  p.drawImage(x, y, masked(QStringLiteral("icon60shadow.pct"), QStringLiteral("icon60shadowMask.pct")));
  p.drawImage(gap, y + 70, load(QStringLiteral("ui_statusbar_long.pct")));
  // Placed from the right edge and 460 pixels back up, beside rows already drawn, so it adds
  // nothing to the sheet's height.
  p.drawImage(sheet.width() - 300 - gap, y - 460, load(QStringLiteral("about.pct")));
  p.end();
  // y still marks the top of the icon row: 70 leads down to the status bar, 31 is the depth kept
  // for it, and a gap closes the sheet. With y at 1500 the result is 1605 high.
  return sheet.copy(0, 0, sheet.width(), y + 70 + 31 + gap);
}

}  // namespace art
