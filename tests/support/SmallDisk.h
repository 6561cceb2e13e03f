#pragma once
#include <QDir>
#include <QFile>
#include <QString>
#include <sys/mount.h>

// A small file system of its own at a folder, while the object lives: a disk that really
// fills. Where none can be mounted (no privilege), Mounted() says so and the test skips.
class SmallDisk {
 public:
  // options: tmpfs's, e.g. "size=8m".
  SmallDisk(const QString& at, const char* options) : mAt(QFile::encodeName(at)) {
    QDir().mkpath(at);
    mMounted = ::mount("tmpfs", mAt.constData(), "tmpfs", 0, options) == 0;
  }
  ~SmallDisk() {
    if (mMounted) ::umount2(mAt.constData(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  bool Mounted() const { return mMounted; }

 private:
  QByteArray mAt;
  bool mMounted = false;
};
