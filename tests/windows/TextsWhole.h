#pragma once
// Checks shared by the window tests: a window's texts show whole at a desktop font.
#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

// The room a text must have. kSizeHint: its control's size hint, as the fitted windows
// give it. kDrawn: what its drawing takes, for windows laid out in pixels: a label may
// overhang by a fraction of a pixel, a push button needs its text and frame (not the
// style's smallest button), and a popup's height (its long entries are cut short).
enum class TextRoom { kSizeHint, kDrawn };

// Whole texts: every label, check box, radio button, push button and popup in `content`
// is as large as its text needs, inside its box, and clear of the others' texts.
inline void ExpectTextsWhole(QWidget* content, int points, TextRoom room = TextRoom::kSizeHint) {
  std::vector<std::pair<QWidget*, QRect>> texts;  // each text's own room, in content coordinates
  for (QWidget* w : content->findChildren<QWidget*>()) {
    QSize need;
    auto* label = qobject_cast<QLabel*>(w);
    auto* button = qobject_cast<QAbstractButton*>(w);
    auto* push = qobject_cast<QPushButton*>(w);
    if ((label && !label->text().isEmpty() && !label->wordWrap()) || (button && !button->text().isEmpty()))
      need = w->sizeHint();
    // A popup's and a push button's frames are thin: their text needs the font's height.
    if (qobject_cast<QComboBox*>(w) || (push && !push->text().isEmpty()))
      need = {room == TextRoom::kDrawn && !push ? 1 : w->sizeHint().width(), w->fontMetrics().height()};
    if (room == TextRoom::kDrawn && label && !need.isEmpty())
      need.setWidth(int(std::floor(QFontMetricsF(label->font()).horizontalAdvance(label->text()))));
    if (room == TextRoom::kDrawn && push && !need.isEmpty()) {
      QStyle* style = push->style();
      need.setWidth(w->fontMetrics().size(Qt::TextShowMnemonic, push->text()).width() +
                    style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w) +
                    2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w));
    }
    if (need.isEmpty() || !w->isVisibleTo(content)) continue;
    const std::string name = w->objectName().toStdString() + " at " + std::to_string(points) + " pt";
    EXPECT_GE(w->width(), need.width()) << name;
    EXPECT_GE(w->height(), need.height()) << name;
    EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << name;
    texts.emplace_back(w, QRect(w->mapTo(content, QPoint(0, 0)), need));
  }
  for (auto* box : content->findChildren<QGroupBox*>())
    EXPECT_TRUE(content->rect().contains(box->geometry())) << box->objectName().toStdString();
  for (size_t i = 0; i < texts.size(); ++i)
    for (size_t j = i + 1; j < texts.size(); ++j)
      EXPECT_FALSE(texts[i].second.intersects(texts[j].second))
          << texts[i].first->objectName().toStdString() << " and " << texts[j].first->objectName().toStdString()
          << " at " << points << " pt";
}

// Every menu title of the window's menu bar shows, none folded behind its overflow button.
inline void ExpectWholeMenuBar(QMainWindow* window) {
  QMenuBar* bar = window->menuBar();
  auto* overflow = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
  EXPECT_TRUE(!overflow || !overflow->isVisible());
  for (QAction* menu : bar->actions())
    EXPECT_TRUE(bar->rect().contains(bar->actionGeometry(menu))) << menu->text().toStdString();
}
