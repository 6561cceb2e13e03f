#pragma once

// The main screen's colour depth and the renderer switch, set at start-up.
extern int gBitDepth;
extern bool gUseOldRenderer;
