#include "storage/FileReserve.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "storage/FilePlace.h"

namespace {

constexpr qint64 kStep = 64 * 1024;

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// Every block of the first size bytes taken for the file now, not at a later write: where
// the file system cannot allocate without writing, zeros are written.
bool Allocate(int fd, qint64 size) {
  const int rc = ::posix_fallocate(fd, 0, off_t(size));
  if (rc == 0) return true;
  if (rc == ENOSPC || rc == EFBIG || rc == EIO) return false;
  const std::vector<char> zeros(size_t(kStep), 0);
  for (qint64 at = 0; at < size;) {
    const ssize_t wrote = ::pwrite(fd, zeros.data(), size_t(std::min(kStep, size - at)), off_t(at));
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    at += wrote;
  }
  return true;
}

}  // namespace

void FileReserve::RemoveLeft(const QString& file) {
  const QByteArray native = Native(PathFor(file));
  struct stat left {};
  if (::lstat(native.constData(), &left) != 0) return;
  // What the program makes there: a plain file of one name, no larger than a reserve.
  if (S_ISREG(left.st_mode) && left.st_size <= kMost && left.st_nlink == 1) ::unlink(native.constData());
}

bool FileReserve::StillThere() const {
  struct stat st {};
  return mHeld && ::lstat(Native(mHeld->path).constData(), &st) == 0 && S_ISREG(st.st_mode) &&
         quint64(st.st_dev) == mHeld->device && quint64(st.st_ino) == mHeld->inode;
}

bool FileReserve::Keep(const QString& file) {
  const QString path = PathFor(file);
  if (mHeld && mHeld->path == path && StillThere()) return true;
  // Gone with its folder, or beside a file the path no longer leads to.
  GiveUp();
  const std::optional<qint64> free = FilePlace::RoomFor(path);
  if (!free) return false;
  // At most a quarter of the room there is: three quarters stay the player's.
  const qint64 size = std::min(kMost, *free / 4) / kStep * kStep;
  if (size < kLeast) return false;
  // Only a file made here and now is the program's: whatever is at the name stays as it is.
  const QByteArray native = Native(path);
  const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  struct stat st {};
  const bool made = ::fstat(fd, &st) == 0 && Allocate(fd, size);
  ::close(fd);
  if (!made) {
    // A disk filled meanwhile gets its room back.
    ::unlink(native.constData());
    return false;
  }
  mHeld = Made{path, quint64(st.st_dev), quint64(st.st_ino)};
  return true;
}

bool FileReserve::GiveUp() {
  if (!mHeld) return false;
  const bool removed = StillThere() && ::unlink(Native(mHeld->path).constData()) == 0;
  mHeld.reset();
  return removed;
}
