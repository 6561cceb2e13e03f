#include "storage/FilePlace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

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
// it reads it.
bool InWalMode(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = file.read(20);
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

FilePlace::What FilePlace::ExamineWithin(SqlConnection& db, std::optional<TimePoint> deadline) const {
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
  switch (db.Check(deadline)) {
    case SqlConnection::Soundness::Sound: return answer(What::Ours);
    case SqlConnection::Soundness::Damaged: return answer(What::Damaged);
    case SqlConnection::Soundness::CannotTell: break;
  }
  return answer(What::Unknown);
}

FilePlace::What FilePlace::Examine(std::optional<TimePoint> deadline) const {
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
  if (HasCompanion(target) || InWalMode(target)) {
    const What what = ExamineACopy(target, deadline);
    const QFileInfo journal(target + QStringLiteral("-journal"));
    if (what == What::Ours && journal.exists() && journal.size() > 0) {
      // The program's own journal left hot goes back into its file: only a connection
      // that may write can do that, and a file held meanwhile is not waited for.
      SqlConnection file;
      if (!file.ConnectToExamine(target) || file.Prepare("SELECT COUNT(*) FROM sqlite_master").Next() ==
                                                SqlStatement::Step::Error)
        return What::Unknown;
    }
    return what;
  }
  SqlConnection file;
  if (!file.ConnectToRead(target)) return What::Unknown;
  return ExamineWithin(file, deadline);
}

FilePlace::What FilePlace::ExamineACopy(const QString& target, std::optional<TimePoint> deadline) const {
  // The journal is rolled back, or the WAL read, into the copy alone.
  QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/decklane-look-XXXXXX"));
  if (!dir.isValid()) return What::Unknown;
  const QString copy = dir.filePath(QStringLiteral("examined"));
  if (!QFile::copy(target, copy)) return What::Unknown;
  for (const char* companion : {"-journal", "-wal"}) {
    const QString beside = target + QLatin1String(companion);
    if (QFileInfo::exists(beside) && !QFile::copy(beside, copy + QLatin1String(companion))) return What::Unknown;
  }
  SqlConnection file;
  if (!file.ConnectToExamine(copy)) return What::Unknown;
  return ExamineWithin(file, deadline);
}

QString FilePlace::MoveAside(What what, std::optional<Id> expected) const {
  // A link that leads to no file goes itself; anything else is where the path leads.
  const QString from = what == What::Link ? mPath : Target();
  const QString base = from + QLatin1String(AsideSuffix(what));
  for (int n = 1; n < 1000; ++n) {
    // What was examined, and nothing that came since.
    if (expected && IdNow() != expected) return {};
    const QString aside = n == 1 ? base : base + QLatin1Char('-') + QString::number(n);
    if (HasCompanion(aside)) continue;
    if (MoveWithoutReplacing(from, aside, what == What::Folder)) {
      // What SQLite keeps beside it goes with it: at the path it would be taken for the
      // file made there.
      if (what != What::Folder && what != What::Link)
        for (const char* companion : kCompanions)
          if (QFileInfo(from + QLatin1String(companion)).isFile())
            MoveWithoutReplacing(from + QLatin1String(companion), aside + QLatin1String(companion), false);
      SyncFolderOf(from);
      return aside;
    }
    if (errno != EEXIST) return {};
  }
  return {};
}

namespace {
// Moves what SQLite would take for the companions of a file made at dest aside first:
// they belong to something that is no longer there, and are kept, never removed.
bool MoveCompanionsAside(const QString& dest) {
  bool moved = false;
  for (const char* companion : kCompanions) {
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
  return !HasCompanion(dest);
}
}  // namespace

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

bool FilePlace::TakeBuilt() const {
  if (Examine() != What::Missing) return false;
  const QString target = Target();
  const QFileInfo at(target);
  // Every name Build may have used; the newest whole one is the last made.
  const QStringList names = QDir(at.absolutePath())
                                .entryList({at.fileName() + QStringLiteral("-new"), at.fileName() + QStringLiteral("-new-*")},
                                           QDir::Files | QDir::Hidden, QDir::Time);
  for (const QString& name : names) {
    const QString built = at.absolutePath() + QLatin1Char('/') + name;
    // A journal beside it: its making never ended.
    if (HasCompanion(built)) continue;
    {
      SqlConnection file;
      if (!file.ConnectToRead(built) || ExamineWithin(file) != What::Ours) continue;
    }
    // Kept where it is when the move cannot be made: it may be the only whole copy.
    if (!MoveCompanionsAside(target) || !MoveWithoutReplacing(built, target, false)) return false;
    SyncFolderOf(target);
    return true;
  }
  return false;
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
