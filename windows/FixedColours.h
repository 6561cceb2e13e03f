#pragma once
#include <QColor>

class QPalette;
class QWidget;

// Text is either drawn on a background of our own choosing, in a colour of our own that
// reads on it, or on the palette's background in the palette's text colour: never one of
// each, which a dark or a high-contrast palette would make unreadable.

// A list or text area that paints a fixed background: its base and text colours are
// fixed to that pair in every colour group (active, inactive, disabled).
void PairFixedColours(QWidget* widget, const QColor& background, const QColor& text);

// Whether the palette's windows are dark (a dark desktop theme).
bool IsDarkPalette(const QPalette& palette);
