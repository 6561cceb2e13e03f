/*
 * Defines the C library's renaming, linking and removing calls anew, so calls bound to these names
 * land here first. Each wrapper passes its arguments to the next definition and, on success, hands
 * its name to Tell. Tell runs the observer on the calling thread, before the caller gets its
 * result.
 */
#include "tests/storage/FolderCalls.h"

#include <dlfcn.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

namespace foldercalls {
namespace {
std::mutex gMutex;
std::function<void(const char*)> gObserver;
// Per thread, so the observer may run on two threads at once.
thread_local bool tInside = false;

void Tell(const char* call) {
  // What the observer does itself is not told again.
  if (tInside) return;
  std::function<void(const char*)> observer;
  {
    // Held only for the copy: the observer may itself call SetAfterEach without deadlock.
    std::lock_guard lock(gMutex);
    observer = gObserver;
  }
  if (!observer) return;
  // The observer's own calls may change errno, which the caller must find as the real call left
  // it.
  const int error = errno;
  tInside = true;
  observer(call);
  tInside = false;
  errno = error;
}

template <typename F>
F Real(const char* name) {
  // RTLD_NEXT skips the wrapper itself, which would otherwise call itself without end.
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}
}  // namespace

void SetAfterEach(std::function<void(const char*)> observer) {
  std::lock_guard lock(gMutex);
  gObserver = std::move(observer);
}
}  // namespace foldercalls

// In place of the C library's, for the whole test program: each does the call, then tells.
extern "C" int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags) noexcept {
  static const auto real = foldercalls::Real<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
  const int rc = real(fromDir, from, toDir, to, flags);
  if (rc == 0) foldercalls::Tell("renameat2");
  return rc;
}
extern "C" int rename(const char* from, const char* to) noexcept {
  static const auto real = foldercalls::Real<int (*)(const char*, const char*)>("rename");
  const int rc = real(from, to);
  if (rc == 0) foldercalls::Tell("rename");
  return rc;
}
extern "C" int link(const char* from, const char* to) noexcept {
  static const auto real = foldercalls::Real<int (*)(const char*, const char*)>("link");
  const int rc = real(from, to);
  if (rc == 0) foldercalls::Tell("link");
  return rc;
}
extern "C" int unlink(const char* path) noexcept {
  static const auto real = foldercalls::Real<int (*)(const char*)>("unlink");
  const int rc = real(path);
  if (rc == 0) foldercalls::Tell("unlink");
  return rc;
}
