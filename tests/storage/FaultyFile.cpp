#include "tests/storage/FaultyFile.h"

#include <sqlite3.h>

#include <mutex>

namespace faultyfile {
namespace {

sqlite3_vfs gVfs;
sqlite3_vfs* gReal = nullptr;
std::mutex gMutex;
Fault gFault = Fault::None;
int gFrom = 0, gCalls = 0, gCount = 0;

// Counts one call; the fault it fails with (None when it goes through).
Fault Hit() {
  std::lock_guard lock(gMutex);
  const int n = gCount++;
  return n >= gFrom && n - gFrom < gCalls ? gFault : Fault::None;
}

// The file as the real file system opened it follows ours in memory.
struct File {
  sqlite3_file base;
  sqlite3_file* real;
};
sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

int Close(sqlite3_file* f) {
  sqlite3_file* real = Real(f);
  const int rc = real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
  f->pMethods = nullptr;
  return rc;
}
int Read(sqlite3_file* f, void* b, int n, sqlite3_int64 at) { return Real(f)->pMethods->xRead(Real(f), b, n, at); }
int Write(sqlite3_file* f, const void* b, int n, sqlite3_int64 at) {
  const Fault fault = Hit();
  if (fault == Fault::DiskFull) return SQLITE_FULL;
  if (fault == Fault::IoError) return SQLITE_IOERR_WRITE;
  return Real(f)->pMethods->xWrite(Real(f), b, n, at);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  if (Hit() == Fault::IoError) return SQLITE_IOERR_TRUNCATE;
  return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
  if (Hit() == Fault::IoError) return SQLITE_IOERR_FSYNC;
  return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }

// Version 1 methods only: no shared memory (no WAL) and no memory mapping.
const sqlite3_io_methods kMethods = {1,         Close, Read, Write, Truncate, Sync, FileSize, Lock, Unlock,
                                     CheckReservedLock, FileControl, SectorSize, DeviceCharacteristics};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  auto* file = reinterpret_cast<File*>(f);
  file->real = reinterpret_cast<sqlite3_file*>(file + 1);
  f->pMethods = nullptr;
  if ((flags & SQLITE_OPEN_MAIN_JOURNAL) && Hit() == Fault::NoJournal) return SQLITE_CANTOPEN;
  const int rc = gReal->xOpen(gReal, name, file->real, flags, outFlags);
  if (file->real->pMethods) f->pMethods = &kMethods;
  return rc;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
  const Fault fault = Hit();
  if (fault == Fault::NoJournal) return SQLITE_IOERR_DELETE;
  const int rc = gReal->xDelete(gReal, name, syncDir);
  if (rc == SQLITE_OK && fault == Fault::GoneButFailed) return SQLITE_IOERR_DIR_FSYNC;
  return rc;
}

}  // namespace

bool Install() {
  if (gReal) return true;
  gReal = sqlite3_vfs_find(nullptr);
  if (!gReal) return false;
  gVfs = *gReal;
  gVfs.zName = "decklane-test-faultyfile";
  gVfs.pNext = nullptr;
  gVfs.szOsFile = static_cast<int>(sizeof(File)) + gReal->szOsFile;
  gVfs.xOpen = Open;
  gVfs.xDelete = Delete;
  return sqlite3_vfs_register(&gVfs, 1) == SQLITE_OK;
}

void Set(Fault fault, int from, int calls) {
  std::lock_guard lock(gMutex);
  gFault = fault;
  gFrom = from;
  gCalls = calls;
  gCount = 0;
}

void Count() { Set(Fault::None); }

int Calls() {
  std::lock_guard lock(gMutex);
  return gCount;
}

}  // namespace faultyfile
