#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_file;

class SqlConnection;

// One prepared statement with bound values; move-only. When it goes it is reset and kept
// by its connection for the next Prepare of the same text, or finalised.
//
// A statement may be held past its connection's Close (which Connect, CreateFile and
// OpenCopyOf do first) and past the connection's destruction. Closing finalises every
// statement the connection handed out: such a statement is then invalid, holds no lock on
// the file and runs nothing; Next gives Step::Error and Run false, noted as the
// connection's error while the connection still exists. Giving it back releases nothing.
// So a statement held across a change of connection (the preferences make one when the
// file takes changes again) is safe but only fails: prepare it again on the one in use.
class SqlStatement {
 public:
  enum class Step { Row, Done, Error };

  SqlStatement() = default;
  SqlStatement(SqlStatement&& other) noexcept;
  SqlStatement& operator=(SqlStatement&& other) noexcept;
  SqlStatement(const SqlStatement&) = delete;
  SqlStatement& operator=(const SqlStatement&) = delete;
  ~SqlStatement();

  bool IsValid() const { return mStmt != nullptr; }

  // Parameters count from 1. A null QVariant binds NULL; Booleans bind 0 or 1, colours
  // their packed 0xRRGGBB value, whole numbers as integers, byte arrays as blobs,
  // everything else as its text.
  SqlStatement& Bind(int index, const QVariant& value);
  SqlStatement& BindText(int index, const QString& text);
  SqlStatement& BindInt(int index, qint64 value);

  // Runs to the next row; an error is recorded on the connection.
  Step Next();
  // Runs a statement that returns no rows; false on error.
  bool Run();
  // Makes the statement ready to run again with new bindings.
  void Reset();

  // Columns count from 0. NULL gives an invalid QVariant, INTEGER an int when it fits
  // 32 bits (else a qlonglong), REAL a double, TEXT a QString, BLOB a QByteArray.
  QVariant Value(int column) const;
  bool IsNull(int column) const;

 private:
  friend class SqlConnection;
  SqlStatement(SqlConnection* owner, sqlite3_stmt* stmt, bool reusable);
  // Gives the statement back to its connection and leaves it.
  void Release();
  // Takes other's place among its connection's statements.
  void TakeOver(SqlStatement& other);

  // Set while on the owner's list of handed-out statements; that list is linked through
  // the statements themselves so that handing one out allocates nothing.
  SqlConnection* mOwner = nullptr;
  SqlStatement* mPrev = nullptr;
  SqlStatement* mNext = nullptr;
  sqlite3_stmt* mStmt = nullptr;  // null once the connection closed
  bool mReusable = false;  // the text was one whole statement, so it can be found again
};

// A connection to the preferences file (or to a copy of it in memory). Errors are kept as the first failure since
// ClearError, so an operation of several statements reports the one that went wrong first.
class SqlConnection {
 public:
  // A locked file waits this long before a statement fails.
  static constexpr int kBusyTimeoutMs = 2000;

  // Puts the program's own thin layer over SQLite's file system as the default; every
  // connection opens through it. Safe to call again. SQLite's layer reports a read the
  // disk failed (EIO) as damage, which the program would then take for the file's own;
  // through this one it stays the disk's I/O error.
  static void UseDiskLayer();

  // What a failure is, by SQLite's code: the one reading every judge asks.
  enum class Failure {
    None,          // no failure
    Statement,     // the statement or its data: the same change fails on any file
    Disk,          // the disk failed a read or a write (any I/O error)
    Lock,          // another program holds the file
    NoRoom,        // the disk is full
    CannotWrite,   // read-only, no journal can be made, the file replaced meanwhile
    Damaged,       // the file's own bytes are wrong
    NotADatabase,  // bytes that are no SQLite database
  };
  static Failure FailureOf(int code, const QString& message = {});
  Failure Failed() const { return FailureOf(mErrorCode, mErrorMessage); }

  SqlConnection() = default;
  SqlConnection(const SqlConnection&) = delete;
  SqlConnection& operator=(const SqlConnection&) = delete;
  ~SqlConnection();

  // Creates a file that must not exist yet; false (with the error kept) on failure.
  bool CreateFile(const QString& path);
  // Connects to an existing file for reading and writing; never creates one. A file the
  // system lets us only read is connected for reading, and writing to it then fails as
  // read-only.
  bool Connect(const QString& path);
  // Connects to an existing file only to read it: nothing is ever written to it, a journal
  // left beside it included, and a file another program holds is not waited for.
  bool ConnectToRead(const QString& path);
  // Connects to an existing file to read it as the disk holds it, a journal left hot beside
  // it neither rolled back nor read: as a file nothing can change, without locks. More of
  // SQLite's URI parameters ("vfs=...") may be given.
  bool ConnectToReadAsItIs(const QString& path, const QByteArray& uriParameters = {});
  // As ConnectToRead, for the recovery of a damaged file's rows: a header whose schema
  // format the library refuses the whole file for reads as the program writes it.
  bool ConnectToRecover(const QString& path);
  // Connects to an existing file to look at it: nothing is written but the rollback of a
  // journal left hot, which SQLite makes before the file can be read; a file another
  // program holds is not waited for.
  bool ConnectToExamine(const QString& path);
  // Whether the connected file can only be read through this connection.
  bool IsReadOnly() const;
  // What SQLite's quick check says of the connected file as the disk holds it: the pages
  // this connection keeps in memory are let go first. Damaged only when its bytes are
  // wrong, twice alike; CannotTell while another program keeps it to itself, when the
  // disk reports a read it failed (the error is then kept as the disk's), when a second
  // check does not find what the first did, or when the check is still running at the
  // deadline.
  enum class Soundness { Sound, Damaged, CannotTell };
  using TimePoint = std::chrono::steady_clock::time_point;
  Soundness Check(std::optional<TimePoint> deadline = std::nullopt);
  // Lets go of the pages kept in memory: the next read of each is the disk's.
  void ForgetCachedPages();
  // Whether the connected file reads as a sound SQLite database.
  bool IsSound() { return Check() == Soundness::Sound; }
  // The change counter in the connected file's header as it is now, read through the
  // connection's own descriptor and without a lock; 0 when there is none.
  quint32 ChangeCounter() const;
  // The first bytes of the connected file as they are now, read through the connection's
  // own descriptor and without a lock; empty when none can be read.
  QByteArray Head(int bytes = 100) const;
  // Whether a connection anywhere is in the middle of a transaction on the connected file
  // (it holds the file's reserved lock): a journal beside the file is then that
  // connection's own, not one left hot.
  bool HeldForWriting() const;
  // Opens a database in memory holding what source holds now; false when source cannot
  // be read (another program keeps it to itself).
  bool OpenCopyOf(SqlConnection& source);
  // Writes what this connection holds over what target holds, in one transaction; given
  // a deadline, a copy still unfinished then is given up, target left as it was.
  bool CopyTo(SqlConnection& target, std::optional<TimePoint> deadline = std::nullopt);
  void Close();
  bool IsOpen() const { return mDb != nullptr; }

  // A statement ready for binding; invalid (with the error kept) when it does not compile.
  // A text prepared before on this open connection is compiled once: its statement comes
  // back reset, with no values bound.
  SqlStatement Prepare(const char* sql);
  // Runs fixed SQL text with no values in it.
  bool Execute(const char* sql);

  bool Begin();
  // A transaction that holds the file to itself from its start: a try that cannot get the
  // file then fails before anything is written, and costs no sync.
  bool BeginExclusive();
  bool Commit();
  void Rollback();
  bool InTransaction() const;
  // Rows the last statement inserted, changed or deleted.
  int ChangedRows() const;
  // A savepoint inside the open transaction: a change that fails goes back to it alone.
  bool Savepoint();
  void RollbackToSavepoint();
  bool ReleaseSavepoint();
  // How long a statement waits for another program's lock before it fails.
  void SetBusyTimeout(int ms);

  bool HasError() const { return mErrorCode != 0; }
  int ErrorCode() const { return mErrorCode; }
  const QString& ErrorMessage() const { return mErrorMessage; }
  void ClearError();
  // Whether the kept failure says the file cannot take changes now, rather than that the
  // statement or the data is wrong: another program holds its lock, the disk is full, the
  // file or its folder cannot be written (read-only, no journal can be made), or the disk
  // reports an I/O error. Only a wrong statement or data (a constraint, say) is None.
  enum class Blocker { None, OtherProgram, DiskFull, CannotWrite, IoError };
  Blocker BlockedBy() const;
  // A database in memory (a copy), not a file.
  bool IsCopy() const { return mIsCopy; }
  // Pages this connection has written to its file so far: a commit that wrote none left
  // the file's change counter as it was.
  qint64 PagesWritten() const;

  // Tests see the file after every commit of any connection, on the committing thread,
  // to tell one commit from two; empty ends it. Safe to set while connections write.
  static void SetAfterCommitForTesting(std::function<void()> observer);

  // Records the connection's current failure unless one is already kept.
  void NoteError(int code);
  void NoteError(int code, const QString& message);

 private:
  friend class SqlStatement;
  // SQLite's busy handler: waits for a locked file in growing steps until the timeout.
  static int WaitWhileBusy(void* connection, int tries);
  // Takes back a statement that is done with: kept for its text, or finalised.
  void Recycle(sqlite3_stmt* stmt, bool reusable);
  // Finalises the statements handed out and not yet given back.
  void FinaliseHandedOut();
  bool RunStatement(const char* sql);
  // SQLite's own descriptor of the connected file; none when there is none.
  sqlite3_file* MainFile() const;
  // What every connection to the file sets once it is open.
  void UseFileSettings();
  // Through the default layer, or the one named.
  bool Open(const QString& path, int flags, bool forWriting, const char* layer = nullptr);
  // One quick check: its verdict, and what it said.
  Soundness CheckOnce(QStringList& said);

  // Compiled statements by their text (the statement's own copy of it); only while open.
  static constexpr std::size_t kMaxKeptStatements = 64;
  std::unordered_map<std::string_view, sqlite3_stmt*> mKept;
  SqlStatement* mHandedOut = nullptr;  // first of the statements not given back

  sqlite3* mDb = nullptr;
  bool mIsCopy = false;
  int mBusyTimeoutMs = kBusyTimeoutMs;
  std::chrono::steady_clock::time_point mBusySince;
  int mErrorCode = 0;
  QString mErrorMessage;
};

// A file read as SQLite reads its own, through the program's disk layer: a read the disk
// fails is tried again there, and a failure stays the disk's (never a verdict on the
// bytes). Only to read; it takes no lock, and closing it drops none a connection holds.
class DiskFile {
 public:
  explicit DiskFile(const QString& path);
  ~DiskFile();
  DiskFile(const DiskFile&) = delete;
  DiskFile& operator=(const DiskFile&) = delete;
  // A read of a file that could not be opened gives the opening's failure.
  bool IsOpen() const { return mFile != nullptr; }
  // SQLite's code: SQLITE_OK, SQLITE_IOERR_SHORT_READ past the end (the rest zero), or the
  // disk's error.
  int Read(qint64 at, char* into, int bytes) const;
  std::optional<qint64> Size() const;

 private:
  struct Deleter {
    void operator()(char* p) const;
  };
  QByteArray mPath;  // SQLite's layer keeps the name for as long as the file is open
  std::unique_ptr<char, Deleter> mFile;
  int mOpenError = 14;  // SQLITE_CANTOPEN
};

// One change in its own transaction; true when it was committed whole (or, when it may
// keep the rest, with the statements that worked). A file that cannot take changes now
// always gets nothing, so that the whole change can be written later.
bool RunChange(SqlConnection& db, const std::function<void(SqlConnection&)>& change, bool keepTheRest);
// The same inside an open transaction, back to where it began when it fails.
bool RunChangeWithin(SqlConnection& db, const std::function<void(SqlConnection&)>& change, bool keepTheRest);
