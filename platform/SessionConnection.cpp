#include "platform/SessionConnection.h"

#include <X11/ICE/ICElib.h>
#include <fcntl.h>
#include <unistd.h>

namespace {
// The read end of a pipe nobody writes to: never readable.
int gSilent = -1;

void OnLostConnection(IceConn connection) {
  static const char text[] = "decklane: the session manager's connection was lost; going on without a session\n";
  (void)!write(STDERR_FILENO, text, sizeof text - 1);
  // The connection is at its end of file, which reads as ready again and again: its
  // listener would spin. Its descriptor now stands for something that never is.
  const int fd = IceConnectionNumber(connection);
  if (fd >= 0 && gSilent >= 0) dup3(gSilent, fd, O_CLOEXEC);
}
}  // namespace

void GoOnWhenTheSessionIsLost() {
  if (gSilent < 0) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    gSilent = fds[0];  // the write end stays open, unused, for the life of the process
  }
  IceSetIOErrorHandler(OnLostConnection);
}
