#pragma once
#include <QString>
#include <QtGlobal>
#include <chrono>
#include <functional>
#include <optional>

#include "storage/SqlDatabase.h"

// Which file is at the preferences path, and whether it is the program's: the one judge
// that the start, the writer and the close ask. A link at the path is followed as the
// system follows it, to a file or to where nothing is (the file is made there, its folder
// too). Whatever else is found (an empty file, bytes that are no database, another
// program's database, a damaged file, a folder, a link to anything but a file) is never
// written into: it is moved aside, with the journal, WAL and WAL index beside it, under a
// name beside it that says what it is. Only what is at the path is moved: a link that
// leads to no file goes itself, never what it leads to. The program's file never uses a
// WAL: a WAL or WAL index beside it is something else's, and is moved aside before any
// connection opens the file. A journal left hot beside it is the file's own only when it
// holds the file's first page as it was before the file's last commit (or changes nothing
// but leaves the file as it is): the program's own is rolled back into its file in place,
// as SQLite would. Another's is moved aside as it is, and another program's file keeps the
// journal of its own beside it. A file in WAL mode is judged on a copy made beside the path.
class FilePlace {
 public:
  // Whether a connected database holds the program's tables.
  using IsOurs = std::function<bool(SqlConnection&)>;
  enum class What {
    Missing,        // nothing at the path
    Ours,           // a database with the program's tables
    Empty,          // a file of no bytes, or a database without tables
    NotADatabase,   // bytes that are no SQLite database
    OtherDatabase,  // a database that is not recognisably the program's
    Folder,         // a directory
    Damaged,        // a database whose pages SQLite finds damaged
    Link,           // a link that leads to a folder, to itself, or to anything but a file
    Unknown,        // cannot be told now (another program keeps it to itself)
  };
  // Where a file is: its device and inode.
  struct Id {
    quint64 device = 0, inode = 0;
    bool operator==(const Id&) const = default;
  };

  FilePlace(QString path, IsOurs isOurs);

  // The path the file is at: the one given, its links followed, even to where nothing is.
  QString Target() const;
  // What is at the path now: the file the link leads to, or the link itself where it leads
  // to no file; none when nothing is there.
  std::optional<Id> IdNow() const;
  using TimePoint = std::chrono::steady_clock::time_point;
  // What is at the path, looked at with a connection of its own. Only the program's own
  // file has a journal left hot rolled back (SQLite's to do before anything can be read);
  // the check of its pages stops unfinished at the deadline (Unknown). pages: SQLite's
  // check of every page too, where whoever takes it does not check them itself.
  What Examine(std::optional<TimePoint> deadline = std::nullopt, bool pages = true) const;
  // What is beside the file, met before any connection of the program's opens it.
  enum class Companions {
    None,                  // nothing of another's; no journal left hot
    OwnJournalRolledBack,  // the program's own journal, left hot, is back in the file
    WalOfItsOwn,           // a file in WAL mode, whose WAL is its own
    JournalOfItsOwn,       // something else's file with its own journal left hot: kept together
    Unjudged,              // a journal left hot that cannot be judged now: left as it is
  };
  // Moves a WAL and WAL index beside a file that is not in WAL mode aside, and judges a
  // journal left hot: rolled back when it is the file's own, moved aside when not.
  // JournalOfItsOwn gives the verdict on that file, with its journal, in judged. Only
  // tables are read: the look that follows checks the pages.
  Companions MeetCompanions(What* judged = nullptr) const;
  // Why the last meeting answered Unjudged: the disk failed a read, another program holds
  // the file, the folder cannot be written.
  SqlConnection::Failure UnjudgedBy() const { return mUnjudgedBy; }
  // Whether a journal that no transaction under way holds is beside the file: one that
  // could not be judged, when a look at the file could not tell what it is.
  bool JournalLeftHot() const;
  // Removes the copies a look left, cut short by a kill.
  void RemoveLeftLooks() const;
  // What the file a connection writes is, asked on that connection (inside its
  // transaction, so that nobody commits meanwhile).
  What ExamineWithin(SqlConnection& connected, std::optional<TimePoint> deadline = std::nullopt,
                    bool pages = true) const;
  // Moves what was examined aside, untouched, with what SQLite keeps beside it, while the
  // path still holds it (expected, when given); the path it now has, or empty when it
  // could not be moved.
  QString MoveAside(What what, std::optional<Id> expected = std::nullopt) const;

  enum class Made { Made, MadeNotSynced, Taken, Failed };
  // Makes the file at the target from everything, its folder first when that is gone:
  // written beside it and moved in whole, so that the path never shows half a file.
  // MadeNotSynced: there, but its folder's sync failed, so a power cut may still take it.
  // Taken: another file came there meanwhile, and was left as it is.
  Made MakeFrom(SqlConnection& everything) const;
  // Puts a file made from everything where what was examined is (expected): the new file
  // is built whole and synced beside the path first, and only then is the old thing moved
  // aside (to aside) and the new one moved in. A cut at any moment leaves the old thing
  // at the path, or the new file whole beside an empty path (TakeBuilt). A build still
  // unfinished at the deadline is given up, and the old thing left where it is.
  Made Replace(What what, std::optional<Id> expected, SqlConnection& everything,
               std::optional<TimePoint> deadline, QString& aside) const;
  // Builds a whole file beside the path with fill (in one transaction, with the full
  // schema made by fill too), synced; its path, or empty when it could not be made
  // whole (nothing of it is left then). Another name is taken when one is there: only a
  // file of its own making is ever removed.
  QString Build(const std::function<bool(SqlConnection&)>& fill) const;
  // Moves a file Build made in at the path, where nothing is; left where it is when it
  // cannot be moved (it may be the only whole copy).
  Made MoveIn(const QString& built) const;
  // Moves aside what SQLite would take for the companions of a file made at the path (a
  // journal, a WAL or its index left there by something no longer there); false when one
  // stays.
  bool MoveStrayCompanions() const;
  // Where Build writes first, before it tries other names.
  QString BuildPath() const { return Target() + QStringLiteral("-new"); }
  // With nothing at the path, the newest whole file of the program's left where Build
  // writes (its move in cut short) is moved in; false when there is none.
  bool TakeBuilt() const;
  // The same whatever was examined at the path (at), as long as it is not a sound file of
  // the program's: a whole built file was built to replace it, so it goes aside (to
  // aside) as the replacement would have put it, and the built one moves in.
  bool TakeBuilt(What at, std::optional<Id> examined, QString& aside) const;
  // Removes every file Build left beside the path, whole or not, and the room a killed
  // run kept in reserve beside it (FileReserve).
  void RemoveBuilt() const;

  // Whether the disk that holds path (where it leads) has no room left for this user: no
  // block, or no file entry, to give. A failure seen beside it is then the full disk's.
  static bool NoRoomFor(const QString& path);
  // The room in bytes this user may still take there, 0 where no file can be made; none
  // when it cannot be told.
  static std::optional<qint64> RoomFor(const QString& path);
  // A folder's entries outlive a power cut only once it is synced; false when it failed.
  static bool SyncFolderOf(const QString& path);
  // Runs after each folder synced, with the folder; false makes the sync count as failed
  // (tests follow what a power cut leaves, and make syncs fail).
  static void SetAfterFolderSyncForTesting(std::function<bool(const QString& folder)> observer);
  // Makes the moves behave as on a file system that refuses renameat2's RENAME_NOREPLACE
  // and hard links (vfat, exfat, many FUSE and SMB mounts).
  static void SetNoReplaceRefusedForTesting(bool refused);

 private:
  QString BuildAt(const QString& dest, const std::function<bool(SqlConnection&)>& fill) const;
  Made MoveInAt(const QString& built, const QString& dest, bool keepOnFailure) const;
  // pages: SQLite's check of every page too, not only whose tables the file holds.
  What ExamineOnce(SqlConnection& connected, std::optional<TimePoint> deadline, bool pages = true) const;
  What ExamineACopy(const QString& target, std::optional<TimePoint> deadline) const;
  // Whose file is at target, read as it is without the journal beside it, or through
  // the file system the URI's parameters name.
  What ExamineAlone(const QString& target, const QByteArray& through = {}) const;
  // The newest whole file Build left for dest; empty when none.
  QString WholeBuilt(const QString& dest) const;
  static constexpr const char* kLookSuffix = ".look-";

  const QString mPath;
  const IsOurs mIsOurs;
  mutable SqlConnection::Failure mUnjudgedBy = SqlConnection::Failure::None;
};
