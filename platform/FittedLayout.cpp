#include "platform/FittedLayout.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>

namespace {
constexpr int kLabelGap = 3;
constexpr double kDefaultFontPixels = 12.0;  // 9 pt at 96 dpi

bool Overlap(int a, int aLength, int b, int bLength) { return a < b + bLength && b < a + aLength; }
}  // namespace

void FittedLayout::AddBox(QWidget* box, const QRect& design) { mItems.push_back({box, -1, design, design}); }

void FittedLayout::Add(QWidget* control, QWidget* box, const QRect& design) {
  int index = -1;
  for (size_t i = 0; i < mItems.size(); ++i)
    if (mItems[i].widget == box && box) index = int(i);
  mItems.push_back({control, index, design, design});
}

QSize FittedLayout::NeededSize(const QWidget* control) {
  control->ensurePolished();  // the style's metrics and fonts are in place
  // A popup's or push button's hint is taller than its text needs: its frame is thin.
  auto* push = qobject_cast<const QPushButton*>(control);
  if (qobject_cast<const QComboBox*>(control) || (push && !push->text().isEmpty()))
    return QSize(control->sizeHint().width(), control->fontMetrics().height() + 4);
  auto* label = qobject_cast<const QLabel*>(control);
  auto* button = qobject_cast<const QAbstractButton*>(control);
  if (label && label->wordWrap()) return QSize();  // its text, set later, wraps in its width
  // A label's text has no margin of its own: it keeps a few pixels from what follows.
  if (label && !label->text().isEmpty()) return label->sizeHint() + QSize(kLabelGap, 0);
  if (button && !button->text().isEmpty()) return control->sizeHint();
  return QSize();  // no text: a well, a canvas
}

void FittedLayout::FitLevel(int box) {
  std::vector<int> level;
  for (size_t i = 0; i < mItems.size(); ++i)
    if (mItems[i].box == box) level.push_back(int(i));
  if (level.empty()) return;

  // Each one's own size, and the room its text must have beside and below it: a box
  // takes what its controls need; a control without text keeps its design size.
  std::map<int, QSize> room;
  for (int i : level) {
    Item& item = mItems[size_t(i)];
    QSize need = NeededSize(item.widget);
    bool isBox = false;
    for (const Item& other : mItems) isBox = isBox || other.box == i;
    if (isBox) {
      FitLevel(i);
      need = item.design.size() + Growth(i);
    } else if (need.isEmpty()) {
      need = item.design.size();
    }
    room[i] = need;
    item.placed.setSize(item.design.size().expandedTo(need));
  }
  // Boxes stacked in one column keep one width.
  for (int i : level)
    for (int j : level)
      if (mItems[size_t(i)].design.x() == mItems[size_t(j)].design.x() &&
          mItems[size_t(i)].design.width() == mItems[size_t(j)].design.width())
        mItems[size_t(i)].placed.setWidth(
            std::max(mItems[size_t(i)].placed.width(), mItems[size_t(j)].placed.width()));

  // Left to right: a control moves right as far as the text beside it on its left needs,
  // and the controls of one design column move together. Then top to bottom likewise,
  // against what now stands above.
  Shift(level, room, true);
  Shift(level, room, false);
}

void FittedLayout::Shift(const std::vector<int>& level, const std::map<int, QSize>& room, bool across) {
  auto start = [across](const QRect& r) { return across ? r.x() : r.y(); };
  // One that comes before another on this axis, and so may push it along: beside it
  // (across), or above it and overlapping it sideways where it now stands.
  auto pushes = [&](const Item& before, const Item& after) {
    if (across) return Overlap(before.design.y(), before.design.height(), after.design.y(), after.design.height());
    return before.design.bottom() < after.design.top() &&
           Overlap(before.placed.x(), before.placed.width(), after.placed.x(), after.placed.width());
  };
  std::vector<int> order = level;
  std::sort(order.begin(), order.end(),
            [&](int a, int b) { return start(mItems[size_t(a)].design) < start(mItems[size_t(b)].design); });
  std::map<int, int> shift;
  for (size_t k = 0; k < order.size();) {
    const int at = start(mItems[size_t(order[k])].design);
    int by = 0;
    size_t end = k;
    for (; end < order.size() && start(mItems[size_t(order[end])].design) == at; ++end) {
      for (size_t a = 0; a < k; ++a) {
        const Item& before = mItems[size_t(order[a])];
        if (!pushes(before, mItems[size_t(order[end])])) continue;
        const QSize need = room.at(order[a]);
        by = std::max(by, shift[order[a]] + start(before.design) + (across ? need.width() : need.height()) - at);
      }
    }
    for (; k < end; ++k) {
      shift[order[k]] = by;
      QRect& placed = mItems[size_t(order[k])].placed;
      if (across)
        placed.moveLeft(at + by);
      else
        placed.moveTop(at + by);
    }
  }
}

QSize FittedLayout::Growth(int box) const {
  int right = 0, designRight = 0, bottom = 0, designBottom = 0;
  for (const Item& item : mItems) {
    if (item.box != box) continue;
    right = std::max(right, item.placed.x() + item.placed.width());
    designRight = std::max(designRight, item.design.x() + item.design.width());
    bottom = std::max(bottom, item.placed.y() + item.placed.height());
    designBottom = std::max(designBottom, item.design.y() + item.design.height());
  }
  return QSize(std::max(0, right - designRight), std::max(0, bottom - designBottom));
}

QSize FittedLayout::Apply(const QSize& designContent) {
  FitLevel(-1);
  for (const Item& item : mItems) {
    QRect local = item.placed;
    // A right-aligned label's few pixels of room belong between its text and what follows.
    auto* label = qobject_cast<QLabel*>(item.widget);
    if (label && (label->alignment() & Qt::AlignRight) && local.width() > item.design.width())
      local.setWidth(std::max(item.design.width(), local.width() - kLabelGap));
    if (item.box >= 0) local.translate(-mItems[size_t(item.box)].design.topLeft());
    item.widget->setGeometry(local);
  }
  return designContent + Growth(-1);
}

double FittedLayout::DesktopScale() {
  const QFont font = QApplication::font();
  double pixels = font.pixelSize();
  if (pixels <= 0) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    pixels = font.pointSizeF() * (screen ? screen->logicalDotsPerInchY() : 96.0) / 72.0;
  }
  return std::max(1.0, pixels / kDefaultFontPixels);
}

int FittedLayout::ScaledText(int designPixels) {
  // The small margin keeps a whole-number product from rounding down below itself.
  return std::max(designPixels, int(std::floor(designPixels * DesktopScale() + 1e-6)));
}

int FittedLayout::Scaled(int designPixels) { return int(std::lround(designPixels * DesktopScale())); }

QRect FittedLayout::Scaled(const QRect& design) {
  const int left = Scaled(design.x()), top = Scaled(design.y());
  return QRect(left, top, Scaled(design.x() + design.width()) - left, Scaled(design.y() + design.height()) - top);
}

QSize FittedLayout::Scaled(const QSize& design) { return QSize(Scaled(design.width()), Scaled(design.height())); }

int FittedLayout::MenuBarWidth(QMenuBar* bar) {
  if (!bar || bar->isNativeMenuBar()) return 0;
  // Measured on a bar wide enough for all its titles.
  const QSize saved = bar->size();
  bar->resize(4000, bar->sizeHint().height());
  int right = 0;
  for (QAction* menu : bar->actions())
    if (menu->isVisible()) right = std::max(right, bar->actionGeometry(menu).right() + 1);
  bar->resize(saved);
  QStyle* style = bar->style();
  return right + style->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, bar) +
         style->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, bar) +
         style->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, bar);
}
