#include "tests/storage/FaultyFile.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <thread>
#include <string>

#include <unistd.h>

#include <cerrno>
#include <sys/types.h>

#include "storage/SqlDatabase.h"

namespace faultyfile {
namespace {

sqlite3_vfs gVfs;
sqlite3_vfs* gReal = nullptr;
std::mutex gMutex;
Fault gFault = Fault::None;
int gFrom = 0, gCalls = 0, gCount = 0, gChanging = 0;

// The calls of the shim, by what they do.
enum class Call { Write, Truncate, Sync, JournalOpen, Delete, Read, Lock, Size, Access };

// Whether fault makes a call of this kind fail.
bool Fails(Fault fault, Call call) {
  switch (fault) {
    case Fault::DiskFull: return call == Call::Write;
    case Fault::IoError: return call == Call::Write || call == Call::Sync || call == Call::Truncate;
    case Fault::NoJournal: return call == Call::JournalOpen || call == Call::Delete;
    case Fault::GoneButFailed: return call == Call::Delete;
    case Fault::ReadError:
    case Fault::GarbledRead:
    case Fault::BadSector:
    case Fault::BadJournal:
    case Fault::NowAndThen:
    case Fault::SlowRead: return call == Call::Read;
    case Fault::LockError: return call == Call::Lock;
    case Fault::SizeError: return call == Call::Size || call == Call::Access;
    case Fault::Exit: return call <= Call::Delete;
    case Fault::None: return false;
  }
  return false;
}

// Counts one call; the fault it fails with (None when it goes through). The calls a
// fault can fail are numbered on their own, so that a fault can be put at each in turn.
Fault Hit(Call call) {
  std::lock_guard lock(gMutex);
  if (call <= Call::Delete) ++gChanging;
  if (!Fails(gFault, call)) return Fault::None;
  const int n = gCount++;
  const bool hit = gFault == Fault::NowAndThen ? n % 20 == gFrom % 20 : n >= gFrom && n - gFrom < gCalls;
  if (hit && gFault == Fault::Exit) _exit(0);
  return hit ? gFault : Fault::None;
}

// A followed file: what is written, and what a power cut would leave of it.
struct Content {
  std::string now, synced;
};
std::string gFollowed;  // the folder, with its slash; empty when none
std::map<std::string, Content> gContents;

bool Followed(const std::string& path) { return !gFollowed.empty() && path.rfind(gFollowed, 0) == 0; }

std::string OnDisk(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A file met first now (opened before it was followed) is as the disk holds it.
Content& Entry(const std::string& path) {
  auto it = gContents.find(path);
  if (it == gContents.end()) {
    const std::string there = OnDisk(path);
    it = gContents.emplace(path, Content{there, there}).first;
  }
  return it->second;
}

// The file as the real file system opened it follows ours in memory.
struct File {
  sqlite3_file base;
  sqlite3_file* real;
  char path[512];
};
std::string PathOf(sqlite3_file* f) { return reinterpret_cast<File*>(f)->path; }
sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

int Close(sqlite3_file* f) {
  sqlite3_file* real = Real(f);
  const int rc = real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
  f->pMethods = nullptr;
  return rc;
}
// A read fails as a disk fails it: the system call itself gives EIO, and what SQLite's
// own layer (and the program's over it) makes of that is what the program meets. Each
// system call is one the fault can fail, so that a read tried again is a call of its own;
// under a bad sector every call of the read fails.
thread_local bool tReading = false, tBadSector = false;
sqlite3_syscall_ptr gPread = nullptr, gPread64 = nullptr, gPlainRead = nullptr;
bool FailThisRead() {
  if (!tReading) return false;
  if (!tBadSector) {
    const Fault fault = Hit(Call::Read);
    if (fault != Fault::ReadError && fault != Fault::NowAndThen) return false;
  }
  errno = EIO;
  return true;
}
ssize_t FaultyPread(int fd, void* b, size_t n, off_t at) {
  if (FailThisRead()) return -1;
  return reinterpret_cast<ssize_t (*)(int, void*, size_t, off_t)>(gPread)(fd, b, n, at);
}
ssize_t FaultyPread64(int fd, void* b, size_t n, off64_t at) {
  if (FailThisRead()) return -1;
  return reinterpret_cast<ssize_t (*)(int, void*, size_t, off64_t)>(gPread64)(fd, b, n, at);
}
ssize_t FaultyRead(int fd, void* b, size_t n) {
  if (FailThisRead()) return -1;
  return reinterpret_cast<ssize_t (*)(int, void*, size_t)>(gPlainRead)(fd, b, n);
}
// Puts the failing calls in place of the ones SQLite's unix layer reads with.
void ReplaceReadCalls() {
  sqlite3_vfs* unix = sqlite3_vfs_find("unix");
  if (!unix || !unix->xGetSystemCall) return;
  auto replace = [unix](const char* name, sqlite3_syscall_ptr& original, sqlite3_syscall_ptr with) {
    original = unix->xGetSystemCall(unix, name);
    if (original) unix->xSetSystemCall(unix, name, with);
  };
  replace("pread", gPread, reinterpret_cast<sqlite3_syscall_ptr>(&FaultyPread));
  replace("pread64", gPread64, reinterpret_cast<sqlite3_syscall_ptr>(&FaultyPread64));
  replace("read", gPlainRead, reinterpret_cast<sqlite3_syscall_ptr>(&FaultyRead));
}

// The page a bad sector is under, while that fault is set; 0 when none.
sqlite3_int64 BadPage() {
  std::lock_guard lock(gMutex);
  return gFault == Fault::BadSector ? gFrom : 0;
}

bool EndsWith(const std::string& s, const char* end) {
  const size_t n = std::strlen(end);
  return s.size() >= n && s.compare(s.size() - n, n, end) == 0;
}

int Read(sqlite3_file* f, void* b, int n, sqlite3_int64 at) {
  bool badJournal;
  {
    std::lock_guard lock(gMutex);
    badJournal = gFault == Fault::BadJournal;
  }
  if (badJournal && EndsWith(PathOf(f), "-journal")) {
    tReading = tBadSector = true;
    const int rc = Real(f)->pMethods->xRead(Real(f), b, n, at);
    tReading = tBadSector = false;
    return rc;
  }
  if (const sqlite3_int64 page = BadPage(); page > 0) {
    const std::string path = PathOf(f);
    const bool main = path.size() < 8 || (path.compare(path.size() - 8, 8, "-journal") != 0 &&
                                          path.compare(path.size() - 4, 4, "-wal") != 0);
    const sqlite3_int64 bad = (page - 1) * 4096;
    tReading = tBadSector = main && at < bad + 4096 && at + n > bad;
    const int rc = Real(f)->pMethods->xRead(Real(f), b, n, at);
    tReading = tBadSector = false;
    return rc;
  }
  bool failsAtTheCall;
  {
    std::lock_guard lock(gMutex);
    failsAtTheCall = gFault == Fault::ReadError || gFault == Fault::NowAndThen;
  }
  const Fault fault = failsAtTheCall ? Fault::None : Hit(Call::Read);
  if (fault == Fault::SlowRead) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  tReading = failsAtTheCall;
  const int rc = Real(f)->pMethods->xRead(Real(f), b, n, at);
  tReading = false;
  if (fault == Fault::GarbledRead && rc == SQLITE_OK)
    for (int i = 0; i < n; i += 7) static_cast<unsigned char*>(b)[i] ^= 0x5A;
  return rc;
}
int Write(sqlite3_file* f, const void* b, int n, sqlite3_int64 at) {
  const Fault fault = Hit(Call::Write);
  if (fault == Fault::DiskFull) return SQLITE_FULL;
  if (fault == Fault::IoError) return SQLITE_IOERR_WRITE;
  const std::string path = PathOf(f);
  std::lock_guard lock(gMutex);
  if (Followed(path)) Entry(path);
  const int rc = Real(f)->pMethods->xWrite(Real(f), b, n, at);
  if (rc == SQLITE_OK && Followed(path)) {
    std::string& now = gContents[path].now;
    if (now.size() < size_t(at + n)) now.resize(size_t(at + n));
    std::memcpy(now.data() + at, b, size_t(n));
  }
  return rc;
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  if (Hit(Call::Truncate) == Fault::IoError) return SQLITE_IOERR_TRUNCATE;
  std::lock_guard lock(gMutex);
  if (Followed(PathOf(f))) Entry(PathOf(f));
  const int rc = Real(f)->pMethods->xTruncate(Real(f), size);
  if (rc == SQLITE_OK && Followed(PathOf(f))) gContents[PathOf(f)].now.resize(size_t(size));
  return rc;
}
int Sync(sqlite3_file* f, int flags) {
  if (Hit(Call::Sync) == Fault::IoError) return SQLITE_IOERR_FSYNC;
  std::lock_guard lock(gMutex);
  if (Followed(PathOf(f))) Entry(PathOf(f));
  const int rc = Real(f)->pMethods->xSync(Real(f), flags);
  if (rc == SQLITE_OK && Followed(PathOf(f))) {
    Content& c = gContents[PathOf(f)];
    c.synced = c.now;
  }
  return rc;
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  if (Hit(Call::Size) == Fault::SizeError) return SQLITE_IOERR_FSTAT;
  return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
  if (Hit(Call::Lock) == Fault::LockError) return SQLITE_IOERR_LOCK;
  return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }

// Shared memory goes straight through, never faulted, so that a file another program
// turned to WAL opens as it would; no memory mapping (every read is one of ours).
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** p) {
  return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, p);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }

const sqlite3_io_methods kMethods = {2,        Close,    Read,       Write,   Truncate,
                                     Sync,     FileSize, Lock,       Unlock,  CheckReservedLock,
                                     FileControl, SectorSize, DeviceCharacteristics, ShmMap, ShmLock,
                                     ShmBarrier, ShmUnmap};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  auto* file = reinterpret_cast<File*>(f);
  file->real = reinterpret_cast<sqlite3_file*>(file + 1);
  f->pMethods = nullptr;
  std::snprintf(file->path, sizeof file->path, "%s", name ? name : "");
  // A journal opened only to be read changes nothing.
  if ((flags & SQLITE_OPEN_MAIN_JOURNAL) && !(flags & SQLITE_OPEN_READONLY) && Hit(Call::JournalOpen) == Fault::NoJournal)
    return SQLITE_CANTOPEN;
  const int rc = gReal->xOpen(gReal, name, file->real, flags, outFlags);
  if (file->real->pMethods) f->pMethods = &kMethods;
  std::lock_guard lock(gMutex);
  // What it holds now is what the disk holds; what a power cut leaves of a file made
  // again over one whose removal did not last is still the old one's.
  if (rc == SQLITE_OK && name && Followed(name)) {
    const std::string there = OnDisk(name);
    auto it = gContents.find(name);
    if (it == gContents.end())
      gContents.emplace(name, Content{there, there});
    else
      it->second.now = there;
  }
  return rc;
}

int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
  if (Hit(Call::Access) == Fault::SizeError) return SQLITE_IOERR_ACCESS;
  return gReal->xAccess(gReal, name, flags, out);
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
  const Fault fault = Hit(Call::Delete);
  if (fault == Fault::NoJournal) return SQLITE_IOERR_DELETE;
  const int rc = gReal->xDelete(gReal, name, syncDir);
  {
    // Removed for good only once its folder is synced; until then a power cut may bring
    // it back as it was last synced.
    std::lock_guard lock(gMutex);
    if (rc == SQLITE_OK && syncDir && fault != Fault::GoneButFailed && Followed(name)) gContents.erase(name);
  }
  if (rc == SQLITE_OK && fault == Fault::GoneButFailed) return SQLITE_IOERR_DIR_FSYNC;
  return rc;
}

}  // namespace

bool Install() {
  if (gReal) return true;
  // Over the program's own layer, as the program's files are opened.
  SqlConnection::UseDiskLayer();
  ReplaceReadCalls();
  gReal = sqlite3_vfs_find(nullptr);
  if (!gReal) return false;
  gVfs = *gReal;
  gVfs.zName = "decklane-test-faultyfile";
  gVfs.pNext = nullptr;
  gVfs.szOsFile = static_cast<int>(sizeof(File)) + gReal->szOsFile;
  gVfs.xOpen = Open;
  gVfs.xDelete = Delete;
  gVfs.xAccess = Access;
  return sqlite3_vfs_register(&gVfs, 1) == SQLITE_OK;
}

void Set(Fault fault, int from, int calls) {
  std::lock_guard lock(gMutex);
  gFault = fault;
  gFrom = from;
  gCalls = calls;
  gCount = 0;
  gChanging = 0;
}

void Count() { Set(Fault::None); }

int Calls() {
  std::lock_guard lock(gMutex);
  return gChanging;
}

int CallsFailedBy(Fault fault) {
  std::lock_guard lock(gMutex);
  return gFault == fault ? gCount : 0;
}

void Follow(const char* folder) {
  std::lock_guard lock(gMutex);
  gFollowed = folder ? std::string(folder) + "/" : std::string();
  gContents.clear();
}

void FolderSynced(const char* folder) {
  std::lock_guard lock(gMutex);
  const std::string prefix = std::string(folder) + "/";
  for (auto it = gContents.begin(); it != gContents.end();) {
    const bool gone = it->first.rfind(prefix, 0) == 0 && it->first.find('/', prefix.size()) == std::string::npos &&
                      ::access(it->first.c_str(), F_OK) != 0;
    it = gone ? gContents.erase(it) : std::next(it);
  }
}

std::optional<std::string> SyncedBytes(const char* path) {
  std::lock_guard lock(gMutex);
  const auto it = gContents.find(path);
  if (it == gContents.end()) return std::nullopt;
  return it->second.synced;
}

bool PowerCutInto(const char* folder) {
  std::lock_guard lock(gMutex);
  if (gFollowed.empty()) return false;
  for (const auto& [path, content] : gContents) {
    std::ofstream out(std::string(folder) + "/" + path.substr(gFollowed.size()), std::ios::binary);
    out << content.synced;
  }
  return true;
}

}  // namespace faultyfile
