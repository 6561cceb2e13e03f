#include "tests/app/stop/SlowSync.h"

#include <atomic>
#include <sqlite3.h>
#include <unistd.h>

namespace slowsync {
namespace {

std::atomic<int> gDelayMs{0};
sqlite3_vfs gVfs;
sqlite3_vfs* gReal = nullptr;
// The files' own methods (a database's differ from a journal's), each copied with its
// sync slowed. Files with methods beyond these are left as they are.
struct Wrapped {
  const sqlite3_io_methods* real = nullptr;
  sqlite3_io_methods slowed;
};
Wrapped gWrapped[4];
std::atomic<int> gSyncs{0};
// The open database files, told from their journals by the flags they were opened with.
constexpr int kMaxDatabases = 8;
std::atomic<sqlite3_file*> gDatabases[kMaxDatabases];

bool IsDatabase(sqlite3_file* file) {
  for (const auto& d : gDatabases)
    if (d.load() == file) return true;
  return false;
}

int SlowSync(sqlite3_file* file, int flags) {
  if (const int ms = gDelayMs.load(); ms > 0) usleep(static_cast<useconds_t>(ms) * 1000);
  if (IsDatabase(file)) ++gSyncs;
  for (const Wrapped& w : gWrapped)
    if (file->pMethods == &w.slowed) return w.real->xSync(file, flags);
  return SQLITE_IOERR_FSYNC;
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  const int rc = gReal->xOpen(gReal, name, file, flags, outFlags);
  if (rc != SQLITE_OK || !file->pMethods) return rc;
  if (flags & SQLITE_OPEN_MAIN_DB) {
    for (auto& d : gDatabases) {
      sqlite3_file* expected = nullptr;
      if (d.load() == file || d.compare_exchange_strong(expected, file)) break;
    }
  }
  for (Wrapped& w : gWrapped) {
    if (!w.real) {
      w.real = file->pMethods;
      w.slowed = *w.real;
      w.slowed.xSync = SlowSync;
    }
    if (w.real == file->pMethods) {
      file->pMethods = &w.slowed;
      break;
    }
  }
  return rc;
}

// The removal of a journal that must outlive a power cut syncs its folder: as slow as any
// other sync on such a disk.
int Delete(sqlite3_vfs*, const char* name, int syncFolder) {
  if (const int ms = gDelayMs.load(); ms > 0 && syncFolder) usleep(static_cast<useconds_t>(ms) * 1000);
  return gReal->xDelete(gReal, name, syncFolder);
}

}  // namespace

bool Install() {
  if (gReal) return true;
  gReal = sqlite3_vfs_find(nullptr);
  if (!gReal) return false;
  gVfs = *gReal;
  gVfs.zName = "decklane-test-slowsync";
  gVfs.pNext = nullptr;
  gVfs.xOpen = Open;
  gVfs.xDelete = Delete;
  return sqlite3_vfs_register(&gVfs, 1) == SQLITE_OK;
}

void SetDelayMs(int ms) { gDelayMs = ms; }

bool Installed() { return gReal != nullptr; }

int Syncs() { return gSyncs; }

}  // namespace slowsync
