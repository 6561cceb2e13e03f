#pragma once
#include <functional>

class QWindow;

// Qt's X11 backend gives each native window a colormap of its own, even one on the screen's
// default visual. Screen grabbers that honour colormaps (xwd) then take a window lying wholly
// over another of ours for part of the lower one and read it from there; the X server hands
// out an obscured part as black, so a dialog over the play window shows empty though the
// screen holds its picture. From this call on, every native window on the default visual
// takes the screen's default colormap as it is made, before it is mapped, so the screen holds
// windows of one kind only. Elsewhere than on X11 it changes nothing. Calling it again is
// harmless.
void UseScreenColormapForEveryWindow();

// Tests see each native window as it is made, in place of the X11 call.
void SetNativeWindowMadeHookForTesting(std::function<void(QWindow*)> hook);
