/*
 * Gives a widget one fixed background and text colour pair, and calls a palette dark when window
 * lightness is under 128.
 */
#include "windows/FixedColours.h"

#include <QPalette>
#include <QWidget>

void PairFixedColours(QWidget* widget, const QColor& background, const QColor& text) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Base, background);
  palette.setColor(QPalette::Text, text);
  widget->setPalette(palette);
}

bool IsDarkPalette(const QPalette& palette) { return palette.color(QPalette::Window).lightness() < 128; }
