#include "storage/SqlDatabase.h"

#include <QColor>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>
#include <sqlite3.h>

#include <cstring>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>

namespace {
std::mutex gAfterCommitMutex;
std::function<void()> gAfterCommit;
const char* const kClosedText = "the file was closed while the statement was held";
const char* const kUnreadablePageText = "a page of the file could not be read";

// The program's layer over SQLite's own file system: everything goes straight through
// but a read the disk failed. SQLite's unix layer gives EIO (ENXIO, ERANGE) as
// SQLITE_IOERR_CORRUPTFS, which SQLite then reports as a damaged file; here it stays the
// disk's failure, so that nothing read through this layer (SQLite's pages, and the
// journal the program judges itself) is taken for damage on the word of a disk that
// failed a read. A disk that fails now and then gives the page on a second try: a read
// counts as failed only after a few.
namespace disk {
const char* const kRecoveryLayer = "decklane-recovery";
sqlite3_vfs gLayer;
sqlite3_vfs* gUnder = nullptr;

struct File {
  sqlite3_file base;
  sqlite3_file* under;
};
sqlite3_file* Under(sqlite3_file* f) { return reinterpret_cast<File*>(f)->under; }

int Close(sqlite3_file* f) {
  sqlite3_file* under = Under(f);
  const int rc = under->pMethods ? under->pMethods->xClose(under) : SQLITE_OK;
  f->pMethods = nullptr;
  return rc;
}
constexpr int kReadTries = 4;
int Read(sqlite3_file* f, void* b, int n, sqlite3_int64 at) {
  int rc = SQLITE_OK;
  for (int tries = 1;; ++tries) {
    rc = Under(f)->pMethods->xRead(Under(f), b, n, at);
    if ((rc != SQLITE_IOERR_CORRUPTFS && rc != SQLITE_IOERR_READ) || tries == kReadTries) break;
    // A moment for a disk that is recovering from an error of its own.
    std::this_thread::sleep_for(std::chrono::milliseconds(tries));
  }
  return rc == SQLITE_IOERR_CORRUPTFS ? SQLITE_IOERR_READ : rc;
}
int Write(sqlite3_file* f, const void* b, int n, sqlite3_int64 at) {
  return Under(f)->pMethods->xWrite(Under(f), b, n, at);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Under(f)->pMethods->xTruncate(Under(f), size); }
int Sync(sqlite3_file* f, int flags) { return Under(f)->pMethods->xSync(Under(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Under(f)->pMethods->xFileSize(Under(f), size); }
int Lock(sqlite3_file* f, int level) { return Under(f)->pMethods->xLock(Under(f), level); }
int Unlock(sqlite3_file* f, int level) { return Under(f)->pMethods->xUnlock(Under(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Under(f)->pMethods->xCheckReservedLock(Under(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Under(f)->pMethods->xFileControl(Under(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Under(f)->pMethods->xSectorSize(Under(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Under(f)->pMethods->xDeviceCharacteristics(Under(f)); }
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** p) {
  return Under(f)->pMethods->xShmMap(Under(f), page, size, extend, p);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Under(f)->pMethods->xShmLock(Under(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Under(f)->pMethods->xShmBarrier(Under(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Under(f)->pMethods->xShmUnmap(Under(f), deleteFlag); }

// Without the memory-mapped reads (xFetch): every page SQLite reads comes through Read
// above.
const sqlite3_io_methods kMethods = {2,           Close,      Read,         Write,     Truncate,
                                     Sync,        FileSize,   Lock,         Unlock,    CheckReservedLock,
                                     FileControl, SectorSize, DeviceCharacteristics, ShmMap, ShmLock,
                                     ShmBarrier,  ShmUnmap};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  auto* file = reinterpret_cast<File*>(f);
  file->under = reinterpret_cast<sqlite3_file*>(file + 1);
  f->pMethods = nullptr;
  const int rc = gUnder->xOpen(gUnder, name, file->under, flags, outFlags);
  if (file->under->pMethods) f->pMethods = &kMethods;
  return rc;
}

// The recovery's reads of a damaged file: a schema format the library refuses the whole
// file for is read as the one the program writes, so that a wrong header byte alone
// costs no rows. The connection only reads; the file keeps its bytes.
sqlite3_vfs gRecovery;
constexpr sqlite3_int64 kSchemaFormatAt = 44;
constexpr unsigned char kSchemaFormatWritten = 4;

int ReadToRecover(sqlite3_file* f, void* b, int n, sqlite3_int64 at) {
  const int rc = Read(f, b, n, at);
  // SQLite reads the header whole, from the file's start.
  if (rc != SQLITE_OK || at > kSchemaFormatAt || at + n < kSchemaFormatAt + 4) return rc;
  auto* field = static_cast<unsigned char*>(b) + (kSchemaFormatAt - at);
  // The library looks at the field's low byte alone.
  if (field[3] > kSchemaFormatWritten) {
    field[0] = field[1] = field[2] = 0;
    field[3] = kSchemaFormatWritten;
  }
  return rc;
}

sqlite3_io_methods MethodsToRecover() {
  sqlite3_io_methods methods = kMethods;
  methods.xRead = ReadToRecover;
  return methods;
}
const sqlite3_io_methods kRecoveryMethods = MethodsToRecover();

int OpenToRecover(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  const int rc = Open(vfs, name, f, flags, outFlags);
  if (f->pMethods && (flags & SQLITE_OPEN_MAIN_DB)) f->pMethods = &kRecoveryMethods;
  return rc;
}

void Install() {
  gUnder = sqlite3_vfs_find(nullptr);
  if (!gUnder) return;
  gLayer = *gUnder;
  gLayer.zName = "decklane-disk";
  gLayer.pNext = nullptr;
  gLayer.pAppData = nullptr;
  gLayer.szOsFile = static_cast<int>(sizeof(File)) + gUnder->szOsFile;
  gLayer.xOpen = Open;
  sqlite3_vfs_register(&gLayer, 1);
  gRecovery = gLayer;
  gRecovery.zName = kRecoveryLayer;
  gRecovery.xOpen = OpenToRecover;
  sqlite3_vfs_register(&gRecovery, 0);
}
}  // namespace disk
}  // namespace

DiskFile::DiskFile(const QString& path) : mPath(QFile::encodeName(path)) {
  // The default, as every connection's: the program's layer.
  SqlConnection::UseDiskLayer();
  sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
  if (!vfs) return;
  // Opened as a database file, so that SQLite's layer keeps its descriptor open while a
  // connection of this process holds a lock on the file: the system drops every lock of a
  // process on a file when any descriptor of it closes. It never takes a lock itself.
  mFile.reset(static_cast<char*>(::operator new(size_t(vfs->szOsFile))));
  auto* file = reinterpret_cast<sqlite3_file*>(mFile.get());
  std::memset(file, 0, size_t(vfs->szOsFile));
  int out = 0;
  mOpenError = vfs->xOpen(vfs, mPath.constData(), file, SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_DB, &out);
  if (mOpenError != SQLITE_OK) {
    if (file->pMethods) file->pMethods->xClose(file);
    mFile.reset();
  }
}

DiskFile::~DiskFile() {
  if (!mFile) return;
  auto* file = reinterpret_cast<sqlite3_file*>(mFile.get());
  if (file->pMethods) file->pMethods->xClose(file);
}

void DiskFile::Deleter::operator()(char* p) const { ::operator delete(p); }

int DiskFile::Read(qint64 at, char* into, int bytes) const {
  if (!mFile) return mOpenError;
  auto* file = reinterpret_cast<sqlite3_file*>(mFile.get());
  return file->pMethods->xRead(file, into, bytes, at);
}

std::optional<qint64> DiskFile::Size() const {
  if (!mFile) return std::nullopt;
  auto* file = reinterpret_cast<sqlite3_file*>(mFile.get());
  sqlite3_int64 size = 0;
  if (file->pMethods->xFileSize(file, &size) != SQLITE_OK) return std::nullopt;
  return size;
}

void SqlConnection::UseDiskLayer() {
  static std::once_flag once;
  std::call_once(once, disk::Install);
}

SqlConnection::Failure SqlConnection::FailureOf(int code, const QString& message) {
  switch (code & 0xFF) {
    case SQLITE_OK: return Failure::None;
    case SQLITE_IOERR: return Failure::Disk;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Failure::Lock;
    case SQLITE_FULL: return Failure::NoRoom;
    case SQLITE_CORRUPT: return Failure::Damaged;
    case SQLITE_NOTADB: return Failure::NotADatabase;
    case SQLITE_ERROR:
      // A header whose schema format the library cannot read: bytes the program never
      // writes so.
      if (message.contains(QLatin1String("unsupported file format"))) return Failure::Damaged;
      return Failure::Statement;
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
    case SQLITE_RANGE:
    case SQLITE_TOOBIG:
    case SQLITE_MISUSE:
    case SQLITE_FORMAT: return Failure::Statement;
    default: return Failure::CannotWrite;
  }
}

SqlStatement::SqlStatement(SqlConnection* owner, sqlite3_stmt* stmt, bool reusable)
    : mOwner(owner), mNext(owner->mHandedOut), mStmt(stmt), mReusable(reusable) {
  if (mNext) mNext->mPrev = this;
  owner->mHandedOut = this;
}

SqlStatement::SqlStatement(SqlStatement&& other) noexcept { TakeOver(other); }

SqlStatement& SqlStatement::operator=(SqlStatement&& other) noexcept {
  if (this != &other) {
    Release();
    TakeOver(other);
  }
  return *this;
}

SqlStatement::~SqlStatement() { Release(); }

void SqlStatement::TakeOver(SqlStatement& other) {
  mOwner = other.mOwner;
  mPrev = other.mPrev;
  mNext = other.mNext;
  mStmt = other.mStmt;
  mReusable = other.mReusable;
  if (mOwner) {
    (mPrev ? mPrev->mNext : mOwner->mHandedOut) = this;
    if (mNext) mNext->mPrev = this;
  }
  other.mOwner = nullptr;
  other.mPrev = other.mNext = nullptr;
  other.mStmt = nullptr;
}

void SqlStatement::Release() {
  if (!mOwner) return;
  (mPrev ? mPrev->mNext : mOwner->mHandedOut) = mNext;
  if (mNext) mNext->mPrev = mPrev;
  // Already finalised when the connection closed.
  if (mStmt) mOwner->Recycle(mStmt, mReusable);
  mOwner = nullptr;
  mPrev = mNext = nullptr;
  mStmt = nullptr;
}

SqlStatement& SqlStatement::BindText(int index, const QString& text) {
  if (!mStmt) return *this;
  const QByteArray utf8 = text.toUtf8();
  const int rc = sqlite3_bind_text(mStmt, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
  if (rc != SQLITE_OK) mOwner->NoteError(rc);
  return *this;
}

SqlStatement& SqlStatement::BindInt(int index, qint64 value) {
  if (!mStmt) return *this;
  const int rc = sqlite3_bind_int64(mStmt, index, value);
  if (rc != SQLITE_OK) mOwner->NoteError(rc);
  return *this;
}

SqlStatement& SqlStatement::Bind(int index, const QVariant& value) {
  if (!mStmt) return *this;
  int rc = SQLITE_OK;
  if (!value.isValid() || value.isNull()) {
    rc = sqlite3_bind_null(mStmt, index);
  } else {
    switch (value.typeId()) {
      case QMetaType::Bool:
        rc = sqlite3_bind_int64(mStmt, index, value.toBool() ? 1 : 0);
        break;
      case QMetaType::Int:
      case QMetaType::UInt:
      case QMetaType::LongLong:
      case QMetaType::Short:
      case QMetaType::UShort:
      case QMetaType::Char:
      case QMetaType::SChar:
      case QMetaType::UChar:
      case QMetaType::Long:
        rc = sqlite3_bind_int64(mStmt, index, value.toLongLong());
        break;
      case QMetaType::ULongLong:
      case QMetaType::ULong:
        rc = sqlite3_bind_int64(mStmt, index, static_cast<qint64>(value.toULongLong()));
        break;
      case QMetaType::Double:
      case QMetaType::Float:
        rc = sqlite3_bind_double(mStmt, index, value.toDouble());
        break;
      case QMetaType::QColor:
        rc = sqlite3_bind_int64(mStmt, index, value.value<QColor>().rgb() & 0xFFFFFF);
        break;
      case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        rc = sqlite3_bind_blob(mStmt, index, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        break;
      }
      default:
        return BindText(index, value.toString());
    }
  }
  if (rc != SQLITE_OK) mOwner->NoteError(rc);
  return *this;
}

SqlStatement::Step SqlStatement::Next() {
  if (!mStmt) {
    // A failed Prepare kept its own error; a statement closed under its holder did not.
    if (mOwner) mOwner->NoteError(SQLITE_MISUSE, QString::fromLatin1(kClosedText));
    return Step::Error;
  }
  const int rc = sqlite3_step(mStmt);
  if (rc == SQLITE_ROW) return Step::Row;
  if (rc == SQLITE_DONE) return Step::Done;
  mOwner->NoteError(rc);
  return Step::Error;
}

bool SqlStatement::Run() {
  Step step;
  while ((step = Next()) == Step::Row) {
  }
  return step == Step::Done;
}

void SqlStatement::Reset() {
  if (!mStmt) return;
  sqlite3_reset(mStmt);
  sqlite3_clear_bindings(mStmt);
}

bool SqlStatement::IsNull(int column) const {
  return !mStmt || sqlite3_column_type(mStmt, column) == SQLITE_NULL;
}

QVariant SqlStatement::Value(int column) const {
  if (!mStmt) return {};
  switch (sqlite3_column_type(mStmt, column)) {
    case SQLITE_INTEGER: {
      const qint64 v = sqlite3_column_int64(mStmt, column);
      if (v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max())
        return QVariant(static_cast<int>(v));
      return QVariant(static_cast<qlonglong>(v));
    }
    case SQLITE_FLOAT:
      return QVariant(sqlite3_column_double(mStmt, column));
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(mStmt, column));
      return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(mStmt, column)));
    }
    case SQLITE_BLOB: {
      const auto* data = static_cast<const char*>(sqlite3_column_blob(mStmt, column));
      return QVariant(QByteArray(data, sqlite3_column_bytes(mStmt, column)));
    }
    default:
      return {};
  }
}

SqlConnection::~SqlConnection() {
  Close();
  // Statements still held now fail on their own, with nobody to tell.
  for (SqlStatement* s = mHandedOut; s;) {
    SqlStatement* next = s->mNext;
    s->mOwner = nullptr;
    s->mPrev = s->mNext = nullptr;
    s = next;
  }
}

bool SqlConnection::CreateFile(const QString& path) {
  Close();
  UseDiskLayer();
  // Never write into a file that is already there: creating means a new file.
  if (QFile::exists(path)) {
    NoteError(SQLITE_CANTOPEN, QStringLiteral("file exists"));
    return false;
  }
  const int rc = sqlite3_open_v2(path.toUtf8().constData(), &mDb,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    NoteError(rc, mDb ? QString::fromUtf8(sqlite3_errmsg(mDb)) : QString::fromUtf8(sqlite3_errstr(rc)));
    Close();
    return false;
  }
  UseFileSettings();
  return true;
}

bool SqlConnection::Connect(const QString& path) { return Open(path, SQLITE_OPEN_READWRITE, true); }

bool SqlConnection::ConnectToRead(const QString& path) {
  // Without the settings for writing: one of them reads the schema, and would wait for a
  // file another program holds.
  if (!Open(path, SQLITE_OPEN_READONLY, false)) return false;
  SetBusyTimeout(0);
  return true;
}

bool SqlConnection::ConnectToReadAsItIs(const QString& path, const QByteArray& uriParameters) {
  Close();
  UseDiskLayer();
  QByteArray uri = "file:" + QUrl::toPercentEncoding(path, "/") + "?immutable=1";
  if (!uriParameters.isEmpty()) uri += '&' + uriParameters;
  const int rc = sqlite3_open_v2(uri.constData(), &mDb, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
  if (rc != SQLITE_OK) {
    NoteError(rc, mDb ? QString::fromUtf8(sqlite3_errmsg(mDb)) : QString::fromUtf8(sqlite3_errstr(rc)));
    Close();
    return false;
  }
  // Nothing it reads needs a file of its own.
  sqlite3_exec(mDb, "PRAGMA temp_store = MEMORY", nullptr, nullptr, nullptr);
  return true;
}

bool SqlConnection::ConnectToRecover(const QString& path) {
  if (!Open(path, SQLITE_OPEN_READONLY, false, disk::kRecoveryLayer)) return false;
  SetBusyTimeout(0);
  return true;
}

bool SqlConnection::ConnectToExamine(const QString& path) {
  if (!Open(path, SQLITE_OPEN_READWRITE, false)) return false;
  SetBusyTimeout(0);
  return true;
}

bool SqlConnection::Open(const QString& path, int flags, bool forWriting, const char* layer) {
  Close();
  UseDiskLayer();
  const int rc = sqlite3_open_v2(path.toUtf8().constData(), &mDb, flags | SQLITE_OPEN_NOMUTEX, layer);
  if (rc != SQLITE_OK) {
    NoteError(rc, mDb ? QString::fromUtf8(sqlite3_errmsg(mDb)) : QString::fromUtf8(sqlite3_errstr(rc)));
    Close();
    return false;
  }
  if (forWriting) UseFileSettings();
  return true;
}

void SqlConnection::UseFileSettings() {
  SetBusyTimeout(kBusyTimeoutMs);
  // Nothing in this file is secret: a build that zeroes what a change replaces would write
  // every freed page again, a long game's copy many times over.
  sqlite3_exec(mDb, "PRAGMA secure_delete = OFF", nullptr, nullptr, nullptr);
  // A commit is the journal's removal, which only a sync of the folder makes outlive a
  // power cut: without it the last commit stays undoable until the next transaction, the
  // stop's for good. One sync more a transaction. The program never turns the file to WAL
  // (a network home folder cannot share one), so any release opens it as ever.
  sqlite3_exec(mDb, "PRAGMA synchronous = EXTRA", nullptr, nullptr, nullptr);
  // A transaction larger than the page cache would otherwise write changed pages into
  // the file before its journal holds page 1 (a row rewritten in place at its length
  // touches no other): the next start could not tell that journal from another's. The
  // cache grows instead, by what the transaction changes.
  sqlite3_exec(mDb, "PRAGMA cache_spill = OFF", nullptr, nullptr, nullptr);
}

void SqlConnection::SetAfterCommitForTesting(std::function<void()> observer) {
  std::lock_guard lock(gAfterCommitMutex);
  gAfterCommit = std::move(observer);
}

sqlite3_file* SqlConnection::MainFile() const {
  // Through SQLite's own descriptor: one of ours on the file, closed, would drop every lock
  // this process holds on it.
  sqlite3_file* file = nullptr;
  if (!mDb || sqlite3_file_control(mDb, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
      !file->pMethods)
    return nullptr;
  return file;
}

quint32 SqlConnection::ChangeCounter() const {
  sqlite3_file* file = MainFile();
  if (!file) return 0;
  unsigned char head[28] = {};
  if (file->pMethods->xRead(file, head, sizeof head, 0) != SQLITE_OK) return 0;
  if (head[18] != 2 || head[19] != 2)
    return (quint32(head[24]) << 24) | (quint32(head[25]) << 16) | (quint32(head[26]) << 8) | quint32(head[27]);
  // A file another program turned to WAL: there the header's counter stays as it was, and
  // every commit counts in the WAL index instead. A read opens this connection's WAL,
  // whose index is then mapped: its header's change count is at byte 8.
  if (sqlite3_exec(mDb, "PRAGMA schema_version", nullptr, nullptr, nullptr) != SQLITE_OK) return 0;
  volatile void* index = nullptr;
  if (file->pMethods->iVersion < 2 || file->pMethods->xShmMap(file, 0, 32768, 0, &index) != SQLITE_OK || !index)
    return 0;
  quint32 changes;
  std::memcpy(&changes, const_cast<const char*>(static_cast<volatile char*>(index)) + 8, sizeof changes);
  return changes;
}

QByteArray SqlConnection::Head(int bytes) const {
  sqlite3_file* file = MainFile();
  if (!file) return {};
  QByteArray head(bytes, '\0');
  // A file shorter than asked gives what it has, the rest zero.
  const int rc = file->pMethods->xRead(file, head.data(), bytes, 0);
  return rc == SQLITE_OK || rc == SQLITE_IOERR_SHORT_READ ? head : QByteArray();
}

bool SqlConnection::HeldForWriting() const {
  sqlite3_file* file = MainFile();
  if (!file) return true;
  int held = 1;
  return file->pMethods->xCheckReservedLock(file, &held) != SQLITE_OK || held != 0;
}

bool SqlConnection::IsReadOnly() const { return mDb && sqlite3_db_readonly(mDb, "main") == 1; }

namespace {

// Ends what a connection runs at a deadline, from a thread of its own: SQLite's check of
// a file calls no progress handler while it walks the pages, but it does stop when
// interrupted.
class Interrupter {
 public:
  Interrupter(sqlite3* db, std::optional<SqlConnection::TimePoint> deadline) {
    if (!deadline) return;
    mThread = std::thread([this, db, at = *deadline] {
      std::unique_lock lock(mMutex);
      if (!mDone.wait_until(lock, at, [this] { return mFinished; })) {
        mInterrupted = true;
        sqlite3_interrupt(db);
      }
    });
  }
  ~Interrupter() {
    {
      std::lock_guard lock(mMutex);
      mFinished = true;
    }
    mDone.notify_all();
    if (mThread.joinable()) mThread.join();
  }
  bool Interrupted() {
    std::lock_guard lock(mMutex);
    return mInterrupted;
  }

 private:
  std::mutex mMutex;
  std::condition_variable mDone;
  bool mFinished = false;
  bool mInterrupted = false;
  std::thread mThread;
};

// A row of the check that says a page could not be read, not that its bytes are wrong:
// SQLite names the error it met, or only that it could not get the page.
bool SaysUnreadable(const QString& row) {
  static const QRegularExpression code(QStringLiteral("error code=(\\d+)"));
  if (const QRegularExpressionMatch m = code.match(row); m.hasMatch()) {
    const int primary = m.captured(1).toInt() & 0xFF;
    return primary != SQLITE_CORRUPT && primary != SQLITE_NOTADB;
  }
  return row.contains(QLatin1String("failed to get page"), Qt::CaseInsensitive) ||
         row.contains(QLatin1String("failed to read ptrmap"), Qt::CaseInsensitive);
}

}  // namespace

void SqlConnection::ForgetCachedPages() {
  if (mDb && !mIsCopy) sqlite3_db_release_memory(mDb);
}

SqlConnection::Soundness SqlConnection::CheckOnce(QStringList& said) {
  // What the connection keeps of the file would be checked instead of the disk.
  ForgetCachedPages();
  ClearError();
  SqlStatement check = Prepare("PRAGMA quick_check");
  while (check.Next() == SqlStatement::Step::Row) said << check.Value(0).toString();
  check = {};
  // What the rows say first: a page the disk could not give makes the check end in an
  // error of its own.
  if (std::any_of(said.begin(), said.end(), SaysUnreadable)) {
    ClearError();
    NoteError(SQLITE_IOERR_READ, QString::fromLatin1(kUnreadablePageText));
    return Soundness::CannotTell;
  }
  if (HasError()) {
    said << QStringLiteral("error %1").arg(mErrorCode & 0xFF);
    const Failure failure = Failed();
    return failure == Failure::Damaged || failure == Failure::NotADatabase ? Soundness::Damaged : Soundness::CannotTell;
  }
  if (said == QStringList{QStringLiteral("ok")}) return Soundness::Sound;
  if (said.isEmpty()) {
    NoteError(SQLITE_IOERR_READ, QString::fromLatin1(kUnreadablePageText));
    return Soundness::CannotTell;
  }
  return Soundness::Damaged;
}

SqlConnection::Soundness SqlConnection::Check(std::optional<TimePoint> deadline) {
  if (!mDb || (deadline && std::chrono::steady_clock::now() >= *deadline)) return Soundness::CannotTell;
  Interrupter interrupter(mDb, deadline);
  QStringList first;
  const Soundness once = CheckOnce(first);
  if (interrupter.Interrupted()) return Soundness::CannotTell;
  if (once != Soundness::Damaged) return once;
  // A disk that fails now and then can make a sound page read wrong once: damage is what
  // a second read finds again.
  QStringList second;
  const Soundness twice = CheckOnce(second);
  if (interrupter.Interrupted()) return Soundness::CannotTell;
  return twice == Soundness::Damaged && second == first ? Soundness::Damaged : Soundness::CannotTell;
}

bool SqlConnection::CopyTo(SqlConnection& target, std::optional<TimePoint> deadline) {
  if (!mDb || !target.mDb) return false;
  sqlite3_backup* backup = sqlite3_backup_init(target.mDb, "main", mDb, "main");
  if (!backup) {
    target.NoteError(sqlite3_errcode(target.mDb));
    return false;
  }
  // Finishing does not keep a lock the copy ran into: the step says whether it is whole.
  // With a deadline it goes a few pages at a time, so that it can stop unfinished.
  int step;
  do step = sqlite3_backup_step(backup, deadline ? 256 : -1);
  while (step == SQLITE_OK && (!deadline || std::chrono::steady_clock::now() < *deadline));
  const bool whole = step == SQLITE_DONE;
  const int rc = sqlite3_backup_finish(backup);
  if (rc != SQLITE_OK) target.NoteError(rc);
  return whole && rc == SQLITE_OK;
}

bool SqlConnection::OpenCopyOf(SqlConnection& source) {
  Close();
  if (!source.mDb) return false;
  if (sqlite3_open_v2(":memory:", &mDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK ||
      !source.CopyTo(*this)) {
    Close();
    return false;
  }
  mIsCopy = true;
  return true;
}

void SqlConnection::Close() {
  if (!mDb) return;
  // A statement still held would keep the file open, and a read part-way its lock.
  FinaliseHandedOut();
  for (const auto& [sql, stmt] : mKept) sqlite3_finalize(stmt);
  mKept.clear();
  sqlite3_close_v2(mDb);
  mDb = nullptr;
  mIsCopy = false;
}

SqlStatement SqlConnection::Prepare(const char* sql) {
  if (!mDb) {
    NoteError(SQLITE_MISUSE, QStringLiteral("the preferences file is not open"));
    return {};
  }
  if (auto it = mKept.find(std::string_view(sql)); it != mKept.end()) {
    sqlite3_stmt* stmt = it->second;
    mKept.erase(it);
    return SqlStatement(this, stmt, true);
  }
  sqlite3_stmt* stmt = nullptr;
  const char* tail = nullptr;
  const int rc = sqlite3_prepare_v2(mDb, sql, -1, &stmt, &tail);
  if (rc != SQLITE_OK) {
    NoteError(rc);
    if (stmt) sqlite3_finalize(stmt);
    return {};
  }
  // Only a text that is one statement is found again by the same text.
  const bool whole = stmt && tail && *tail == '\0' && std::string_view(sqlite3_sql(stmt)) == sql;
  return SqlStatement(this, stmt, whole);
}

void SqlConnection::FinaliseHandedOut() {
  for (SqlStatement* s = mHandedOut; s; s = s->mNext) {
    if (s->mStmt) sqlite3_finalize(s->mStmt);
    s->mStmt = nullptr;
  }
}

void SqlConnection::Recycle(sqlite3_stmt* stmt, bool reusable) {
  // Only statements of the open connection come back: Close finalised the others.
  if (reusable && mKept.size() < kMaxKeptStatements) {
    // Reset at once: a statement left part-way would keep its read lock on the file.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (mKept.try_emplace(std::string_view(sqlite3_sql(stmt)), stmt).second) return;
  }
  sqlite3_finalize(stmt);
}

bool SqlConnection::RunStatement(const char* sql) {
  SqlStatement s = Prepare(sql);
  return s.IsValid() && s.Run();
}

bool SqlConnection::Execute(const char* sql) {
  if (!mDb) {
    NoteError(SQLITE_MISUSE, QStringLiteral("the preferences file is not open"));
    return false;
  }
  const int rc = sqlite3_exec(mDb, sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    NoteError(rc);
    return false;
  }
  return true;
}

bool SqlConnection::Begin() {
  return RunStatement("BEGIN IMMEDIATE");
}

bool SqlConnection::BeginExclusive() { return RunStatement("BEGIN EXCLUSIVE"); }

bool SqlConnection::Commit() {
  if (!InTransaction()) return true;
  if (RunStatement("COMMIT")) {
    std::function<void()> observer;
    {
      std::lock_guard lock(gAfterCommitMutex);
      observer = gAfterCommit;
    }
    if (observer) observer();
    return true;
  }
  Rollback();
  return false;
}

void SqlConnection::Rollback() {
  if (mDb && InTransaction()) sqlite3_exec(mDb, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool SqlConnection::Savepoint() { return RunStatement("SAVEPOINT change"); }

void SqlConnection::RollbackToSavepoint() {
  if (mDb && InTransaction()) sqlite3_exec(mDb, "ROLLBACK TO change", nullptr, nullptr, nullptr);
}

bool SqlConnection::ReleaseSavepoint() { return RunStatement("RELEASE change"); }

int SqlConnection::ChangedRows() const { return mDb ? sqlite3_changes(mDb) : 0; }

bool SqlConnection::InTransaction() const { return mDb && sqlite3_get_autocommit(mDb) == 0; }

void SqlConnection::SetBusyTimeout(int ms) {
  mBusyTimeoutMs = ms;
  if (mDb) sqlite3_busy_handler(mDb, ms > 0 ? &SqlConnection::WaitWhileBusy : nullptr, this);
}

// A lock another program lets go of at once is caught within a millisecond or two; one it
// keeps (a reader left open, a backup) is asked for ever more rarely, up to every 50 ms,
// so that waiting for it costs a few wake-ups, not hundreds.
int SqlConnection::WaitWhileBusy(void* connection, int tries) {
  auto* self = static_cast<SqlConnection*>(connection);
  const auto now = std::chrono::steady_clock::now();
  if (tries == 0) self->mBusySince = now;
  const auto timeout = std::chrono::milliseconds(self->mBusyTimeoutMs);
  const auto waited = now - self->mBusySince;
  if (waited >= timeout) return 0;
  const auto step = std::chrono::milliseconds(tries < 3 ? 1 : std::min(50, 2 << std::min(tries - 3, 5)));
  std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(step, timeout - waited));
  return 1;
}

void SqlConnection::ClearError() {
  mErrorCode = 0;
  mErrorMessage.clear();
}

SqlConnection::Blocker SqlConnection::BlockedBy() const {
  switch (Failed()) {
    case Failure::None:
    case Failure::Statement: return Blocker::None;
    case Failure::Lock: return Blocker::OtherProgram;
    case Failure::NoRoom: return Blocker::DiskFull;
    case Failure::Disk: return Blocker::IoError;
    // Read-only, no journal, a file replaced by something else: the file may take the
    // same change later.
    case Failure::CannotWrite:
    case Failure::Damaged:
    case Failure::NotADatabase: break;
  }
  return Blocker::CannotWrite;
}

qint64 SqlConnection::PagesWritten() const {
  if (!mDb) return 0;
  int current = 0, highest = 0;
  sqlite3_db_status(mDb, SQLITE_DBSTATUS_CACHE_WRITE, &current, &highest, 0);
  return current;
}

void SqlConnection::NoteError(int code) {
  NoteError(code, mDb ? QString::fromUtf8(sqlite3_errmsg(mDb)) : QString::fromUtf8(sqlite3_errstr(code)));
}

void SqlConnection::NoteError(int code, const QString& message) {
  if (mErrorCode != 0 || code == 0) return;
  mErrorCode = code;
  mErrorMessage = message;
}

bool RunChange(SqlConnection& db, const std::function<void(SqlConnection&)>& change, bool keepTheRest) {
  if (!db.Begin()) return false;
  change(db);
  if (db.HasError() && (!keepTheRest || db.BlockedBy() != SqlConnection::Blocker::None)) {
    db.Rollback();
    return false;
  }
  return db.Commit() && !db.HasError();
}

bool RunChangeWithin(SqlConnection& db, const std::function<void(SqlConnection&)>& change, bool keepTheRest) {
  if (!db.Savepoint()) return false;
  change(db);
  if (db.HasError() && (!keepTheRest || db.BlockedBy() != SqlConnection::Blocker::None)) {
    db.RollbackToSavepoint();
    db.ReleaseSavepoint();
    return false;
  }
  db.ReleaseSavepoint();
  return !db.HasError();
}
