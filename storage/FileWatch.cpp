#include "storage/FileWatch.h"

#include <QFile>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <thread>

namespace {

// Entries made, moved in or out, or deleted in the folder, and the folder itself gone.
constexpr uint32_t kFolderEvents =
    IN_CREATE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
// The file written, or replaced.
constexpr uint32_t kFileEvents = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF;
// A watch that stops telling: the next Set watches what is there now.
constexpr uint32_t kGone = IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED;

// A poll that fails for another cause than a signal is not tried again at once.
constexpr auto kPollFailedPause = std::chrono::milliseconds(250);

QString FolderOf(const QString& path) {
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  return slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : path.left(slash);
}

QString NameOf(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

}  // namespace

FileWatch::FileWatch() {
  mWake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  // Without a way to wake it the writer waits on its own, and looks every second.
  if (mWake >= 0) mNotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
}

FileWatch::~FileWatch() {
  if (mNotify >= 0) ::close(mNotify);
  if (mWake >= 0) ::close(mWake);
}

void FileWatch::Wake() {
  if (mWake < 0) return;
  const uint64_t one = 1;
  // It fails only with the count at its limit: a wake waits already.
  [[maybe_unused]] const ssize_t n = ::write(mWake, &one, sizeof one);
}

bool FileWatch::Set(const QString& path, const QString& target) {
  mWatching = false;
  if (mNotify < 0) return false;
  std::vector<Watched> now;
  bool all = true;
  auto folder = [&](const QString& of) {
    const int wd = ::inotify_add_watch(mNotify, QFile::encodeName(FolderOf(of)).constData(), kFolderEvents);
    if (wd >= 0)
      now.push_back({wd, NameOf(of)});
    else
      all = false;
  };
  auto file = [&](const QString& at) {
    const int wd = ::inotify_add_watch(mNotify, QFile::encodeName(at).constData(), kFileEvents);
    if (wd >= 0)
      now.push_back({wd, QString()});
    else if (errno != ENOENT && errno != ENOTDIR && errno != ELOOP)
      all = false;  // nothing there is told by the folder's watch; anything else is not
  };
  folder(path);
  if (target != path) folder(target);
  file(target);
  // Another program that turned the file to WAL commits there, not in the file.
  file(target + QStringLiteral("-wal"));
  for (const Watched& w : mWatched)
    if (std::none_of(now.begin(), now.end(), [&w](const Watched& n) { return n.wd == w.wd; }))
      ::inotify_rm_watch(mNotify, w.wd);
  mWatched = std::move(now);
  mWatching = all;
  return all;
}

FileWatch::Woke FileWatch::Sleep(int ms, bool watch) {
  pollfd fds[2] = {{mWake, POLLIN, 0}, {mNotify, POLLIN, 0}};
  const nfds_t count = watch && mNotify >= 0 ? 2 : 1;
  const int ready = ::poll(fds, count, ms);
  if (ready == 0) return Woke::TimeUp;
  if (ready < 0) {
    if (errno != EINTR)
      std::this_thread::sleep_for(ms < 0 ? kPollFailedPause : std::min(kPollFailedPause, std::chrono::milliseconds(ms)));
    return Woke::Woken;
  }
  if (fds[0].revents) {
    uint64_t wakes = 0;
    [[maybe_unused]] const ssize_t n = ::read(mWake, &wakes, sizeof wakes);
  }
  if (count == 2 && fds[1].revents && Read()) return Woke::Seen;
  return Woke::Woken;
}

void FileWatch::Drop() {
  if (mNotify >= 0) Read();
}

bool FileWatch::Read() {
  bool concerns = false;
  alignas(inotify_event) char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(mNotify, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    for (ssize_t at = 0; at + ssize_t(sizeof(inotify_event)) <= n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      at += ssize_t(sizeof(inotify_event) + event->len);
      if (event->mask & IN_Q_OVERFLOW) {
        // Some were lost: anything may have happened.
        concerns = true;
        mWatching = false;
        continue;
      }
      const QString name = event->len ? QFile::decodeName(event->name) : QString();
      for (const Watched& w : mWatched) {
        if (w.wd != event->wd) continue;
        if (w.name.isEmpty() || (event->mask & kGone)) {
          concerns = true;
          if (event->mask & kGone) mWatching = false;
        } else if (name == w.name || name == w.name + QStringLiteral("-wal")) {
          // Another entry at the path: the file's own watch must follow it.
          concerns = true;
          mWatching = false;
        }
      }
    }
  }
  return concerns;
}
