/*
 * Defines two process-wide settings with their values before start-up changes them.
 */
#include "platform/PlatformGlobals.h"

int gBitDepth = 32;
bool gUseOldRenderer = false;
