#include "storage/FilePlace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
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

FilePlace::What FilePlace::ExamineWithin(SqlConnection& db) const {
  auto answer = [&db](What what) {
    db.ClearError();
    return what;
  };
  auto failed = [&db, &answer] {
    const int code = db.ErrorCode() & 0xFF;
    return answer(code == SQLITE_NOTADB ? What::NotADatabase : code == SQLITE_CORRUPT ? What::Damaged : What::Unknown);
  };
  SqlStatement count = db.Prepare("SELECT COUNT(*) FROM sqlite_master");
  if (count.Next() != SqlStatement::Step::Row) return failed();
  const bool empty = count.Value(0).toLongLong() == 0;
  count = {};
  if (empty) return answer(What::Empty);
  const bool ours = mIsOurs(db);
  if (db.HasError()) return failed();
  if (!ours) return answer(What::OtherDatabase);
  // SQLite's own check: a damaged page the program's writes never touch is found too.
  switch (db.Check()) {
    case SqlConnection::Soundness::Sound: return answer(What::Ours);
    case SqlConnection::Soundness::Damaged: return answer(What::Damaged);
    case SqlConnection::Soundness::CannotTell: break;
  }
  return answer(What::Unknown);
}

FilePlace::What FilePlace::Examine() const {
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
  SqlConnection file;
  // A journal left hot is rolled back by SQLite before the file can be read, which a
  // connection that only reads cannot do: it would never be told from a file held.
  const QFileInfo journal(target + QStringLiteral("-journal"));
  const bool hot = journal.exists() && journal.size() > 0;
  if (!(hot ? file.ConnectToExamine(target) : file.ConnectToRead(target))) return What::Unknown;
  return ExamineWithin(file);
}

QString FilePlace::MoveAside(What what, std::optional<Id> expected) const {
  // A link that leads to no file goes itself; anything else is where the path leads.
  const QString from = what == What::Link ? mPath : Target();
  const QString base = from + QLatin1String(AsideSuffix(what));
  for (int n = 1; n < 1000; ++n) {
    // What was examined, and nothing that came since.
    if (expected && IdNow() != expected) return {};
    const QString aside = n == 1 ? base : base + QLatin1Char('-') + QString::number(n);
    if (MoveWithoutReplacing(from, aside, what == What::Folder)) {
      // A journal left beside it goes with it: at the path it would be rolled back into
      // the file made there.
      const QString journal = from + QStringLiteral("-journal");
      if (what != What::Folder && what != What::Link && QFileInfo(journal).isFile())
        MoveWithoutReplacing(journal, aside + QStringLiteral("-journal"), false);
      SyncFolderOf(from);
      return aside;
    }
    if (errno != EEXIST) return {};
  }
  return {};
}

FilePlace::Made FilePlace::MakeFrom(SqlConnection& everything) const {
  const QString target = Target();
  const QString folder = FolderOf(target);
  if (!QFileInfo(folder).isDir()) {
    if (!QDir().mkpath(folder)) return Made::Failed;
    SyncFolderOf(folder);
  }
  // Beside whatever is there already: a file of that name that is not this one's making
  // is never removed.
  QString made = BuildPath();
  for (int n = 2; QFileInfo::exists(made) || QFileInfo::exists(made + QStringLiteral("-journal")); ++n) {
    if (n > 1000) return Made::Failed;
    made = BuildPath() + QLatin1Char('-') + QString::number(n);
  }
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
    if (!file.ConnectToRead(built) || ExamineWithin(file) != What::Ours) return false;
  }
  if (!MoveWithoutReplacing(built, Target(), false)) return false;
  SyncFolderOf(Target());
  return true;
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
