#pragma once

class QWidget;

// Escape closes the window, as it closes a dialog on every desktop. Only while the focus
// is in the window: an open popup list or a dialog over it takes its own Escape first.
void CloseOnEscape(QWidget* window);
