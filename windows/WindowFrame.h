#pragma once
#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <functional>

class QWidget;

// Where a window is put on the screens there are now. A frame smaller than `minimum`
// (a damaged or hand-edited file) takes the `fallback` size; one whose top strip lies on
// no screen (a monitor that is gone, a stray value) would be out of the player's reach
// and is centred on the main screen's free area (`primary`). A window that runs off the
// screen it stands on (a frame kept from a larger screen) is moved back onto it whole,
// keeping its size; only a window larger than that screen is made smaller, never below
// `minimum`. `outside` is what the window shows beyond the frame: the title bar and
// borders, and the menu bar and toolbar above its content (as a bottom margin).
QRect ReachableFrame(const QRect& stored, const QList<QRect>& screens, const QRect& primary, const QSize& minimum,
                     const QSize& fallback, const QMargins& outside = {});

// The window manager's title bar and borders around `window`: its own once it shows, else
// those another shown window has; none while nothing tells.
QMargins WindowDecoration(const QWidget* window);

// Runs `then` once, when `window` (not yet shown) is first shown and framed by the window
// manager: the moment its real title bar and borders are known.
void WhenFramed(QWidget* window, std::function<void()> then);

// A frame of that size centred on the main screen's free area.
QRect CentredFrame(const QSize& size);

// ReachableFrame on the screens' work areas of this session, for `window`, whose menu
// bar and toolbar take `chrome` rows above its content. A window placed before any of
// ours has shown cannot know the window manager's frame yet: once it is framed (its
// first paint), it is moved whole onto its screen again by the frame it really has.
QRect ReachableFrameOnScreens(const QRect& stored, const QSize& minimum, const QSize& fallback, QWidget* window,
                              int chrome);
