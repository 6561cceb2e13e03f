#include "storage/FilePlace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <mutex>

#include "storage/SqlDatabase.h"

namespace {

std::mutex gObserverMutex;
std::function<bool(const QString&)> gAfterFolderSync;

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

void RemoveWithJournal(const QString& path) {
  QFile::remove(path + QStringLiteral("-journal"));
  QFile::remove(path);
}

// Moves from to to only where nothing is at to; errno EEXIST when something is.
bool MoveWithoutReplacing(const QString& from, const QString& to, bool folder) {
  const QByteArray a = Native(from), b = Native(to);
  if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without it: a link is made only where nothing is; a folder cannot be
  // linked, and is moved where nothing was a moment before.
  if (!folder) {
    if (::link(a.constData(), b.constData()) != 0) return false;
    ::unlink(a.constData());
    return true;
  }
  struct stat st {};
  if (::lstat(b.constData(), &st) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::rename(a.constData(), b.constData()) == 0;
}

const char* AsideSuffix(FilePlace::What what) {
  switch (what) {
    case FilePlace::What::Empty: return ".empty";
    case FilePlace::What::NotADatabase: return ".not-a-database";
    case FilePlace::What::OtherDatabase: return ".other-database";
    case FilePlace::What::Folder: return ".folder";
    default: return ".other";
  }
}

}  // namespace

FilePlace::FilePlace(QString path, IsOurs isOurs) : mPath(std::move(path)), mIsOurs(std::move(isOurs)) {}

QString FilePlace::Target() const {
  QString path = mPath;
  // As the system follows them, to a limit that ends a loop of links.
  for (int hops = 0; hops < 40; ++hops) {
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink(Native(path).constData(), buffer, sizeof buffer - 1);
    if (n < 0) break;
    QString to = QFile::decodeName(QByteArray(buffer, static_cast<int>(n)));
    if (QDir::isRelativePath(to)) to = QFileInfo(path).absolutePath() + QLatin1Char('/') + to;
    path = QDir::cleanPath(to);
  }
  return path;
}

std::optional<FilePlace::Id> FilePlace::IdNow() const {
  struct stat st {};
  if (::stat(Native(mPath).constData(), &st) != 0) return std::nullopt;
  return Id{quint64(st.st_dev), quint64(st.st_ino)};
}

FilePlace::What FilePlace::ExamineWithin(SqlConnection& db) const {
  auto answer = [&db](What what) {
    db.ClearError();
    return what;
  };
  SqlStatement count = db.Prepare("SELECT COUNT(*) FROM sqlite_master");
  if (count.Next() != SqlStatement::Step::Row) {
    return answer((db.ErrorCode() & 0xFF) == SQLITE_NOTADB ? What::NotADatabase : What::Unknown);
  }
  const bool empty = count.Value(0).toLongLong() == 0;
  count = {};
  if (empty) return answer(What::Empty);
  const bool ours = mIsOurs(db);
  if (db.HasError()) return answer(What::Unknown);
  return answer(ours ? What::Ours : What::OtherDatabase);
}

FilePlace::What FilePlace::Examine() const {
  struct stat st {};
  if (::stat(Native(mPath).constData(), &st) != 0)
    return errno == ENOENT || errno == ENOTDIR ? What::Missing : What::Unknown;
  if (S_ISDIR(st.st_mode)) return What::Folder;
  if (!S_ISREG(st.st_mode)) return What::NotADatabase;
  if (st.st_size == 0) return What::Empty;
  SqlConnection file;
  if (!file.ConnectToRead(Target())) return What::Unknown;
  return ExamineWithin(file);
}

QString FilePlace::MoveAside(What what) const {
  const QString target = Target();
  const QString base = target + QLatin1String(AsideSuffix(what));
  for (int n = 1; n < 1000; ++n) {
    const QString aside = n == 1 ? base : base + QLatin1Char('-') + QString::number(n);
    if (MoveWithoutReplacing(target, aside, what == What::Folder)) {
      SyncFolderOf(target);
      return aside;
    }
    if (errno != EEXIST) return {};
  }
  return {};
}

FilePlace::Made FilePlace::MakeFrom(SqlConnection& everything) const {
  const QString target = Target();
  const QString folder = QFileInfo(target).absolutePath();
  if (!QFileInfo(folder).isDir()) {
    if (!QDir().mkpath(folder)) return Made::Failed;
    SyncFolderOf(folder);
  }
  const QString made = BuildPath();
  RemoveWithJournal(made);
  bool ok;
  {
    SqlConnection file;
    ok = file.CreateFile(made) && everything.CopyTo(file);
  }
  if (!ok) {
    RemoveWithJournal(made);
    return Made::Failed;
  }
  if (!MoveWithoutReplacing(made, target, false)) {
    const bool taken = errno == EEXIST;
    RemoveWithJournal(made);
    return taken ? Made::Taken : Made::Failed;
  }
  return SyncFolderOf(target) ? Made::Made : Made::MadeNotSynced;
}

bool FilePlace::TakeBuilt() const {
  const QString built = BuildPath();
  // A journal beside it: its making never ended.
  if (Examine() != What::Missing || !QFileInfo(built).isFile() || QFileInfo::exists(built + QStringLiteral("-journal")))
    return false;
  {
    SqlConnection file;
    if (!file.ConnectToRead(built) || !file.IsSound() || ExamineWithin(file) != What::Ours) return false;
  }
  if (!MoveWithoutReplacing(built, Target(), false)) return false;
  SyncFolderOf(Target());
  return true;
}

bool FilePlace::SyncFolderOf(const QString& path) {
  const QString folder = QFileInfo(path).absolutePath();
  const int fd = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool synced = ::fsync(fd) == 0;
  ::close(fd);
  if (synced) {
    std::lock_guard lock(gObserverMutex);
    if (gAfterFolderSync) synced = gAfterFolderSync(folder);
  }
  return synced;
}

void FilePlace::SetAfterFolderSyncForTesting(std::function<bool(const QString& folder)> observer) {
  std::lock_guard lock(gObserverMutex);
  gAfterFolderSync = std::move(observer);
}
