#include "windows/ColorWell.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

namespace {

ColorWell::Picker& CurrentPicker() {
  static ColorWell::Picker picker;
  return picker;
}

std::optional<QColor> SystemPicker(const QColor& start, QWidget* parent) {
  const QColor chosen = QColorDialog::getColor(start, parent, QString());
  if (!chosen.isValid()) return std::nullopt;
  return chosen;
}

// The colour with the same hue and saturation and its HSV value scaled.
QColor ScaledValue(const QColor& color, double factor) {
  QColor hsv = color.toHsv();
  return QColor::fromHsvF(hsv.hsvHueF(), hsv.hsvSaturationF(), hsv.valueF() * factor).toRgb();
}

}  // namespace

ColorWell::ColorWell(QWidget* parent) : QPushButton(parent) {
  // Tab reaches it and Space opens the picker, as on any button.
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QPushButton::clicked, this, &ColorWell::Event_Action);
  Event_Open();
}

void ColorWell::SetPicker(Picker picker) { CurrentPicker() = std::move(picker); }

void ColorWell::Event_Open() {
  SetColor(Qt::black);
  // Raised once the owner has had the chance to connect to it.
  QTimer::singleShot(0, this, [this] { emit Open(); });
}

void ColorWell::resizeEvent(QResizeEvent* event) {
  QPushButton::resizeEvent(event);
  SetColor(mColor);
}

void ColorWell::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  // The focus, in the button's text colour on its face so that it reads in any palette:
  // a dashed outline in the margin around the swatch.
  if (!hasFocus()) return;
  QPainter p(this);
  p.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawRect(2, 2, width() - 5, height() - 5);
}

void ColorWell::SetColor(const QColor& color) {
  mColor = color.toRgb();
  // The swatch follows the button's size, keeping a 5-pixel margin on each side.
  const QSize wanted(qMax(1, width() - 10), qMax(1, height() - 10));
  if (mIcon.size() != wanted) mIcon = QImage(wanted, QImage::Format_RGB32);
  const int w = mIcon.width();
  const int h = mIcon.height();
  {
    QPainter p(&mIcon);
    p.fillRect(0, 0, w, h, mColor);
    p.setPen(Qt::NoPen);
    // One-pixel frames: the inner at 90 % and the outer at 80 % of the colour's value.
    auto frame = [&p](int x, int y, int fw, int fh, const QColor& c) {
      if (fw <= 0 || fh <= 0) return;
      p.fillRect(x, y, fw, 1, c);
      p.fillRect(x, y + fh - 1, fw, 1, c);
      p.fillRect(x, y, 1, fh, c);
      p.fillRect(x + fw - 1, y, 1, fh, c);
    };
    frame(1, 1, w - 2, h - 2, ScaledValue(mColor, 0.9));
    frame(0, 0, w, h, ScaledValue(mColor, 0.8));
  }
  setIcon(QIcon(QPixmap::fromImage(mIcon)));
  setIconSize(mIcon.size());
  repaint();
}

void ColorWell::Event_Action() {
  emit Action();
  const Picker& picker = CurrentPicker();
  const std::optional<QColor> chosen = picker ? picker(mColor, window()) : SystemPicker(mColor, window());
  if (!chosen) return;
  SetColor(*chosen);
  emit Change(mColor);
}
