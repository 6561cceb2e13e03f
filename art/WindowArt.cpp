/*
 * Paints the fixed pictures around the card table: toolbar icons, the status bar strip, a fanned
 * header and the About picture. Each is drawn afresh on a Canvas image, in 1x coordinates that the
 * image's device pixel ratio enlarges, so no coordinate here is multiplied by the scale.
 * DrawToolIcon picks an icon painter by name, and those painters build on Blank, IconCard and
 * SuitMark. DrawAbout instead takes real card faces and cuts them out with the card mask. Later
 * strokes cover earlier ones, so the drawing order is part of each picture.
 */
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "art/Artwork.h"

namespace art {

namespace {

// Side of an icon in 1x pixels; at scale 2 the image holds 64 by 64 device pixels, yet is still
// drawn on as 32 by 32.
constexpr int kIcon = 32;

// A new QImage holds uninitialised pixels, so it must be cleared before anything translucent is
// blended onto it.
QImage Blank(int w, int h, int scale) {
  QImage img = Canvas(w, h, scale, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  return img;
}

// A small card for the icons: white with a dark edge and a soft drop shadow.
void IconCard(QPainter& p, const QRectF& r, qreal angle = 0, const QColor& face = QColor(0xFF, 0xFE, 0xFA)) {
  p.save();
  // With the origin at the card's centre, the card turns in place and box is laid out
  // symmetrically round zero. The shadow's offset turns with it.
  p.translate(r.center());
  p.rotate(angle);
  const QRectF box(-r.width() / 2, -r.height() / 2, r.width(), r.height());
  // The icons' cards are 12 to 21 wide, which gives radii of 1.68 to 2.94; the floor of 1.5
  // matters only below a width of about 10.7.
  const qreal radius = std::max<qreal>(1.5, r.width() * 0.14);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 60));
  p.drawRoundedRect(box.translated(0.8, 1.0), radius, radius);
  QPen edge(QColor(0x50, 0x52, 0x58));
  edge.setWidthF(1.0);
  p.setPen(edge);
  p.setBrush(face);
  p.drawRoundedRect(box, radius, radius);
  p.restore();
}

// Here size is the mark's full height, centred on c; the diamond is 0.76 of that wide, the drop as
// wide as it is high. The painter is left with no pen and the mark's brush, so callers set their
// own before drawing on.
void SuitMark(QPainter& p, QPointF c, qreal size, bool red) {
  // A small diamond or spade-like drop, enough to read as a card at icon size.
  QPainterPath path;
  if (red) {
    path.moveTo(c.x(), c.y() - size / 2);
    path.lineTo(c.x() + size * 0.38, c.y());
    path.lineTo(c.x(), c.y() + size / 2);
    path.lineTo(c.x() - size * 0.38, c.y());
    path.closeSubpath();
  } else {
    path.moveTo(c.x(), c.y() - size / 2);
    path.cubicTo(c.x() + size * 0.2, c.y() - size * 0.2, c.x() + size * 0.5, c.y(), c.x() + size * 0.5,
                 c.y() + size * 0.15);
    path.cubicTo(c.x() + size * 0.5, c.y() + size * 0.4, c.x() + size * 0.15, c.y() + size * 0.4, c.x(),
                 c.y() + size * 0.2);
    path.cubicTo(c.x() - size * 0.15, c.y() + size * 0.4, c.x() - size * 0.5, c.y() + size * 0.4,
                 c.x() - size * 0.5, c.y() + size * 0.15);
    path.cubicTo(c.x() - size * 0.5, c.y(), c.x() - size * 0.2, c.y() - size * 0.2, c.x(), c.y() - size / 2);
    path.addRect(QRectF(c.x() - size * 0.06, c.y() + size * 0.15, size * 0.12, size * 0.35));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(red ? QColor(0xC4, 0x1E, 0x24) : QColor(0x1C, 0x1C, 0x22));
  p.drawPath(path);
}

QImage GameIcon(int scale) {
  QImage img = Blank(kIcon, kIcon, scale);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  IconCard(p, QRectF(5, 6, 14, 20), -16);
  IconCard(p, QRectF(9, 4, 14, 20), 0);
  SuitMark(p, QPointF(16, 12), 8, true);
  // Magnifier over the fan: the finder.
  QPen rim(QColor(0x2E, 0x4E, 0x86));
  rim.setWidthF(2.4);
  p.setPen(rim);
  // The lens is partly transparent, so the cards drawn before it show through.
  p.setBrush(QColor(0xD8, 0xE8, 0xFF, 200));
  p.drawEllipse(QPointF(21.5, 19.5), 5.5, 5.5);
  QPen handle(QColor(0x3A, 0x2A, 0x1E));
  handle.setWidthF(3.2);
  handle.setCapStyle(Qt::RoundCap);
  p.setPen(handle);
  // The handle starts about 6.1 from the lens centre, within the rim's stroke (4.3 to 6.7), so no
  // gap shows between them.
  p.drawLine(QPointF(25.8, 23.8), QPointF(29.5, 27.5));
  return img;
}

QImage NewIcon(int scale) {
  QImage img = Blank(kIcon, kIcon, scale);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  IconCard(p, QRectF(6, 3, 17, 24));
  SuitMark(p, QPointF(14.5, 14), 9, false);
  // A green plus badge: a fresh deal.
  p.setPen(QPen(Qt::white, 1.4));
  p.setBrush(QColor(0x2A, 0x9A, 0x48));
  p.drawEllipse(QPointF(23, 23), 6.8, 6.8);
  QPen plus(Qt::white);
  plus.setWidthF(2.4);
  plus.setCapStyle(Qt::RoundCap);
  p.setPen(plus);
  p.drawLine(QPointF(23, 19.5), QPointF(23, 26.5));
  p.drawLine(QPointF(19.5, 23), QPointF(26.5, 23));
  return img;
}

QImage SizeIcon(qreal w, qreal h, int scale) {
  QImage img = Blank(kIcon, kIcon, scale);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // Centres the card in the icon: 12 by 16 starts at (10, 8). The largest, 21 by 29, ends at 30.5,
  // and its shadow at 31.5, just inside the 32.
  const QRectF r((kIcon - w) / 2, (kIcon - h) / 2, w, h);
  IconCard(p, r);
  SuitMark(p, r.center(), w * 0.55, false);
  return img;
}

QImage UndoIcon(int scale) {
  QImage img = Blank(kIcon, kIcon, scale);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath arc;
  arc.moveTo(10, 13);
  arc.cubicTo(16, 7, 27, 8, 27, 17);
  arc.cubicTo(27, 24, 20, 27, 14, 26);
  QPen body(QColor(0x25, 0x5C, 0xB0));
  body.setWidthF(4.0);
  body.setCapStyle(Qt::RoundCap);
  p.setPen(body);
  // Qt fills even an open path when a brush is set, so the arc needs none.
  p.setBrush(Qt::NoBrush);
  p.drawPath(arc);
  QPainterPath head;
  // The head covers the arc's start at (10, 13), round cap included, and has the same colour, so
  // the two read as one arrow.
  head.moveTo(3, 12);
  head.lineTo(13, 4.5);
  head.lineTo(14, 18);
  head.closeSubpath();
  p.setPen(QPen(QColor(0x25, 0x5C, 0xB0), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(0x25, 0x5C, 0xB0));
  p.drawPath(head);
  return img;
}

QImage AutoPlayIcon(int scale) {
  QImage img = Blank(kIcon, kIcon, scale);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  IconCard(p, QRectF(4, 8, 15, 21));
  SuitMark(p, QPointF(11.5, 18.5), 8, true);
  // A lightning bolt: the cards move by themselves.
  QPainterPath bolt;
  bolt.moveTo(22, 2);
  bolt.lineTo(14.5, 16);
  bolt.lineTo(20, 16);
  bolt.lineTo(17, 29);
  bolt.lineTo(28, 12);
  bolt.lineTo(22, 12);
  bolt.lineTo(27, 2);
  bolt.closeSubpath();
  QLinearGradient gold(14, 2, 28, 29);
  gold.setColorAt(0, QColor(0xFF, 0xD9, 0x4A));
  gold.setColorAt(1, QColor(0xE8, 0x95, 0x10));
  p.setPen(QPen(QColor(0x8A, 0x55, 0x08), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(gold);
  p.drawPath(bolt);
  return img;
}

QImage RulesIcon(int scale) {
  QImage img = Blank(kIcon, kIcon, scale);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // An open book.
  const QColor cover(0x7A, 0x3B, 0x1E);
  p.setPen(Qt::NoPen);
  p.setBrush(cover);
  QPainterPath back;
  back.moveTo(2, 8);
  back.lineTo(16, 10);
  back.lineTo(30, 8);
  back.lineTo(30, 27);
  back.lineTo(16, 29);
  back.lineTo(2, 27);
  back.closeSubpath();
  // The cover goes down first and reaches 1.5 to 2 pixels beyond the pages at the sides and
  // bottom, which leaves a brown rim.
  p.drawPath(back);
  QPen edge(QColor(0x80, 0x80, 0x86));
  edge.setWidthF(0.8);
  p.setPen(edge);
  p.setBrush(QColor(0xFF, 0xFE, 0xF6));
  QPainterPath left, right;
  left.moveTo(3.5, 6);
  left.quadTo(10, 5, 16, 8);
  left.lineTo(16, 27);
  left.quadTo(10, 24, 3.5, 25);
  left.closeSubpath();
  right.moveTo(28.5, 6);
  right.quadTo(22, 5, 16, 8);
  right.lineTo(16, 27);
  right.quadTo(22, 24, 28.5, 25);
  right.closeSubpath();
  p.drawPath(left);
  p.drawPath(right);
  QPen text(QColor(0x60, 0x64, 0x70));
  text.setWidthF(1.0);
  p.setPen(text);
  for (int i = 0; i < 5; ++i) {
    // Five lines from 10.5 to 22.5; on both pages they drop 0.8 towards the spine, following the
    // pages' slant.
    const qreal y = 10.5 + i * 3;
    p.drawLine(QPointF(6, y), QPointF(13.5, y + 0.8));
    p.drawLine(QPointF(18.5, y + 0.8), QPointF(26, y));
  }
  return img;
}

}  // namespace

// Names must match exactly, case included; an unknown one gives a null image.
QImage DrawToolIcon(const QString& name, int scale) {
  if (name == QLatin1String("game")) return GameIcon(scale);
  if (name == QLatin1String("new")) return NewIcon(scale);
  if (name == QLatin1String("cardsmall")) return SizeIcon(12, 16, scale);
  if (name == QLatin1String("cardmedium")) return SizeIcon(16, 22, scale);
  if (name == QLatin1String("cardlarge")) return SizeIcon(21, 29, scale);
  if (name == QLatin1String("undo")) return UndoIcon(scale);
  if (name == QLatin1String("autoplay")) return AutoPlayIcon(scale);
  if (name == QLatin1String("rules")) return RulesIcon(scale);
  return {};
}

QImage DrawStatusBar(int scale) {
  QImage img = Canvas(780, 31, scale, QImage::Format_RGB32);
  // Antialiasing stays off, so at scale 1 the three lines are crisp single rows: 0, 1 and 30. The
  // gradient covers the whole image, so no fill is needed first.
  QPainter p(&img);
  QLinearGradient g(0, 0, 0, 31);
  g.setColorAt(0, QColor(0xF1, 0xF1, 0xF0));
  g.setColorAt(1, QColor(0xD5, 0xD6, 0xD4));
  p.fillRect(QRect(0, 0, 780, 31), g);
  p.setPen(QColor(0x9C, 0x9D, 0xA0));
  p.drawLine(0, 0, 779, 0);
  p.setPen(QColor(0xFF, 0xFF, 0xFF));
  p.drawLine(0, 1, 779, 1);
  p.setPen(QColor(0xBC, 0xBD, 0xBB));
  p.drawLine(0, 30, 779, 30);
  return img;
}

QImage DrawFinderHeader(int scale) {
  QImage img = Blank(60, 60, scale);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // Three fanned cards with a soft shadow under them (the shadow lives in the mask).
  auto card = [&](qreal angle, const QColor& face, bool mark, bool red) {
    p.save();
    // The cards turn about a point below the 60-pixel picture, with their centres 32 above it. The
    // upright card is centred on (30, 32); the one turned by 22 degrees on about (42, 34).
    p.translate(30, 64);
    p.rotate(angle);
    p.translate(0, -32);
    // Four faint layers, the widest first, add up to a soft edge: the outermost ring has alpha 16,
    // while the middle, under all four, reaches about 58.
    for (int i = 4; i >= 1; --i) {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0, 0, 0, 16));
      p.drawRoundedRect(QRectF(-13 + 1.5, -19 + 2.5, 26, 38).adjusted(-i * 0.7, -i * 0.7, i * 0.7, i * 0.7), 4, 4);
    }
    QPen edge(QColor(0x50, 0x52, 0x58));
    edge.setWidthF(1.0);
    p.setPen(edge);
    p.setBrush(face);
    p.drawRoundedRect(QRectF(-13, -19, 26, 38), 3.5, 3.5);
    // The mark sits at the upper left, the part that the next card of the fan leaves uncovered.
    if (mark) SuitMark(p, QPointF(-5, -8), 11, red);
    p.restore();
  };
  card(-22, QColor(0x1F, 0x4C, 0x96), false, false);
  card(0, QColor(0xFF, 0xFE, 0xFA), true, false);
  card(22, QColor(0xFF, 0xFE, 0xFA), true, true);
  return img;
}

QImage DrawAbout(const CourtFigures& courts, int scale) {
  // Light paper, so the version (tan) and web address (grey) that the About window lays
  // over it at 288 and 417 from the top stay readable; the felt panel sits above them.
  QImage img = Canvas(300, 450, scale, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient paper(0, 0, 0, 450);
  paper.setColorAt(0, QColor(0xFC, 0xF9, 0xF1));
  paper.setColorAt(1, QColor(0xEE, 0xE6, 0xD4));
  p.fillRect(QRect(0, 0, 300, 450), paper);

  const QRectF panel(14, 14, 272, 190);
  QRadialGradient felt(panel.center() - QPointF(0, 30), 220);
  felt.setColorAt(0, QColor(0x2F, 0x8C, 0x50));
  felt.setColorAt(1, QColor(0x13, 0x52, 0x2C));
  p.setPen(QPen(QColor(0x0E, 0x3A, 0x20), 1.5));
  p.setBrush(felt);
  p.drawRoundedRect(panel, 12, 12);

  // A fan of four large cards on the felt.
  const int cards[4][2] = {{1, 4}, {13, 3}, {12, 2}, {11, 1}};
  // The mask depends only on size and scale, so one serves all four cards.
  const QImage mask = DrawCardMask(3, scale);
  p.save();
  QPainterPath clip;
  clip.addRoundedRect(panel.adjusted(1, 1, -1, -1), 11, 11);
  p.setClipPath(clip);
  for (int i = 0; i < 4; ++i) {
    const QImage face = DrawCardFace(cards[i][0], cards[i][1], 3, courts, scale);
    // Plain ARGB32, not premultiplied, since setPixel stores the value as given and the colours
    // below are not multiplied by their alpha.
    QImage shaped(face.size(), QImage::Format_ARGB32);
    // Without the ratio, drawImage would show the card twice as large at scale 2.
    shaped.setDevicePixelRatio(scale);
    for (int y = 0; y < face.height(); ++y)
      for (int x = 0; x < face.width(); ++x) {
        const QRgb c = face.pixel(x, y);
        // The mask is black within the card and white outside, so its inverse is the alpha: grey 0
        // becomes 255, 255 becomes 0, and an edge pixel of 100 becomes 155.
        shaped.setPixel(x, y, qRgba(qRed(c), qGreen(c), qBlue(c), 255 - qGray(mask.pixel(x, y))));
      }
    p.save();
    p.translate(150, 226);
    // The cards stand at -30, -10, 10 and 30 degrees, each over the one before, so the earlier
    // cards' top left corners stay in view.
    p.rotate(-30 + i * 20);
    // Puts the middle of the 70-wide outline over the pivot and the card's foot 65 above it (95 -
    // 160).
    p.translate(-35, -160);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 55));
    p.drawRoundedRect(QRectF(2, 3, 70, 95), 6, 6);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(0, 0, shaped);
    p.restore();
  }
  // Drops the clip too; otherwise the text and lines below the panel would not appear.
  p.restore();

  QFont title(QStringLiteral("DejaVu Serif"));
  title.setPixelSize(38);
  title.setBold(true);
  p.setFont(title);
  p.setPen(QColor(0x15, 0x4F, 0x2C));
  p.drawText(QRectF(0, 212, 300, 46), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Decklane"));
  QFont sub(QStringLiteral("DejaVu Sans"));
  sub.setPixelSize(13);
  p.setFont(sub);
  p.setPen(QColor(0x6A, 0x62, 0x52));
  p.drawText(QRectF(0, 258, 300, 20), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Patience games"));

  // A quiet row of the four suits between the version and the web address.
  const QColor muted[4] = {QColor(0x8C, 0x86, 0x78), QColor(0xC9, 0x8A, 0x82), QColor(0xC9, 0x8A, 0x82),
                           QColor(0x8C, 0x86, 0x78)};
  const char* marks[4] = {"\u2663", "\u2666", "\u2665", "\u2660"};
  QFont suits(QStringLiteral("DejaVu Sans"));
  suits.setPixelSize(20);
  p.setFont(suits);
  for (int i = 0; i < 4; ++i) {
    p.setPen(muted[i]);
    // Four cells of 33 from 84 to 216 centre the row on the picture's middle, 150.
    p.drawText(QRectF(84 + i * 33, 346, 33, 30), Qt::AlignCenter, QString::fromUtf8(marks[i]));
  }
  p.setPen(QColor(0xD8, 0xCE, 0xB8));
  // The two lines frame the suit row (346 to 376) with 16 pixels on either side.
  p.drawLine(QPointF(40, 330), QPointF(260, 330));
  p.drawLine(QPointF(40, 392), QPointF(260, 392));
  return img;
}

}  // namespace art
