#pragma once
#include <QList>
#include <QRect>
#include <QSize>

// Where a window is put on the screens there are now. A frame smaller than `minimum`
// (a damaged or hand-edited file) takes the `fallback` size; one whose top strip lies on
// no screen (a monitor that is gone, a stray value) would be out of the player's reach
// and is centred on the main screen's free area (`primary`).
QRect ReachableFrame(const QRect& stored, const QList<QRect>& screens, const QRect& primary, const QSize& minimum,
                     const QSize& fallback);

// A frame of that size centred on the main screen's free area.
QRect CentredFrame(const QSize& size);

// ReachableFrame on the screens of this session.
QRect ReachableFrameOnScreens(const QRect& stored, const QSize& minimum, const QSize& fallback);
