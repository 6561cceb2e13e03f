#include "storage/FilePlace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <initializer_list>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

#include "storage/FileReserve.h"
#include "storage/SqlDatabase.h"

namespace {

std::mutex gObserverMutex;
std::function<bool(const QString&)> gAfterFolderSync;

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// What SQLite keeps beside a database, by the database's name: its rollback journal, its
// WAL and the WAL's index. Each belongs to the database of that name, whatever it is.
const char* const kCompanions[] = {"-journal", "-wal", "-shm"};

void RemoveWithJournal(const QString& path) {
  for (const char* companion : kCompanions) QFile::remove(path + QLatin1String(companion));
  QFile::remove(path);
}

bool HasCompanion(const QString& path) {
  for (const char* companion : kCompanions)
    if (QFileInfo::exists(path + QLatin1String(companion))) return true;
  return false;
}

// A database whose header says WAL: SQLite makes a WAL and its index beside it as soon as
// it reads it, and a WAL beside it is its own. Read through SQLite's descriptor: one of
// ours on the file, closed, would drop every lock this process holds on it.
bool InWalMode(SqlConnection& file) {
  const QByteArray head = file.Head(20);
  return head.size() == 20 && head.startsWith("SQLite format 3") && (head[18] == 2 || head[19] == 2);
}

std::atomic<bool> gNoReplaceRefused{false};

// Moves from to to only where nothing is at to; errno EEXIST when something is.
bool MoveWithoutReplacing(const QString& from, const QString& to, bool folder) {
  const QByteArray a = Native(from), b = Native(to);
  const bool refused = gNoReplaceRefused;
  if (!refused && ::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0) return true;
  if (refused) errno = EINVAL;
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return false;
  // A file system without it: a link is made only where nothing is.
  if (!folder) {
    if (!refused && ::link(a.constData(), b.constData()) == 0) {
      ::unlink(a.constData());
      return true;
    }
    if (refused) errno = EPERM;
    if (errno != EPERM && errno != ENOSYS && errno != EOPNOTSUPP) return false;
  }
  // Neither (vfat, exfat, many FUSE and SMB mounts), or a folder, which cannot be linked:
  // moved where nothing was a moment before. Only something that comes there between the
  // look and the move (a few microseconds) would be replaced.
  struct stat st {};
  if (::lstat(b.constData(), &st) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::rename(a.constData(), b.constData()) == 0;
}

// Moves what SQLite would take for the companions of a file made at dest aside first:
// they belong to something that is no longer there, and are kept, never removed.
bool MoveCompanionsAside(const QString& dest,
                         std::initializer_list<const char*> which = {"-journal", "-wal", "-shm"}) {
  bool moved = false;
  for (const char* companion : which) {
    const QString stray = dest + QLatin1String(companion);
    if (!QFileInfo(stray).isFile()) continue;
    for (int n = 1; n < 1000; ++n) {
      const QString aside = dest + QStringLiteral(".left") + (n == 1 ? QString() : QLatin1Char('-') + QString::number(n)) +
                            QLatin1String(companion);
      if (MoveWithoutReplacing(stray, aside, false)) {
        moved = true;
        break;
      }
      if (errno != EEXIST) return false;
    }
  }
  if (moved) FilePlace::SyncFolderOf(dest);
  return std::none_of(which.begin(), which.end(),
                      [&dest](const char* c) { return QFileInfo::exists(dest + QLatin1String(c)); });
}

// Whether a journal's header is begun (SQLite takes only such a one for a journal left
// hot); none when the disk does not give its first byte.
std::optional<bool> JournalBegun(const QString& journal) {
  if (!QFileInfo::exists(journal)) return false;
  const DiskFile j(journal);
  char first = 0;
  const int rc = j.Read(0, &first, 1);
  if (rc == SQLITE_IOERR_SHORT_READ) return false;
  if (rc != SQLITE_OK) return j.IsOpen() || QFileInfo::exists(journal) ? std::nullopt : std::optional(false);
  return first != 0;
}

quint32 BigEndian32(const char* bytes) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes);
  return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | quint32(b[3]);
}

// Whose a journal left hot beside a file is, as far as the journal and the file tell,
// and what its rollback would make of the file.
enum class JournalIs { TheFiles, Another, Unreadable };
struct Rollback {
  JournalIs is = JournalIs::Another;
  qint64 size = 0;                // the file's size once rolled back
  qint64 pageSize = 0;
  std::map<qint64, qint64> pages;  // page number: where the page as it was is in the journal
};

// Read as SQLite's rollback reads it: one or more headers, each a sector long and followed
// by its records (the page number, the page as it was, and a checksum seeded with the
// header's nonce). The records end at a header that is not whole, whose count is 0, or at
// a record whose checksum fails: what follows was never synced, and SQLite writes none of
// it back. The connections that write the program's file never let a changed page into it
// before the journal holds page 1 (no cache spill; the commit journals page 1 to raise its
// change counter), so the program's own journal that changed the file holds page 1 among
// those records, as it was before the commit: at the file's counter, or one below it once
// the commit wrote page 1. Records without page 1 are another's (a journal of rows changed
// in place), and so is a page 1 of another counter or page size. A journal whose records
// are none writes nothing back but the file's size, and is the file's when that is its size.
Rollback JournalOfTheFile(const QByteArray& head, qint64 fileSize, const QString& journal) {
  Rollback rollback;
  if (head.size() < 100 || !head.startsWith(QByteArrayLiteral("SQLite format 3"))) return rollback;
  const quint32 fileCounter = BigEndian32(head.constData() + 24);
  const quint32 stored = quint32(quint8(head[16])) << 8 | quint8(head[17]);
  const qint64 pageSize = stored == 1 ? 65536 : stored;
  rollback.pageSize = pageSize;
  rollback.size = fileSize;
  const DiskFile j(journal);
  const std::optional<qint64> journalSize = j.Size();
  if (!journalSize) {
    rollback.is = JournalIs::Unreadable;
    return rollback;
  }
  static const QByteArray kMagic = QByteArray::fromHex("d9d505f920a163d7");
  // A read the disk failed says nothing of whose the journal is; past its end is its end.
  bool failed = false;
  auto read = [&](qint64 at, qint64 bytes) {
    if (at + bytes > *journalSize) return QByteArray();
    QByteArray into(bytes, '\0');
    const int rc = j.Read(at, into.data(), int(bytes));
    if (rc == SQLITE_OK) return into;
    if (rc != SQLITE_IOERR_SHORT_READ) failed = true;
    return QByteArray();
  };
  qint64 at = 0, sector = 0;
  std::optional<quint32> pageOneCounter;
  bool first = true;
  for (;;) {
    const QByteArray header = read(at, 28);
    if (failed) break;
    if (header.size() < 28 || !header.startsWith(kMagic)) break;
    const quint32 records = BigEndian32(header.constData() + 8), nonce = BigEndian32(header.constData() + 12);
    if (first) {
      sector = BigEndian32(header.constData() + 20);
      const quint32 size = BigEndian32(header.constData() + 24);
      if (size != pageSize || sector < 32 || sector > 65536 || (sector & (sector - 1)) != 0) return rollback;
      rollback.size = qint64(BigEndian32(header.constData() + 16)) * pageSize;
      first = false;
    }
    const qint64 record = pageSize + 8;
    qint64 count = records;
    if (records == 0xffffffffU) count = (*journalSize - at - sector) / record;
    if (count == 0) break;
    qint64 next = at + sector;
    bool whole = true;
    for (qint64 i = 0; i < count && whole; ++i, next += record) {
      const QByteArray one = read(next, record);
      whole = one.size() == record;
      if (!whole) break;
      quint32 sum = nonce;
      for (qint64 k = pageSize - 200; k > 0; k -= 200) sum += quint8(one[4 + k]);
      whole = sum == BigEndian32(one.constData() + 4 + pageSize);
      if (!whole) break;
      const qint64 page = BigEndian32(one.constData());
      if (page == 1) pageOneCounter = BigEndian32(one.constData() + 4 + 24);
      rollback.pages.emplace(page, next + 4);
    }
    if (failed || !whole) break;
    at = (next + sector - 1) / sector * sector;
  }
  if (failed) {
    rollback.is = JournalIs::Unreadable;
  } else if (pageOneCounter) {
    rollback.is = fileCounter == *pageOneCounter || fileCounter == *pageOneCounter + 1 ? JournalIs::TheFiles
                                                                                       : JournalIs::Another;
  } else {
    rollback.is = rollback.pages.empty() && rollback.size == fileSize ? JournalIs::TheFiles : JournalIs::Another;
  }
  return rollback;
}

// The file as its journal's rollback would leave it, read without anything written: a
// page the journal holds comes from there, any other from the file, up to the size the
// journal gives. Opened through the URI's "vfs" and "view" on a connection that reads the
// file as it is.
namespace rolled {

struct View {
  QString file, journal;
  Rollback rollback;
};
std::mutex gMutex;
std::map<qint64, const View*> gViews;
qint64 gLastView = 0;
sqlite3_vfs gVfs;

struct File {
  sqlite3_file base;
  const View* view;
  DiskFile* file;
  DiskFile* journal;
};
File* Of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }

int Close(sqlite3_file* f) {
  delete Of(f)->file;
  delete Of(f)->journal;
  f->pMethods = nullptr;
  return SQLITE_OK;
}
int Read(sqlite3_file* f, void* into, int n, sqlite3_int64 at) {
  const File* file = Of(f);
  const Rollback& rollback = file->view->rollback;
  auto* bytes = static_cast<char*>(into);
  const qint64 end = std::min<qint64>(at + n, rollback.size);
  for (qint64 from = at; from < end;) {
    const qint64 page = from / rollback.pageSize + 1, inPage = from % rollback.pageSize;
    const qint64 part = std::min(end - from, rollback.pageSize - inPage);
    const auto kept = rollback.pages.find(page);
    const int rc = kept != rollback.pages.end() ? file->journal->Read(kept->second + inPage, bytes + (from - at), int(part))
                                                : file->file->Read(from, bytes + (from - at), int(part));
    // Past the file's end (the journal gives a greater size) the file reads as zeros.
    if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ) return rc;
    from += part;
  }
  if (at + n > end) {
    std::memset(bytes + std::max<qint64>(0, end - at), 0, size_t(at + n - std::max<qint64>(at, end)));
    return SQLITE_IOERR_SHORT_READ;
  }
  return SQLITE_OK;
}
int Write(sqlite3_file*, const void*, int, sqlite3_int64) { return SQLITE_READONLY; }
int Truncate(sqlite3_file*, sqlite3_int64) { return SQLITE_READONLY; }
int Sync(sqlite3_file*, int) { return SQLITE_OK; }
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  *size = Of(f)->view->rollback.size;
  return SQLITE_OK;
}
int Lock(sqlite3_file*, int) { return SQLITE_OK; }
int Unlock(sqlite3_file*, int) { return SQLITE_OK; }
int CheckReservedLock(sqlite3_file*, int* out) {
  *out = 0;
  return SQLITE_OK;
}
int FileControl(sqlite3_file*, int, void*) { return SQLITE_NOTFOUND; }
int SectorSize(sqlite3_file*) { return 512; }
int DeviceCharacteristics(sqlite3_file*) { return SQLITE_IOCAP_IMMUTABLE; }
const sqlite3_io_methods kMethods = {1, Close, Read, Write, Truncate, Sync, FileSize, Lock, Unlock,
                                     CheckReservedLock, FileControl, SectorSize, DeviceCharacteristics};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  f->pMethods = nullptr;
  if (!name || !(flags & SQLITE_OPEN_MAIN_DB)) return SQLITE_CANTOPEN;
  const View* view = nullptr;
  {
    std::lock_guard lock(gMutex);
    const auto it = gViews.find(sqlite3_uri_int64(name, "view", 0));
    if (it != gViews.end()) view = it->second;
  }
  if (!view) return SQLITE_CANTOPEN;
  auto* file = Of(f);
  file->view = view;
  file->file = new DiskFile(view->file);
  file->journal = new DiskFile(view->journal);
  f->pMethods = &kMethods;
  if (outFlags) *outFlags = SQLITE_OPEN_READONLY;
  return SQLITE_OK;
}

// Registered once, never the default.
const char* Name() {
  static std::once_flag once;
  std::call_once(once, [] {
    SqlConnection::UseDiskLayer();
    gVfs = *sqlite3_vfs_find(nullptr);
    gVfs.zName = "decklane-rolled-back";
    gVfs.pNext = nullptr;
    gVfs.pAppData = nullptr;
    gVfs.szOsFile = int(sizeof(File));
    gVfs.xOpen = Open;
    sqlite3_vfs_register(&gVfs, 0);
  });
  return gVfs.zName;
}

// While it lives, the view can be opened with the URI's parameters it gives.
class Shown {
 public:
  explicit Shown(const View& view) {
    std::lock_guard lock(gMutex);
    mId = ++gLastView;
    gViews[mId] = &view;
  }
  ~Shown() {
    std::lock_guard lock(gMutex);
    gViews.erase(mId);
  }
  Shown(const Shown&) = delete;
  Shown& operator=(const Shown&) = delete;
  QByteArray UriParameters() const { return QByteArray("vfs=") + Name() + "&view=" + QByteArray::number(mId); }

 private:
  qint64 mId = 0;
};

}  // namespace rolled

// The folder part of a path as the system reads it: "..", links and all.
QString FolderOf(const QString& path) {
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  return slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : path.left(slash);
}

// The path with its folder as the system resolves it, when the folder is there.
QString Resolved(const QString& path) {
  char buffer[PATH_MAX];
  if (!::realpath(Native(FolderOf(path)).constData(), buffer)) return path;
  const QString folder = QFile::decodeName(buffer);
  const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
  return folder == QLatin1String("/") ? folder + name : folder + QLatin1Char('/') + name;
}

const char* AsideSuffix(FilePlace::What what) {
  switch (what) {
    case FilePlace::What::Empty: return ".empty";
    case FilePlace::What::NotADatabase: return ".not-a-database";
    case FilePlace::What::OtherDatabase: return ".other-database";
    case FilePlace::What::Folder: return ".folder";
    case FilePlace::What::Damaged: return ".damaged";
    case FilePlace::What::Link: return ".link";
    default: return ".other";
  }
}

}  // namespace

FilePlace::FilePlace(QString path, IsOurs isOurs) : mPath(std::move(path)), mIsOurs(std::move(isOurs)) {}

QString FilePlace::Target() const {
  QString path = mPath;
  // As the system follows them: a relative link from the folder it is in, as written
  // (".." after a link is the link's target's parent, not the text's), to a limit that
  // ends a loop of links.
  for (int hops = 0; hops < 40; ++hops) {
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink(Native(path).constData(), buffer, sizeof buffer - 1);
    if (n < 0) return hops == 0 ? path : Resolved(path);
    const QString to = QFile::decodeName(QByteArray(buffer, static_cast<int>(n)));
    path = QDir::isRelativePath(to) ? FolderOf(path) + QLatin1Char('/') + to : to;
  }
  // A loop: the path itself is what is there.
  return mPath;
}

std::optional<FilePlace::Id> FilePlace::IdNow() const {
  const QByteArray path = Native(mPath);
  struct stat st {};
  if (::stat(path.constData(), &st) == 0 && (S_ISREG(st.st_mode) || ::lstat(path.constData(), &st) == 0))
    return Id{quint64(st.st_dev), quint64(st.st_ino)};
  // A link that leads nowhere (the file is made where it points) is not there yet; a loop is.
  if (errno != ELOOP || ::lstat(path.constData(), &st) != 0) return std::nullopt;
  return Id{quint64(st.st_dev), quint64(st.st_ino)};
}

FilePlace::What FilePlace::ExamineWithin(SqlConnection& db, std::optional<TimePoint> deadline, bool pages) const {
  const What first = ExamineOnce(db, deadline, pages);
  if (first == What::Ours || first == What::Unknown) return first;
  // Whatever sends the file aside is what a second read from the disk finds again: a
  // read that gave wrong bytes once says nothing of the file.
  db.ForgetCachedPages();
  return ExamineOnce(db, deadline, pages) == first ? first : What::Unknown;
}

FilePlace::What FilePlace::ExamineOnce(SqlConnection& db, std::optional<TimePoint> deadline, bool pages) const {
  auto answer = [&db](What what) {
    db.ClearError();
    return what;
  };
  // A statement's word is a verdict only once ExamineWithin's second read finds it again.
  auto failed = [&db, &answer] {
    switch (db.Failed()) {
      case SqlConnection::Failure::NotADatabase: return answer(What::NotADatabase);
      case SqlConnection::Failure::Damaged: return answer(What::Damaged);
      default: return answer(What::Unknown);
    }
  };
  SqlStatement count = db.Prepare("SELECT COUNT(*) FROM sqlite_master");
  if (count.Next() != SqlStatement::Step::Row) return failed();
  const bool empty = count.Value(0).toLongLong() == 0;
  count = {};
  if (empty) return answer(What::Empty);
  const bool ours = mIsOurs(db);
  if (db.HasError()) return failed();
  if (!ours) return answer(What::OtherDatabase);
  if (!pages) return answer(What::Ours);
  // SQLite's own check: a damaged page the program's writes never touch is found too.
  switch (db.Check(deadline)) {
    case SqlConnection::Soundness::Sound: return answer(What::Ours);
    case SqlConnection::Soundness::Damaged: return answer(What::Damaged);
    case SqlConnection::Soundness::CannotTell: break;
  }
  return answer(What::Unknown);
}

FilePlace::What FilePlace::Examine(std::optional<TimePoint> deadline, bool pages) const {
  const QByteArray path = Native(mPath);
  struct stat st {};
  if (::lstat(path.constData(), &st) != 0)
    return errno == ENOENT || errno == ENOTDIR ? What::Missing : What::Unknown;
  if (S_ISLNK(st.st_mode)) {
    if (::stat(path.constData(), &st) != 0) {
      // Leads nowhere: the file is made where it points. A loop, or a path through a file,
      // leads to no file that could ever be made.
      if (errno == ENOENT) return What::Missing;
      return errno == ELOOP || errno == ENOTDIR ? What::Link : What::Unknown;
    }
    if (!S_ISREG(st.st_mode)) return What::Link;
  } else if (S_ISDIR(st.st_mode)) {
    return What::Folder;
  } else if (!S_ISREG(st.st_mode)) {
    return What::NotADatabase;
  }
  if (st.st_size == 0) return What::Empty;
  const QString target = Target();
  What judged = What::Unknown;
  const Companions companions = MeetCompanions(&judged);
  if (companions == Companions::Unjudged) return What::Unknown;
  if (companions == Companions::JournalOfItsOwn) return judged;
  SqlConnection file;
  if (!file.ConnectToRead(target)) return What::Unknown;
  // A file another program turned to WAL holds part of itself in its WAL: read in a copy.
  if (companions == Companions::WalOfItsOwn || InWalMode(file)) {
    file.Close();
    return ExamineACopy(target, deadline);
  }
  return ExamineWithin(file, deadline, pages);
}

FilePlace::Companions FilePlace::MeetCompanions(What* judged) const {
  mUnjudgedBy = SqlConnection::Failure::None;
  const QString target = Target();
  if (!HasCompanion(target)) return Companions::None;
  auto unjudged = [this](SqlConnection::Failure why) {
    mUnjudgedBy = why;
    return Companions::Unjudged;
  };
  SqlConnection file;
  if (!file.ConnectToRead(target)) return unjudged(file.Failed());
  if (InWalMode(file)) return Companions::WalOfItsOwn;
  // The program's file never uses a WAL: one beside it, and its index, are something
  // else's, and SQLite would read them into the file. Kept aside as they are.
  if (!MoveCompanionsAside(target, {"-wal", "-shm"})) return unjudged(SqlConnection::Failure::CannotWrite);
  // A journal in use by a transaction under way is that transaction's; one whose header
  // never began is not hot, and SQLite leaves it.
  const QString journal = target + QStringLiteral("-journal");
  const std::optional<bool> begun = JournalBegun(journal);
  if (!begun) return unjudged(SqlConnection::Failure::Disk);
  if (!*begun) return Companions::None;
  if (file.HeldForWriting()) return unjudged(SqlConnection::Failure::Lock);
  // The file's header as SQLite's own descriptor reads it.
  const QByteArray head = file.Head(100);
  if (head.isEmpty()) return unjudged(SqlConnection::Failure::Disk);
  const rolled::View view{target, journal, JournalOfTheFile(head, QFileInfo(target).size(), journal)};
  file.Close();
  if (view.rollback.is == JournalIs::Unreadable) return unjudged(SqlConnection::Failure::Disk);
  // What the file's own journal would leave, read without writing: only a journal that
  // leaves the program's file (sound or damaged) is its own, and goes back into it.
  What rolledBack = What::Unknown;
  if (view.rollback.is == JournalIs::TheFiles) {
    const rolled::Shown shown(view);
    rolledBack = ExamineAlone(target, shown.UriParameters());
    if (rolledBack == What::Unknown) return unjudged(mUnjudgedBy);
  }
  if (rolledBack == What::Ours || rolledBack == What::Damaged) {
    // In place, as SQLite's rollback does it: only a connection that may write can, and a
    // file held meanwhile is not waited for. A damaged page may stop the read once the
    // journal is back in: the journal's going says whether it is.
    SqlConnection own;
    if (own.ConnectToExamine(target)) own.Prepare("SELECT COUNT(*) FROM sqlite_master").Next();
    const SqlConnection::Failure failure = own.Failed();
    own.Close();
    const std::optional<bool> still = JournalBegun(journal);
    if (!still) return unjudged(SqlConnection::Failure::Disk);
    if (*still)
      return unjudged(failure == SqlConnection::Failure::None || failure == SqlConnection::Failure::Damaged
                          ? SqlConnection::Failure::Disk
                          : failure);
    return Companions::OwnJournalRolledBack;
  }
  // Not the program's with it: either another program's file with its own journal, which
  // stay together, or the player's file with another's journal beside it.
  const What alone = ExamineAlone(target);
  if (alone == What::Unknown) return unjudged(mUnjudgedBy);
  if (alone != What::Ours && alone != What::Damaged) {
    if (judged) *judged = view.rollback.is == JournalIs::TheFiles ? rolledBack : alone;
    return Companions::JournalOfItsOwn;
  }
  return MoveCompanionsAside(target, {"-journal"}) ? Companions::None : unjudged(SqlConnection::Failure::CannotWrite);
}

FilePlace::What FilePlace::ExamineAlone(const QString& target, const QByteArray& through) const {
  // Opened as a file nothing else can change, SQLite leaves a journal beside it alone.
  // Whose file it is needs only its tables: the look that follows checks its pages.
  SqlConnection file;
  if (!file.ConnectToReadAsItIs(target, through)) {
    mUnjudgedBy = file.Failed();
    return What::Unknown;
  }
  const What what = ExamineWithin(file, std::nullopt, false);
  if (what == What::Unknown) mUnjudgedBy = SqlConnection::Failure::Disk;
  return what;
}

FilePlace::What FilePlace::ExamineACopy(const QString& target, std::optional<TimePoint> deadline) const {
  // Another program's file in WAL mode: its WAL is read into the copy alone. The copy is
  // made in the file's own folder, the one place the program must be able to write; the
  // next start removes one a kill left.
  const QFileInfo at(target);
  QTemporaryDir dir(at.absolutePath() + QLatin1Char('/') + at.fileName() + QLatin1String(kLookSuffix) +
                    QStringLiteral("XXXXXX"));
  if (!dir.isValid()) return What::Unknown;
  const QString copy = dir.filePath(QStringLiteral("examined"));
  if (!QFile::copy(target, copy)) return What::Unknown;
  for (const char* companion : {"-journal", "-wal"}) {
    const QString beside = target + QLatin1String(companion);
    if (QFileInfo::exists(beside) && !QFile::copy(beside, copy + QLatin1String(companion))) return What::Unknown;
  }
  SqlConnection file;
  if (!file.ConnectToExamine(copy)) return What::Unknown;
  const What what = ExamineWithin(file, deadline);
  // Rolled back into a copy that could not be written whole says nothing.
  if (QFileInfo::exists(copy + QStringLiteral("-journal")) && what != What::Ours) return What::Unknown;
  return what;
}

bool FilePlace::JournalLeftHot() const {
  const QString target = Target();
  // One the disk does not let be read may well be.
  if (JournalBegun(target + QStringLiteral("-journal")) == std::optional(false)) return false;
  SqlConnection file;
  return !file.ConnectToRead(target) || !file.HeldForWriting();
}

void FilePlace::RemoveLeftLooks() const {
  const QFileInfo at(Target());
  QDir folder(at.absolutePath());
  const QStringList left = folder.entryList({at.fileName() + QLatin1String(kLookSuffix) + QLatin1Char('*')},
                                            QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
  for (const QString& name : left) QDir(folder.filePath(name)).removeRecursively();
}

QString FilePlace::MoveAside(What what, std::optional<Id> expected) const {
  // A link that leads to no file goes itself; anything else is where the path leads.
  const QString from = what == What::Link ? mPath : Target();
  const QString base = from + QLatin1String(AsideSuffix(what));
  // What SQLite keeps beside a file goes with it: at the path it would be taken for the
  // file made there.
  const bool withCompanions = what != What::Folder && what != What::Link;
  for (int n = 1; n < 1000; ++n) {
    // What was examined, and nothing that came since.
    if (expected && IdNow() != expected) return {};
    const QString aside = n == 1 ? base : base + QLatin1Char('-') + QString::number(n);
    if (HasCompanion(aside)) continue;
    // Each companion gets its new name first, as a second link, so that at every moment
    // the file is beside its companions under one of its names: a cut between two
    // renames never parts them.
    std::vector<const char*> linked, unlinkable;
    bool taken = false;
    if (withCompanions)
      for (const char* companion : kCompanions) {
        const QString beside = from + QLatin1String(companion);
        if (!QFileInfo(beside).isFile()) continue;
        if (!gNoReplaceRefused &&
            ::link(Native(beside).constData(), Native(aside + QLatin1String(companion)).constData()) == 0) {
          linked.push_back(companion);
        } else if (!gNoReplaceRefused && errno == EEXIST) {
          taken = true;
          break;
        } else {
          unlinkable.push_back(companion);
        }
      }
    auto unlinkNew = [&] {
      for (const char* companion : linked) ::unlink(Native(aside + QLatin1String(companion)).constData());
    };
    if (taken) {
      unlinkNew();
      continue;
    }
    if (!linked.empty()) SyncFolderOf(from);
    if (MoveWithoutReplacing(from, aside, what == What::Folder)) {
      for (const char* companion : linked) ::unlink(Native(from + QLatin1String(companion)).constData());
      // Where links cannot be made, each moves after the file, as close as it can.
      for (const char* companion : unlinkable)
        MoveWithoutReplacing(from + QLatin1String(companion), aside + QLatin1String(companion), false);
      SyncFolderOf(from);
      return aside;
    }
    const int error = errno;
    unlinkNew();
    if (error != EEXIST) return {};
  }
  return {};
}

QString FilePlace::BuildAt(const QString& dest, const std::function<bool(SqlConnection&)>& fill) const {
  const QString folder = FolderOf(dest);
  if (!QFileInfo(folder).isDir()) {
    if (!QDir().mkpath(folder)) return {};
    SyncFolderOf(folder);
  }
  // Beside whatever is there already: a file of that name that is not this one's making
  // is never removed.
  const QString first = dest + QStringLiteral("-new");
  QString made = first;
  for (int n = 2; QFileInfo::exists(made) || HasCompanion(made); ++n) {
    if (n > 1000) return {};
    made = first + QLatin1Char('-') + QString::number(n);
  }
  bool ok;
  {
    SqlConnection file;
    ok = file.CreateFile(made) && fill(file);
  }
  if (!ok) {
    RemoveWithJournal(made);
    return {};
  }
  return made;
}

FilePlace::Made FilePlace::MoveInAt(const QString& built, const QString& dest, bool keepOnFailure) const {
  if (!MoveCompanionsAside(dest) || !MoveWithoutReplacing(built, dest, false)) {
    const bool taken = errno == EEXIST;
    if (!keepOnFailure) RemoveWithJournal(built);
    return taken ? Made::Taken : Made::Failed;
  }
  return SyncFolderOf(dest) ? Made::Made : Made::MadeNotSynced;
}

QString FilePlace::Build(const std::function<bool(SqlConnection&)>& fill) const { return BuildAt(Target(), fill); }

bool FilePlace::MoveStrayCompanions() const { return MoveCompanionsAside(Target()); }

FilePlace::Made FilePlace::MoveIn(const QString& built) const { return MoveInAt(built, Target(), true); }

FilePlace::Made FilePlace::MakeFrom(SqlConnection& everything) const {
  const QString built = Build([&everything](SqlConnection& file) { return everything.CopyTo(file); });
  if (built.isEmpty()) return Made::Failed;
  return MoveInAt(built, Target(), false);
}

FilePlace::Made FilePlace::Replace(What what, std::optional<Id> expected, SqlConnection& everything,
                                   std::optional<TimePoint> deadline, QString& aside) const {
  aside.clear();
  // A link that leads to no file is replaced itself, never what it leads to.
  const QString dest = what == What::Link ? mPath : Target();
  const QString built = BuildAt(dest, [&](SqlConnection& file) { return everything.CopyTo(file, deadline); });
  if (built.isEmpty()) return Made::Failed;
  aside = MoveAside(what, expected);
  if (aside.isEmpty()) {
    // Gone or replaced meanwhile: whatever is there now is looked at first.
    RemoveWithJournal(built);
    return Made::Taken;
  }
  return MoveInAt(built, dest, false);
}

namespace {
// Every file Build may have left for dest ("-new", "-new-<n>"), the newest first.
QStringList BuiltFor(const QString& dest) {
  const QFileInfo at(dest);
  const QRegularExpression built(QLatin1Char('^') + QRegularExpression::escape(at.fileName()) +
                                 QStringLiteral("-new(-\\d+)?$"));
  QStringList paths;
  const QStringList names =
      QDir(at.absolutePath())
          .entryList({at.fileName() + QStringLiteral("-new*")}, QDir::Files | QDir::Hidden, QDir::Time);
  for (const QString& name : names)
    if (built.match(name).hasMatch()) paths << at.absolutePath() + QLatin1Char('/') + name;
  return paths;
}
}  // namespace

QString FilePlace::WholeBuilt(const QString& dest) const {
  for (const QString& built : BuiltFor(dest)) {
    // A journal beside it: its making never ended.
    if (HasCompanion(built)) continue;
    SqlConnection file;
    if (file.ConnectToRead(built) && ExamineWithin(file) == What::Ours) return built;
  }
  return {};
}

bool FilePlace::TakeBuilt() const {
  QString aside;
  const What at = Examine();
  return at == What::Missing && TakeBuilt(at, IdNow(), aside);
}

bool FilePlace::TakeBuilt(What at, std::optional<Id> examined, QString& aside) const {
  aside.clear();
  // A sound file of the program's has outlived whatever was built beside it; what cannot
  // be told now is left as it is.
  if (at == What::Ours || at == What::Unknown) return false;
  // A link that leads to no file is replaced itself, as Replace does.
  const QString dest = at == What::Link ? mPath : Target();
  const QString built = WholeBuilt(dest);
  if (built.isEmpty()) return false;
  if (at != What::Missing) {
    aside = MoveAside(at, examined);
    if (aside.isEmpty()) return false;
  }
  // Kept where it is when the move cannot be made: it may be the only whole copy.
  if (!MoveCompanionsAside(dest) || !MoveWithoutReplacing(built, dest, false)) return false;
  SyncFolderOf(dest);
  return true;
}

void FilePlace::RemoveBuilt() const {
  for (const QString& dest : {Target(), mPath}) {
    for (const QString& built : BuiltFor(dest)) RemoveWithJournal(built);
    // A build's journal whose file never reached the disk (the folder's entries written
    // out of order) belongs to nothing.
    const QFileInfo at(dest);
    const QRegularExpression left(QLatin1Char('^') + QRegularExpression::escape(at.fileName()) +
                                  QStringLiteral("-new(-\\d+)?(-journal|-wal|-shm)$"));
    const QDir folder(at.absolutePath());
    for (const QString& name : folder.entryList({at.fileName() + QStringLiteral("-new*")}, QDir::Files | QDir::Hidden))
      if (left.match(name).hasMatch()) QFile::remove(folder.filePath(name));
    // The room a run kept for its end, left by a kill: this run keeps its own.
    FileReserve::RemoveLeft(dest);
  }
}

namespace {
// What the disk that holds path has left for this user; none when it cannot be told.
struct Room {
  qint64 bytes = 0;
  bool noFileMore = false;  // no entry left for a new file
};
std::optional<Room> RoomOn(const QString& path) {
  struct statvfs fs {};
  if (::statvfs(Native(FolderOf(path)).constData(), &fs) != 0) return std::nullopt;
  // The blocks kept for the administrator are the administrator's to use.
  const bool admin = ::geteuid() == 0;
  return Room{qint64(admin ? fs.f_bfree : fs.f_bavail) * qint64(fs.f_frsize),
              fs.f_files > 0 && (admin ? fs.f_ffree : fs.f_favail) == 0};
}
}  // namespace

bool FilePlace::NoRoomFor(const QString& path) {
  const std::optional<Room> room = RoomOn(path);
  return room && (room->bytes == 0 || room->noFileMore);
}

std::optional<qint64> FilePlace::RoomFor(const QString& path) {
  const std::optional<Room> room = RoomOn(path);
  if (!room) return std::nullopt;
  return room->noFileMore ? 0 : room->bytes;
}

bool FilePlace::SyncFolderOf(const QString& path) {
  const QString folder = FolderOf(path);
  const int fd = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool synced = ::fsync(fd) == 0;
  ::close(fd);
  if (synced) {
    std::lock_guard lock(gObserverMutex);
    if (gAfterFolderSync) synced = gAfterFolderSync(QFileInfo(folder).absoluteFilePath());
  }
  return synced;
}

void FilePlace::SetNoReplaceRefusedForTesting(bool refused) { gNoReplaceRefused = refused; }

void FilePlace::SetAfterFolderSyncForTesting(std::function<bool(const QString& folder)> observer) {
  std::lock_guard lock(gObserverMutex);
  gAfterFolderSync = std::move(observer);
}
