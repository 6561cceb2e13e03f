#pragma once

// The desktop session manager's connection (X11's ICE, which Qt opens when the session
// names one). When it breaks (the manager was killed), the library's own answer is to end
// the process at once, losing the game in progress. After this call the program goes on
// without a session instead: the connection is told on standard error and left silent.
void GoOnWhenTheSessionIsLost();
