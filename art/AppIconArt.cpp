// The application icon: a small fan of cards, drawn anew for every size so that the
// small ones stay crisp rather than being a large picture shrunk.
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "art/Artwork.h"

namespace art {

namespace {

const QColor kFace(0xFF, 0xFE, 0xFA);
const QColor kEdge(0x3A, 0x3C, 0x44);
const QColor kBack(0x1F, 0x4C, 0x96);
const QColor kBackLine(0x8C, 0xAE, 0xE6);
const QColor kRed(0xC8, 0x1E, 0x26);
const QColor kBlack(0x1C, 0x1C, 0x22);

constexpr int kDiamonds = 2, kHearts = 3, kSpades = 4;

// One of the cards' own suit shapes, h high and as wide as a pip, centred on c.
QPainterPath Suit(int suit, QPointF c, qreal h) {
  const qreal w = h * 0.9;
  return QTransform().translate(c.x() - w / 2, c.y() - h / 2).scale(w, h).map(SuitPath(suit));
}

enum class Mark { Back, Heart, Spade };

// The sizes up to 24 px: two upright cards on whole pixels, the back peeking out behind a
// face with one bold red mark, outlines one pixel wide and never blurred.
QImage SmallIcon(int px) {
  QImage img(px, px, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  const int cw = int(std::lround(px * 0.56)), ch = std::min(px - 1, int(std::lround(cw * 1.42)));
  const int top = (px - ch) / 2;
  const QRect back(px / 16, top, cw, ch - 1 - px / 16);  // a little shorter: it leans back
  const QRect front(px - cw - px / 16, px - ch - top, cw, ch);
  // The back, tilted a little about its foot, then the face over it.
  p.setRenderHint(QPainter::Antialiasing);
  p.save();
  p.translate(back.left() + cw / 2.0, back.bottom() + 1);
  p.rotate(-8);
  p.translate(-(back.left() + cw / 2.0), -(back.bottom() + 1));
  p.setPen(QPen(kEdge, 1));
  p.setBrush(kBack);
  p.drawRect(QRectF(back).adjusted(0.5, 0.5, -0.5, -0.5));
  p.setPen(QPen(kBackLine, 1));
  p.setBrush(Qt::NoBrush);
  if (px >= 22) p.drawRect(QRectF(back).adjusted(2.5, 2.5, -2.5, -2.5));
  p.restore();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(Qt::NoPen);
  p.setBrush(kEdge);
  p.drawRect(front);
  p.setBrush(kFace);
  p.drawRect(front.adjusted(1, 1, -1, -1));
  // Cut corners, so that the cards read round even here.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  for (QPoint corner : {front.topLeft(), front.topRight(), front.bottomLeft(), front.bottomRight()})
    p.fillRect(QRect(corner, QSize(1, 1)), Qt::transparent);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(kRed);
  const QPointF centre = QRectF(front).center();
  p.drawPath(px >= 22 ? Suit(kHearts, centre, ch * 0.42) : Suit(kDiamonds, centre, ch * 0.56));
  return img;
}

// From 32 px: three cards fanned tightly about a point below them, the back behind a spade
// and a heart, the fan nearly square so that it fills the square as other desktop icons do; a soft shadow from 48 px and, from 64 px, a corner
// index on the faces and a lattice on the back.
QImage FanIcon(int px) {
  QImage img(px, px, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF card(-15, -21.5, 30, 43);  // about a card's proportions, in units
  struct Fanned {
    qreal angle;
    Mark mark;
    QTransform place;
  };
  Fanned cards[] = {{-9, Mark::Back, {}}, {0, Mark::Spade, {}}, {9, Mark::Heart, {}}};
  QRectF bounds;
  for (Fanned& f : cards) {
    f.place = QTransform().rotate(f.angle).translate(0, -36);
    bounds |= f.place.mapRect(card.adjusted(-0.5, -0.2, 1.7, 2.0));  // with the shadow
  }
  // The fan fills the square but for a margin of a pixel or so.
  const qreal margin = std::max(1.0, px / 40.0);
  const qreal scale = (px - 2 * margin) / std::max(bounds.width(), bounds.height());
  const QTransform fit = QTransform()
                             .translate(px / 2.0, px / 2.0)
                             .scale(scale, scale)
                             .translate(-bounds.center().x(), -bounds.center().y());
  const qreal pixel = 1 / scale;  // one device pixel in units
  const qreal edge = (px <= 48 ? 1.0 : px / 48.0) * pixel;
  const qreal radius = px <= 32 ? 2.5 : 3.5;
  for (const Fanned& f : cards) {
    p.setTransform(f.place * fit);
    p.setPen(Qt::NoPen);
    if (px >= 48) {
      for (int i = 3; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, 22));
        const qreal grow = i * 0.35;
        p.drawRoundedRect(card.translated(0.6, 0.9).adjusted(-grow, -grow, grow, grow), radius + grow, radius + grow);
      }
    } else {
      p.setBrush(QColor(0, 0, 0, 50));
      p.drawRoundedRect(card.translated(pixel, pixel), radius, radius);
    }
    const QRectF body = card.adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2);
    p.setPen(QPen(kEdge, edge));
    if (f.mark == Mark::Back) {
      QLinearGradient shade(body.topLeft(), body.bottomRight());
      shade.setColorAt(0, kBack.lighter(118));
      shade.setColorAt(1, kBack.darker(108));
      p.setBrush(shade);
      p.drawRoundedRect(body, radius, radius);
      const QRectF inner = body.adjusted(3, 3, -3, -3);
      p.setPen(QPen(kBackLine, std::max(1.0, px / 96.0) * pixel));
      p.setBrush(Qt::NoBrush);
      p.drawRoundedRect(inner, radius * 0.5, radius * 0.5);
      if (px >= 64) {
        p.save();
        p.setClipRect(inner.adjusted(1.5, 1.5, -1.5, -1.5));
        p.setPen(QPen(QColor(kBackLine.red(), kBackLine.green(), kBackLine.blue(), 120),
                      std::max(1.0, px / 128.0) * pixel));
        const qreal step = px >= 128 ? 4.0 : 6.0;
        for (qreal x = inner.left() - inner.height(); x < inner.right(); x += step) {
          p.drawLine(QPointF(x, inner.bottom()), QPointF(x + inner.height(), inner.top()));
          p.drawLine(QPointF(x, inner.top()), QPointF(x + inner.height(), inner.bottom()));
        }
        p.restore();
      }
      continue;
    }
    p.setBrush(kFace);
    p.drawRoundedRect(body, radius, radius);
    const bool red = f.mark == Mark::Heart;
    const QColor ink = red ? kRed : kBlack;
    const bool index = px >= 64;
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // Only a strip down the middle card's left edge shows: its index, or where there is none
    // a mark in the index's place.
    if (red)
      p.drawPath(Suit(kHearts, index ? QPointF(3.5, 0.5) : QPointF(0, -2), index ? 16 : 19));
    else if (!index)
      p.drawPath(Suit(kSpades, QPointF(-10.6, -13.5), 8));
    if (index) {
      QFont font(QStringLiteral("DejaVu Sans"));
      font.setBold(true);
      font.setPixelSize(9);
      p.setFont(font);
      p.setPen(ink);
      const QRectF corner(card.left() + (red ? 2 : 1), card.top() + 2.5, red ? 8 : 7, 9);
      p.drawText(corner, Qt::AlignCenter, QStringLiteral("A"));
      p.setPen(Qt::NoPen);
      const QPointF below(corner.center().x(), corner.bottom() + 3.5);
      p.drawPath(Suit(red ? kHearts : kSpades, below, red ? 5 : 4.5));
    }
  }
  return img;
}

}  // namespace

const std::vector<int>& AppIconSizes() {
  static const std::vector<int> sizes = {16, 22, 24, 32, 48, 64, 128, 256, 512};
  return sizes;
}

QString AppIconFileName(int px) { return QStringLiteral("appicon_%1.png").arg(px); }

QImage DrawAppIcon(int px) { return px <= 24 ? SmallIcon(px) : FanIcon(px); }

}  // namespace art
