#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

class SqlConnection;

// Which file is at the preferences path, and whether it is the program's. The path is
// followed through symbolic links to where it points, and the file is made there when it
// is gone, its folder too. Whatever else is found there (an empty file, bytes that are no
// database, another program's database, a folder) is never written into: it is moved
// aside, untouched, under a name beside the path that says what it is.
class FilePlace {
 public:
  // Whether a connected database holds the program's tables.
  using IsOurs = std::function<bool(SqlConnection&)>;
  enum class What {
    Missing,        // nothing at the path
    Ours,           // a database with the program's tables
    Empty,          // a file of no bytes, or a database without tables
    NotADatabase,   // bytes that are no SQLite database
    OtherDatabase,  // a database without any of the program's tables
    Folder,         // a directory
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
  // The file now at the target; none when there is none.
  std::optional<Id> IdNow() const;
  // What is at the target, looked at with a connection of its own that only reads.
  What Examine() const;
  // What the file a connection writes is, asked on that connection (inside its
  // transaction, so that nobody commits meanwhile).
  What ExamineWithin(SqlConnection& connected) const;
  // Moves what is at the target aside, untouched; the path it now has, or empty when it
  // could not be moved.
  QString MoveAside(What what) const;

  enum class Made { Made, MadeNotSynced, Taken, Failed };
  // Makes the file at the target from everything, its folder first when that is gone:
  // written beside it and moved in whole, so that the path never shows half a file.
  // MadeNotSynced: there, but its folder's sync failed, so a power cut may still take it.
  // Taken: another file came there meanwhile, and was left as it is.
  Made MakeFrom(SqlConnection& everything) const;
  // Where MakeFrom writes the file before it moves it in.
  QString BuildPath() const { return Target() + QStringLiteral("-new"); }
  // With nothing at the path, a whole file of the program's left where MakeFrom builds
  // (its move in cut short) is moved in; false when there is none.
  bool TakeBuilt() const;

  // A folder's entries outlive a power cut only once it is synced; false when it failed.
  static bool SyncFolderOf(const QString& path);
  // Runs after each folder synced, with the folder; false makes the sync count as failed
  // (tests follow what a power cut leaves, and make syncs fail).
  static void SetAfterFolderSyncForTesting(std::function<bool(const QString& folder)> observer);

 private:
  const QString mPath;
  const IsOurs mIsOurs;
};
