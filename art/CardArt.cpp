#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <cmath>
#include <cstring>

#include "art/Artwork.h"
#include "cards/Layout.h"

namespace art {

namespace {

const CardGeometry kSizes[3] = {{1, 43, 58, "60"}, {2, 57, 77, "80"}, {3, 71, 96, "110"}};

// The corner index: the rank over the suit, set pixel by pixel, as outlines scaled into a
// column five to eight pixels wide blur into grey. The column starts a clear
// pixel inside the border line, the rounded corner included, and ends within what the
// narrowest sideways fan shows of a card (0.17 of its width); at the two larger sizes the
// strip's last pixel stays free, so the next card's border does not touch the rank. The
// rank starts CornerCut's shadow rows from the top, and the suit ends within what a
// downward fan shows (0.26 of the height).
struct IndexLayout {
  QPointF rank;  // the rank glyph's top left
  QRectF suit;   // the suit's box; at the small and medium sizes its glyph's top left
};
const IndexLayout kIndex[3] = {
    {{2, 3}, {2, 10, 5, 5}},
    {{2, 4}, {2, 13, 7, 7}},
    {{3, 5}, {2.5, 17, 8, 8}},
};

// Where the court figure's frame starts.
const qreal kCourtLeft[3] = {11, 14, 17};

// Glyph sheets: the ranks A, 2-10, J, Q, K (or the suits clubs, diamonds, hearts, spades)
// side by side, a blank column apart; '#' is ink. At the small and medium sizes a glyph's top-left
// pixel stays blank: it lies next to the rounded corner.
struct GlyphSheet {
  int width, height;
  const char* text;  // rows, each after a line break
};
const GlyphSheet kSmallRanks{5, 6, R"(
.###. .###. .###. ...#. .#### ..##. .#### .###. .###. ...#. ..### .###. .#..#
#...# #...# ....# ..##. .#... .#... ....# #...# #...# #.#.# ...#. #...# .#.#.
#...# ...#. ..##. .#.#. .###. #.... ...#. .###. #...# #.#.# ...#. #...# .##..
##### ..#.. ....# #..#. ....# ####. ..#.. #...# .#### #.#.# ...#. #.#.# .##..
#...# .#... ....# ##### #...# #...# ..#.. #...# ....# #.#.# #..#. #..#. .#.#.
#...# ##### .###. ...#. .###. .###. ..#.. .###. .###. #..#. .##.. .##.# .#..#)"};
// Clubs are three round lobes, spades a point over two lobes, each on a stem.
// The club stands on a foot, like the larger ones: on three prongs, upside down it read
// as a trident.
const GlyphSheet kSmallSuits{5, 5, R"(
.###. ..#.. ##.## ..#..
.###. .###. ##### .###.
##### ##### ##### #####
..#.. .###. .###. ##.##
.###. ..#.. ..#.. ..#..)"};
const GlyphSheet kMediumSuits{7, 7, R"(
..###.. ...#... .##.##. ...#...
.#####. ..###.. ####### ..###..
..###.. .#####. ####### .#####.
####### ####### ####### #######
##.#.## .#####. .#####. .#####.
...#... ..###.. ..###.. ...#...
..###.. ...#... ...#... ..###..)"};
const GlyphSheet kMediumRanks{7, 8, R"(
..###.. .#####. .#####. ....##. .###### ..####. .###### .#####. .#####. ...###. ...#### .#####. .##..##
.##.##. ##...## ##...## ...###. .##.... .##.... .....## ##...## ##...## #.##.## .....## ##...## .##.##.
##...## .....## .....## ..####. .#####. ##..... ....##. ##...## ##...## #.##.## .....## ##...## .####..
##...## ....##. ..####. .##.##. .....## ######. ...##.. .#####. ##...## #.##.## .....## ##...## .###...
####### ..###.. .....## ##..##. .....## ##...## ...##.. ##...## .###### #.##.## .....## ##.#.## .###...
##...## .##.... .....## ####### .....## ##...## ..##... ##...## .....## #.##.## ##...## ##..### .####..
##...## ##..... ##...## ....##. ##...## ##...## ..##... ##...## ....##. #.##.## ##...## .#####. .##.##.
##...## ####### .#####. ....##. .#####. .#####. ..##... .#####. .####.. #..###. .#####. .....## .##..##)"};
const GlyphSheet kLargeRanks{8, 11, R"(
.######. .######. .######. .....##. ######## .######. ######## .######. .######. .##..##. ..###### .######. ##....##
######## ######## ######## ....###. ######## ######## ######## ######## ######## ###.#..# ..###### ######## ##...##.
##....## ##....## ##....## ...####. ##...... ##...... ......## ##....## ##....## .##.#..# ......## ##....## ##..##..
##....## ......## ......## ..##.##. ##...... ##...... .....##. ##....## ##....## .##.#..# ......## ##....## ##.##...
##....## .....### ...##### .##..##. #######. #######. .....##. .######. ##....## .##.#..# ......## ##....## ####....
######## ...####. ...##### ##...##. ######## ######## ....##.. ######## ######## .##.#..# ......## ##....## ###.....
######## .####... ......## ######## ......## ##....## ....##.. ##....## .####### .##.#..# ......## ##.##.## ####....
##....## ###..... ......## ######## ......## ##....## ...##... ##....## ......## .##.#..# ##....## ##..#### ##.##...
##....## ##...... ##....## .....##. ##....## ##....## ...##... ##....## ......## .##.#..# ##....## ######## ##..##..
##....## ######## ######## .....##. ######## ######## ...##... ######## ######## .##.#..# ######## .####### ##...##.
##....## ######## .######. .....##. .######. .######. ...##... .######. .######. .##..##. .######. ......## ##....##)"};

// The large ten in the other ranks' strokes needs a column more than a rank glyph has, so
// it starts a column further left. The medium one has no column to spare: its 1 is a
// single stroke, so that the 0 keeps the other ranks' two-pixel sides.
const GlyphSheet kLargeTen{9, 11, R"(
.#..####.
##.######
##.##..##
##.##..##
##.##..##
##.##..##
##.##..##
##.##..##
##.##..##
##.######
##..####.)"};

struct RankGlyph {
  const GlyphSheet& sheet;
  int glyph;
  QPointF at;  // top left
};
RankGlyph RankGlyphOf(int rank, int size) {
  const QPointF at = kIndex[size - 1].rank;
  if (rank == 10 && size == 3) return {kLargeTen, 0, at - QPointF(1, 0)};
  return {size == 1 ? kSmallRanks : size == 2 ? kMediumRanks : kLargeRanks, rank - 1, at};
}

qreal Radius(int size) { return size == 1 ? 3.5 : size == 2 ? 4.5 : 5.5; }

const QColor kRed(0xC4, 0x1E, 0x24);
const QColor kBlack(0x1C, 0x1C, 0x22);
const QColor kPaper(0xFF, 0xFE, 0xFA);
const QColor kEdge(0x6E, 0x6E, 0x72);

bool IsRed(int suit) { return suit == 2 || suit == 3; }

// The card's outline: the last column and row stay outside it, so two cards side by side
// show a gap.
QPainterPath CardShape(int size, qreal inset = 0) {
  const auto& g = Geometry(size);
  QPainterPath path;
  path.addRoundedRect(QRectF(inset, inset, g.width - 1 - 2 * inset, g.height - 1 - 2 * inset),
                      Radius(size) - inset, Radius(size) - inset);
  return path;
}

// White outside the card's outline, `inside` within it.
QImage FilledCard(int size, const QColor& inside, int scale) {
  const auto& g = Geometry(size);
  QImage img = Canvas(g.width, g.height, scale, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(inside);
  p.drawPath(CardShape(size));
  return img;
}

// Fills a suit shape centred on c, w wide and h high, upside down when flipped.
void DrawSuit(QPainter& p, int suit, QPointF c, qreal w, qreal h, bool flipped = false) {
  p.save();
  p.translate(c);
  if (flipped) p.rotate(180);
  p.translate(-w / 2, -h / 2);
  p.scale(w, h);
  p.setPen(Qt::NoPen);
  p.setBrush(IsRed(suit) ? kRed : kBlack);
  p.drawPath(SuitPath(suit));
  p.restore();
}

QString RankText(int rank) {
  switch (rank) {
    case 1: return QStringLiteral("A");
    case 11: return QStringLiteral("J");
    case 12: return QStringLiteral("Q");
    case 13: return QStringLiteral("K");
    default: return QString::number(rank);
  }
}

// Text as a filled path whose ink box is fitted into box: as high as the box, centred,
// narrowed when wider than the box.
void DrawFittedText(QPainter& p, const QString& text, const QRectF& box, const QColor& color, bool bold = true,
                    const QString& family = QStringLiteral("DejaVu Sans")) {
  QFont font(family);
  font.setPixelSize(100);
  font.setBold(bold);
  if (text.size() > 1) font.setLetterSpacing(QFont::PercentageSpacing, 90);
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF ink = path.boundingRect();
  if (ink.isEmpty()) return;
  qreal sy = box.height() / ink.height();
  qreal sx = sy;
  if (ink.width() * sx > box.width()) sx = box.width() / ink.width();
  p.save();
  p.translate(box.center().x() - ink.center().x() * sx, box.center().y() - ink.center().y() * sy);
  p.scale(sx, sy);
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawPath(path);
  p.restore();
}

// Upside down flips the rows only: the suit glyphs are symmetric side to side.
void DrawGlyph(QPainter& p, const GlyphSheet& sheet, int glyph, QPointF at, const QColor& color,
               bool upsideDown = false) {
  const int rowLength = std::strchr(sheet.text + 1, '\n') - sheet.text;
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  for (int row = 0; row < sheet.height; ++row)
    for (int col = 0; col < sheet.width; ++col)
      if (sheet.text[1 + row * rowLength + glyph * (sheet.width + 1) + col] == '#')
        p.drawRect(QRectF(at.x() + col, at.y() + (upsideDown ? sheet.height - 1 - row : row), 1, 1));
}

// At the small size outlined pips blur into alike blobs; the suit's glyph, on whole
// pixels round the pip's centre, keeps a spade's point and a club's lobes.
void DrawPipGlyph(QPainter& p, const GlyphSheet& sheet, int suit, QPointF centre, bool upsideDown) {
  const QPointF at(std::round(centre.x() - sheet.width / 2.0), std::round(centre.y() - sheet.height / 2.0));
  DrawGlyph(p, sheet, suit - 1, at, IsRed(suit) ? kRed : kBlack, upsideDown);
}

// The ten at double density. Squeezed into the other ranks' width, the font's 10 came out
// in thin strokes; drawn as the 1x glyph is, a 1 cut aslant clear of the rounded corner and
// a 0 as a ring, it takes the other ranks' weight. The 1's edges lie on whole device
// pixels, so the gap before the 0 stays clear.
void DrawDenseTen(QPainter& p, const QRectF& box, int size, const QColor& color) {
  static const qreal kOne[3] = {1, 1.5, 2}, kSide[3] = {1.25, 1.8, 2.5};
  const qreal one = kOne[size - 1], side = kSide[size - 1], gap = 0.5;
  const qreal end = side * 0.85;  // as in the font's bold digits, a little lighter than the sides
  QPainterPath path;
  path.moveTo(box.left(), box.top() + one);
  path.lineTo(box.left() + one, box.top());
  path.lineTo(box.left() + one, box.bottom());
  path.lineTo(box.left(), box.bottom());
  path.closeSubpath();
  const QRectF outer(box.left() + one + gap, box.top(), box.width() - one - gap, box.height());
  const QRectF inner = outer.adjusted(side, end, -side, -end);
  path.addRoundedRect(outer, outer.width() / 2, outer.width() / 2);
  path.addRoundedRect(inner, inner.width() / 2, inner.width() / 2);
  path.setFillRule(Qt::OddEvenFill);
  p.fillPath(path, color);
}

void DrawIndex(QPainter& p, int rank, int suit, int size, int scale) {
  const IndexLayout& l = kIndex[size - 1];
  const QColor color = IsRed(suit) ? kRed : kBlack;
  const RankGlyph r = RankGlyphOf(rank, size);
  if (scale > 1) {
    // Dense enough for outlines: the rank and the suit fill the boxes of the glyphs, each
    // half a row shorter and the suit half a row higher, so the suit's last row stays
    // free: a fan's next card lies on the row below it, and a fractional screen would
    // blend the suit's foot into that card's border.
    const QRectF box(r.at, QSizeF(r.sheet.width, r.sheet.height - 0.5));
    if (rank == 10) {
      DrawDenseTen(p, box, size, color);
    } else {
      DrawFittedText(p, RankText(rank), box, color);
    }
    const QRectF s = l.suit.adjusted(0, -0.5, 0, -1);
    DrawSuit(p, suit, s.center(), s.height() * 0.9, s.height());
    return;
  }
  DrawGlyph(p, r.sheet, r.glyph, r.at, color);
  if (size == 1) {
    DrawGlyph(p, kSmallSuits, suit - 1, l.suit.topLeft(), color);
  } else if (size == 2) {
    DrawGlyph(p, kMediumSuits, suit - 1, l.suit.topLeft(), color);
  } else {
    const QRectF& s = l.suit;
    DrawSuit(p, suit, s.center(), s.height() * 0.9, s.height());
  }
}

// Pip positions in a box of three columns (0, 0.5, 1) and rows 0 (top) to 1 (bottom).
const std::vector<QPointF>& PipSpots(int rank) {
  static const std::vector<QPointF> spots[11] = {
      {},
      {{0.5, 0.5}},
      {{0.5, 0}, {0.5, 1}},
      {{0.5, 0}, {0.5, 0.5}, {0.5, 1}},
      {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
      {{0, 0}, {1, 0}, {0.5, 0.5}, {0, 1}, {1, 1}},
      {{0, 0}, {1, 0}, {0, 0.5}, {1, 0.5}, {0, 1}, {1, 1}},
      {{0, 0}, {1, 0}, {0.5, 0.25}, {0, 0.5}, {1, 0.5}, {0, 1}, {1, 1}},
      {{0, 0}, {1, 0}, {0.5, 0.25}, {0, 0.5}, {1, 0.5}, {0.5, 0.75}, {0, 1}, {1, 1}},
      {{0, 0}, {1, 0}, {0, 1.0 / 3}, {1, 1.0 / 3}, {0.5, 0.5}, {0, 2.0 / 3}, {1, 2.0 / 3}, {0, 1}, {1, 1}},
      {{0, 0}, {1, 0}, {0.5, 1.0 / 6}, {0, 1.0 / 3}, {1, 1.0 / 3}, {0, 2.0 / 3}, {1, 2.0 / 3}, {0.5, 5.0 / 6},
       {0, 1}, {1, 1}},
  };
  return spots[rank];
}

void DrawPips(QPainter& p, int rank, int suit, int size, int scale) {
  const auto& g = Geometry(size);
  if (rank == 1) {
    const qreal w = g.width * 0.44;
    DrawSuit(p, suit, QPointF(g.width / 2.0 - 0.5, g.height / 2.0 - 0.5), w, w * 1.1);
    return;
  }
  // The nine and ten set three pips abreast, so their pips are smaller: at the small size
  // the other ranks' pips came so near the corner index that its suit and the first pip
  // read as a pair.
  const qreal pipW = g.width * (rank >= 9 ? (size == 1 ? 0.135 : 0.155) : 0.17);
  const qreal pipH = pipW * 1.1;
  const qreal inset = size > 1 ? 0.33 : rank < 9 ? 0.34 : 0.335;
  const qreal left = g.width * inset - 0.5, right = g.width * (1 - inset) - 0.5;
  const qreal top = g.height * 0.235, bottom = g.height * 0.765 - 1;
  for (const QPointF& s : PipSpots(rank)) {
    const QPointF c(left + (right - left) * s.x(), top + (bottom - top) * s.y());
    if (size == 1 && scale == 1)
      DrawPipGlyph(p, rank >= 9 ? kSmallSuits : kMediumSuits, suit, c, s.y() > 0.5);
    else
      DrawSuit(p, suit, c, pipW, pipH, s.y() > 0.5);
  }
}

// Top and bottom at least CornerCut's shadow in from the card's edges.
QRectF CourtFrame(int size) {
  const auto& g = Geometry(size);
  const qreal x = kCourtLeft[size - 1];
  const qreal y = std::max<qreal>(std::round(g.height * 0.045), CornerCut(size).shadow);
  return QRectF(x, y, g.width - 1 - 2 * x, g.height - 1 - 2 * y);
}

void DrawCourt(QPainter& p, int rank, int suit, int size, const CourtFigures& courts, int scale) {
  const QRectF frame = CourtFrame(size);
  QImage figure = courts.Figure(rank, suit, int(frame.width()) * scale, int(frame.height()) * scale);
  if (!figure.isNull()) {
    figure.setDevicePixelRatio(scale);
    p.drawImage(frame.topLeft(), figure);
  } else {
    // Our own plain court: a tinted panel with the rank letter and the suit.
    p.fillRect(frame, IsRed(suit) ? QColor(0xFB, 0xEC, 0xE6) : QColor(0xE9, 0xEE, 0xF6));
    const QRectF letter(frame.x(), frame.y() + frame.height() * 0.2, frame.width(), frame.height() * 0.3);
    DrawFittedText(p, RankText(rank), letter, IsRed(suit) ? kRed : kBlack, true, QStringLiteral("DejaVu Serif"));
    DrawSuit(p, suit, QPointF(frame.center().x(), frame.y() + frame.height() * 0.72), frame.width() * 0.45,
             frame.width() * 0.5);
  }
  QPen pen(QColor(0x9A, 0x80, 0x3E));
  pen.setWidthF(size == 1 ? 0.8 : 1.0);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawRect(frame.adjusted(0.5, 0.5, -0.5, -0.5));
}

void PaintBody(QPainter& p, int rank, int suit, int size, const CourtFigures& courts, int scale) {
  if (rank >= 11)
    DrawCourt(p, rank, suit, size, courts, scale);
  else
    DrawPips(p, rank, suit, size, scale);
}

// Top left, and the same turned half round at the bottom right.
void PaintIndices(QPainter& p, int rank, int suit, int size, int scale) {
  const auto& g = Geometry(size);
  DrawIndex(p, rank, suit, size, scale);
  p.save();
  p.translate(g.width - 1, g.height - 1);
  p.rotate(180);
  DrawIndex(p, rank, suit, size, scale);
  p.restore();
}

// The pixels the rounded outline only partly covers take the border line's own colour,
// so the mask alone blends them with the table: blended with the white outside the
// outline, they left a light fringe on a dark table.
void EdgeThroughMask(QImage& card, int size, int scale) {
  const QImage mask = DrawCardMask(size, scale);
  const QRgb edge = kEdge.rgb();
  for (int y = 0; y < card.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(card.scanLine(y));
    const auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
    for (int x = 0; x < card.width(); ++x) {
      const int hidden = qGray(m[x]);
      if (hidden > 0 && hidden < 255) line[x] = edge;
    }
  }
}

void PaintEdge(QPainter& p, int size) {
  QPen edge(kEdge);
  edge.setWidthF(1.0);
  p.setPen(edge);
  p.setBrush(Qt::NoBrush);
  p.drawPath(CardShape(size, 0.5));
}

}  // namespace

QPainterPath SuitPath(int suit) {
  QPainterPath p;
  switch (suit) {
    case 1: {  // clubs
      p.setFillRule(Qt::WindingFill);
      p.addEllipse(QPointF(0.5, 0.27), 0.225, 0.225);
      p.addEllipse(QPointF(0.235, 0.6), 0.225, 0.225);
      p.addEllipse(QPointF(0.765, 0.6), 0.225, 0.225);
      p.addEllipse(QPointF(0.5, 0.52), 0.14, 0.14);
      QPainterPath stem;
      stem.moveTo(0.46, 0.55);
      stem.quadTo(0.45, 0.88, 0.28, 1.0);
      stem.lineTo(0.72, 1.0);
      stem.quadTo(0.55, 0.88, 0.54, 0.55);
      stem.closeSubpath();
      p.addPath(stem);
      break;
    }
    case 2:  // diamonds
      p.moveTo(0.5, 0.0);
      p.quadTo(0.68, 0.26, 0.9, 0.5);
      p.quadTo(0.68, 0.74, 0.5, 1.0);
      p.quadTo(0.32, 0.74, 0.1, 0.5);
      p.quadTo(0.32, 0.26, 0.5, 0.0);
      break;
    case 3:  // hearts
      p.moveTo(0.5, 1.0);
      p.cubicTo(0.3, 0.78, 0.0, 0.55, 0.0, 0.29);
      p.cubicTo(0.0, 0.1, 0.13, 0.0, 0.27, 0.0);
      p.cubicTo(0.39, 0.0, 0.47, 0.07, 0.5, 0.19);
      p.cubicTo(0.53, 0.07, 0.61, 0.0, 0.73, 0.0);
      p.cubicTo(0.87, 0.0, 1.0, 0.1, 1.0, 0.29);
      p.cubicTo(1.0, 0.55, 0.7, 0.78, 0.5, 1.0);
      break;
    default: {  // spades
      p.setFillRule(Qt::WindingFill);
      p.moveTo(0.5, 0.0);
      p.cubicTo(0.68, 0.2, 1.0, 0.38, 1.0, 0.6);
      p.cubicTo(1.0, 0.74, 0.89, 0.82, 0.76, 0.82);
      p.cubicTo(0.66, 0.82, 0.57, 0.77, 0.52, 0.68);
      p.lineTo(0.48, 0.68);
      p.cubicTo(0.43, 0.77, 0.34, 0.82, 0.24, 0.82);
      p.cubicTo(0.11, 0.82, 0.0, 0.74, 0.0, 0.6);
      p.cubicTo(0.0, 0.38, 0.32, 0.2, 0.5, 0.0);
      p.closeSubpath();
      QPainterPath stem;
      stem.moveTo(0.47, 0.6);
      stem.quadTo(0.46, 0.88, 0.3, 1.0);
      stem.lineTo(0.7, 1.0);
      stem.quadTo(0.54, 0.88, 0.53, 0.6);
      stem.closeSubpath();
      p.addPath(stem);
      break;
    }
  }
  return p;
}


const CardGeometry& Geometry(int size) { return kSizes[std::clamp(size, 1, 3) - 1]; }

QImage Canvas(int width, int height, int scale, QImage::Format format) {
  QImage img(width * scale, height * scale, format);
  img.setDevicePixelRatio(scale);  // a painter on it draws in the 1x picture's pixels
  return img;
}

struct CourtFigures::Impl {
  QSvgRenderer renderer;
};

CourtFigures::CourtFigures(const QString& deckPath) : mImpl(std::make_unique<Impl>()) {
  if (!deckPath.isEmpty() && QFile::exists(deckPath)) mImpl->renderer.load(deckPath);
}
CourtFigures::~CourtFigures() = default;

bool CourtFigures::Loaded() const { return mImpl->renderer.isValid(); }

QImage CourtFigures::Figure(int rank, int suit, int width, int height) const {
  if (!Loaded() || rank < 11 || rank > 13 || suit < 1 || suit > 4 || width <= 0 || height <= 0) return {};
  static const char* const ranks[] = {"jack", "queen", "king"};
  static const char* const suits[] = {"clubs", "diamonds", "hearts", "spades"};
  // The deck's figure on its own, without the deck's corner marks.
  const QString id = QStringLiteral("%1-of-%2").arg(QLatin1String(ranks[rank - 11]), QLatin1String(suits[suit - 1]));
  if (!mImpl->renderer.elementExists(id)) return {};
  const QRectF fig = mImpl->renderer.boundsOnElement(id);
  if (fig.isEmpty()) return {};
  // Full height; narrowed by up to a fifth to fit the frame, the rest of the width cut off
  // evenly. Drawn large, then reduced, so fine lines stay smooth.
  const int factor = 4;
  const qreal sy = height * factor / fig.height();
  const qreal sx = std::max(sy * 0.8, width * factor / fig.width());
  QImage big(width * factor, height * factor, QImage::Format_ARGB32_Premultiplied);
  big.fill(QColor(0xFB, 0xF8, 0xEE));
  QPainter p(&big);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF target((big.width() - fig.width() * sx) / 2, 0, fig.width() * sx, fig.height() * sy);
  mImpl->renderer.render(&p, id, target);
  p.end();
  return big.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage DrawCardMask(int size, int scale) { return FilledCard(size, Qt::black, scale); }

QImage DrawCardFace(int rank, int suit, int size, const CourtFigures& courts, int scale) {
  QImage img = FilledCard(size, kPaper, scale);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  PaintBody(p, rank, suit, size, courts, scale);
  PaintIndices(p, rank, suit, size, scale);
  PaintEdge(p, size);
  p.end();
  EdgeThroughMask(img, size, scale);
  return img;
}

QImage DrawFacePart(FacePart part, int rank, int suit, int size, const CourtFigures& courts, int scale) {
  const auto& g = Geometry(size);
  QImage img = Canvas(g.width, g.height, scale, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  switch (part) {
    case FacePart::Body: PaintBody(p, rank, suit, size, courts, scale); break;
    case FacePart::Index: PaintIndices(p, rank, suit, size, scale); break;
    case FacePart::Edge: PaintEdge(p, size); break;
  }
  return img;
}

QImage DrawCardBack(int colour, int size, int scale) {
  static const QColor bases[4] = {QColor(0xA8, 0x1F, 0x2A), QColor(0x2A, 0x2B, 0x31), QColor(0x1E, 0x6B, 0x3A),
                                  QColor(0x1F, 0x4C, 0x96)};
  const QColor base = bases[std::clamp(colour, 0, 3)];
  const QColor light = colour == 1 ? QColor(0x6A, 0x6C, 0x76) : base.lighter(150);
  const QColor dark = base.darker(140);
  const auto& g = Geometry(size);
  QImage img = FilledCard(size, kPaper, scale);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);

  // A white border, then a field with a fine diamond lattice and a medallion.
  const qreal border = size == 1 ? 2.5 : size == 2 ? 3 : 3.5;
  const QRectF field(border, border, g.width - 1 - 2 * border, g.height - 1 - 2 * border);
  QPainterPath fieldPath;
  fieldPath.addRoundedRect(field, Radius(size) - 2, Radius(size) - 2);
  p.setBrush(base);
  p.drawPath(fieldPath);
  p.save();
  p.setClipPath(fieldPath);
  QPen lattice(light);
  lattice.setWidthF(size == 1 ? 0.6 : 0.8);
  p.setPen(lattice);
  const qreal step = size == 1 ? 4 : size == 2 ? 5 : 6;
  const qreal span = g.width + g.height;
  for (qreal d = -span; d < span; d += step) {
    p.drawLine(QPointF(d, 0), QPointF(d + g.height, g.height));
    p.drawLine(QPointF(d + g.height, 0), QPointF(d, g.height));
  }
  p.restore();

  const QPointF c(g.width / 2.0 - 0.5, g.height / 2.0 - 0.5);
  const qreal rx = g.width * 0.26, ry = g.height * 0.22;
  QPen ring(kPaper);
  ring.setWidthF(size == 1 ? 1.0 : 1.4);
  p.setPen(ring);
  p.setBrush(dark);
  p.drawEllipse(c, rx, ry);
  p.setPen(Qt::NoPen);
  p.setBrush(light);
  QPainterPath gem;
  gem.moveTo(c.x(), c.y() - ry * 0.62);
  gem.quadTo(c.x() + rx * 0.12, c.y() - ry * 0.12, c.x() + rx * 0.55, c.y());
  gem.quadTo(c.x() + rx * 0.12, c.y() + ry * 0.12, c.x(), c.y() + ry * 0.62);
  gem.quadTo(c.x() - rx * 0.12, c.y() + ry * 0.12, c.x() - rx * 0.55, c.y());
  gem.quadTo(c.x() - rx * 0.12, c.y() - ry * 0.12, c.x(), c.y() - ry * 0.62);
  p.drawPath(gem);

  QPen frame(dark);
  frame.setWidthF(0.8);
  p.setPen(frame);
  p.setBrush(Qt::NoBrush);
  p.drawPath(fieldPath);
  QPen edge(kEdge);
  p.setPen(edge);
  p.drawPath(CardShape(size, 0.5));
  p.end();
  EdgeThroughMask(img, size, scale);
  return img;
}

QImage DrawPlaceholder(int kind, int size, int scale) {
  const auto& g = Geometry(size);
  QImage img = Canvas(g.width, g.height, scale, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal line = size == 1 ? 1.2 : size == 2 ? 1.6 : 2.0;
  QPen pen(Qt::black);
  pen.setWidthF(line);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawPath(CardShape(size, line / 2));

  const QPointF c(g.width / 2.0 - 0.5, g.height / 2.0 - 0.5);
  const qreal mark = g.width * 0.5;
  QPen thick(Qt::black);
  thick.setWidthF(std::max(1.5, g.width * 0.07));
  thick.setCapStyle(Qt::RoundCap);
  thick.setJoinStyle(Qt::RoundJoin);
  if (kind >= 1 && kind <= 13) {
    const qreal h = g.height * 0.3;
    DrawFittedText(p, RankText(kind), QRectF(c.x() - mark * 0.7, c.y() - h / 2, mark * 1.4, h), Qt::black);
  } else if (kind == 14) {  // X
    p.setPen(thick);
    const qreal r = mark * 0.42;
    p.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
    p.drawLine(c + QPointF(r, -r), c + QPointF(-r, r));
  } else if (kind == 15) {  // O
    p.setPen(thick);
    p.drawEllipse(c, mark * 0.45, mark * 0.45);
  } else if (kind == 16) {
    const qreal h = g.height * 0.3;
    DrawFittedText(p, QStringLiteral("R"), QRectF(c.x() - mark * 0.7, c.y() - h / 2, mark * 1.4, h), Qt::black);
  } else if (kind == 17) {  // redeal: a circular arrow
    p.setPen(thick);
    const qreal r = mark * 0.45;
    const QRectF circle(c.x() - r, c.y() - r, 2 * r, 2 * r);
    p.drawArc(circle, 100 * 16, 290 * 16);
    // Arrow head at the arc's open end (at 100 degrees, pointing onwards anticlockwise).
    const qreal a = 100 * M_PI / 180;
    const QPointF tip(c.x() + r * std::cos(a), c.y() - r * std::sin(a));
    const qreal head = r * 0.6;
    QPainterPath arrow;
    arrow.moveTo(tip + QPointF(head * 0.75, -head * 0.55));
    arrow.lineTo(tip + QPointF(-head * 0.55, 0));
    arrow.lineTo(tip + QPointF(head * 0.75, head * 0.55));
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(arrow);
  }
  return img;
}

QImage DrawStackFullMarker(int size, int scale) {
  const auto& g = Geometry(size);
  QImage img = Canvas(g.width, g.height, scale, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // A badge with a tick, in the middle of the pile's top card.
  const QPointF c(g.width / 2.0 - 0.5, g.height / 2.0 - 0.5);
  const qreal r = g.width * 0.24;
  QRadialGradient fill(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
  fill.setColorAt(0, QColor(0x4C, 0xB8, 0x5E));
  fill.setColorAt(1, QColor(0x1B, 0x7A, 0x35));
  QPen ring(QColor(0xFF, 0xFF, 0xFF));
  ring.setWidthF(size == 1 ? 1.2 : 1.8);
  p.setPen(ring);
  p.setBrush(fill);
  p.drawEllipse(c, r, r);
  QPen tick(Qt::white);
  tick.setWidthF(r * 0.26);
  tick.setCapStyle(Qt::RoundCap);
  tick.setJoinStyle(Qt::RoundJoin);
  p.setPen(tick);
  p.setBrush(Qt::NoBrush);
  QPainterPath path;
  path.moveTo(c + QPointF(-r * 0.48, r * 0.02));
  path.lineTo(c + QPointF(-r * 0.12, r * 0.38));
  path.lineTo(c + QPointF(r * 0.5, -r * 0.36));
  p.drawPath(path);
  return img;
}

Split SplitAlpha(const QImage& image) {
  const QImage src = image.convertToFormat(QImage::Format_ARGB32);
  Split out{QImage(src.size(), QImage::Format_RGB32), QImage(src.size(), QImage::Format_RGB32)};
  out.picture.setDevicePixelRatio(image.devicePixelRatio());
  out.mask.setDevicePixelRatio(image.devicePixelRatio());
  for (int y = 0; y < src.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
    auto* pic = reinterpret_cast<QRgb*>(out.picture.scanLine(y));
    auto* mask = reinterpret_cast<QRgb*>(out.mask.scanLine(y));
    for (int x = 0; x < src.width(); ++x) {
      const int a = qAlpha(in[x]);
      pic[x] = a ? qRgb(qRed(in[x]), qGreen(in[x]), qBlue(in[x])) : qRgb(255, 255, 255);
      mask[x] = qRgb(255 - a, 255 - a, 255 - a);
    }
  }
  return out;
}

}  // namespace art
