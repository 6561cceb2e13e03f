#pragma once
#include <QString>
#include <QVariant>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "storage/FileCopy.h"
#include "storage/FileListener.h"
#include "storage/FilePlace.h"
#include "storage/FileWriter.h"
#include "storage/SqlDatabase.h"

class QObject;

// The preferences file's life. The start opens the path to a sound file of the program's:
// it makes a missing one, brings an older or incomplete one up to date, builds a damaged
// one again from what it still holds and refuses anything else. The program then works on
// its own copy of the file in memory: every read goes to the copy, and every change is made
// on it at once and carried to the file by one writer of its own thread, in the order the
// changes were made. The close writes what still waits and checks the file whole. What
// happens to the file meanwhile is told to the listener; what ends a start is shown as a
// message, and so is a database failure ("Database Error <code>: <message>").
class PrefsFile {
 public:
  enum class OpenState {
    Opened,        // an existing file, brought up to the current schema when older or incomplete
    Created,       // a new file with the full schema
    CreateFailed,  // "Error creating preferences. ..." was shown; nothing was left behind
    OpenFailed,    // "Error opening preferences. ..." was shown; the file was left as it was
  };

  // What the file's life needs of the rows kept in it; called on the thread that opened it.
  class Rows {
   public:
    virtual ~Rows() = default;
    // Around the change of the copy for one the file gave: before the changes the file
    // does not hold yet are made on it again, and after, with the copy it replaced.
    virtual void AdoptingACopy() = 0;
    virtual void AdoptedACopy(SqlConnection& before) = 0;
    // The file lacks a step of the game in play: the copy's goes to it whole.
    virtual void WriteTheGameInPlayWhole() = 0;
    // The preference a close keeps what it could not tell in, for the next start.
    virtual QVariant KeptPref(const QString& name) = 0;
    virtual void KeepPref(const QString& name, const QVariant& value) = 0;
  };

  // Nothing happens to the file before Open.
  PrefsFile(QString path, Rows& rows);
  ~PrefsFile();
  PrefsFile(const PrefsFile&) = delete;
  PrefsFile& operator=(const PrefsFile&) = delete;

  // The start. On failure the fatal message has been shown and IsOpen() is false. The rows
  // may be asked already.
  void Open();
  // Writes what still waits for the file, reports a pending database error (or changes
  // that could not be written), then closes the file. While the rows can still be asked:
  // before their owner goes.
  void Close();

  bool IsOpen() const;
  OpenState State() const { return mState; }
  const QString& Path() const { return mPath; }
  // No change waits for the file: everything made so far is in it.
  bool AllWritten() const;
  // Returns once every change made so far is in the file, or was tried once and failed.
  void FinishWriting();
  // For an end that must come soon (a stop): a lock another program holds is waited for
  // only briefly from now on, the last write at closing included.
  void WaitBrieflyForTheFile();
  // Who is told what happens to the file (none: nobody is, and a closing that cannot
  // write what waits gives it up). Not owned; it must outlive every file.
  static void SetListener(PrefsFileListener* listener);

  // One change of the file's contents, run inside a transaction on the copy and the file.
  using Change = std::function<void(SqlConnection&)>;
  // What a change that fails part-way keeps: nothing, or the statements that worked.
  enum class OnFailure { RollBack, KeepTheRest };
  // Makes a change on the copy and hands it to the writer (with the writes that belong
  // together, when they are open); false when it failed (and was reported).
  bool Write(Change change, OnFailure onFailure = OnFailure::RollBack, bool buildsOnOurRows = false);
  // A look at the copy's rows, given the copy only while it runs. It changes nothing: a
  // change made outside Write would never reach the file.
  using Look = std::function<void(SqlConnection&)>;
  // Runs look on the copy, caught up with the file first, then shows the copy's pending
  // database error, once; false when there was one, or while the file is not open (look
  // not run).
  bool Read(const Look& look);
  // Runs look on the copy as it is, not caught up: nothing the file took meanwhile comes
  // in, and no copy is adopted on the way. A database error stays on the copy as look
  // leaves it. Not run while there is no copy.
  void ReadAsItIs(const Look& look);
  // Every change written while these are open goes to the file in one transaction when the
  // outermost ends; each Begin needs its End (Close ends what is still open).
  void BeginTogether();
  void EndTogether();
  // From a change running on the file, on the writer's thread: the rows are asked to write
  // the game in play whole, on the thread that opened the file.
  void AskForTheGameInPlayWhole();

 private:
  // --- The start.
  void OpenOrCreate();
  // The start's steps, each of which ends it or hands on to the next. What is at the path
  // is answered: a link goes aside, a missing file is made, a damaged one is made again
  // from what it holds and anything else not the program's is refused; a file goes on.
  void AnswerWhatIsAtThePath(const FilePlace& place, FilePlace::What at, std::optional<FilePlace::Id> examined,
                             const QString& now);
  // A new file is built beside a damaged file of the program's from every row of it that
  // can still be read; only once it is whole is the damaged one moved aside untouched and
  // the new one put in its place. A row it cannot take leaves the damaged file where it is.
  void OpenDamaged(const FilePlace& place, std::optional<FilePlace::Id> examined, const QString& now);
  // Nothing is written to the file before it has proved a sound database of the program's;
  // an empty one takes the schema.
  void OpenTheProgramsFile(const FilePlace& place, FilePlace::What at, std::optional<FilePlace::Id> examined,
                           const QString& now);
  // An older version is upgraded and a file that lacks anything completed, or left as it was.
  void BringUpToDate(const QString& now);
  // A new file at target with the full schema, its folder made first when gone; false
  // (nothing left behind) when it cannot be made.
  bool CreateNew(const QString& target, const QString& now);
  bool CreateSchema(const QString& now);
  // Brings an existing file to the current schema in one transaction: what it lacks, and
  // the steps of an upgrade from olderVersion (when given). A file that still lacks
  // something afterwards is rolled back and false is returned.
  bool Repair(const QString& olderVersion, const QString& now);
  // The start ends with the file closed and "Error opening preferences. ..." shown.
  void FailToOpen(const QString& explanation = {}, const QString& advice = {});

  // --- The copy in memory and its writer, once the file is open and whole.
  bool StartWorkingOnACopy();
  // What the writer tells, delivered on context's thread.
  FileWriter::Events WritersEvents(QObject* context);
  // A copy of the file in memory; none when it cannot be read.
  std::unique_ptr<SqlConnection> CopyOfTheFile();
  // The copy put to work: it follows the file through the writer, and tells the rows when
  // it is changed for another.
  void WireTheCopy(std::unique_ptr<SqlConnection> copy, quint32 counter);
  class TheFile;
  // The copy the writer made after meeting another program's change, till it is adopted.
  std::optional<FileCopy::File::Sent> TakeSent();
  void Hand(FileWriter::Batch batch);
  // No file is at the path any more: it is made again from everything the copy holds.
  void MakeTheFileAgain();
  // The connection reads go to: the copy, caught up with the file first.
  SqlConnection& Reader();

  // --- What it tells, on the thread that opened the file.
  void ShowFatal(const QString& message, const QString& explanation = {}, const QString& advice = {});
  void ShowMessage(const QString& message, const QString& explanation);
  // Shows the copy's pending database error, once.
  void ReportError();
  // Whether changes still wait for the listener to hear of.
  bool StillWaitingToTell() const;
  void TellWaiting(SqlConnection::Blocker blocker);
  void TellCauseChanged(SqlConnection::Blocker blocker);
  void TellAllWritten();
  void TellWrong(int code, const QString& message);
  void TellMovedAside(FilePlace::What what, const QString& where);
  // The closing could not write what waits: the listener decides.
  PrefsFileListener::EndAnswer AskAtTheEnd();
  void KeepUntoldForTheNextStart();
  void TakeUntoldFromTheLastClose();

  const QString mPath;
  Rows& mRows;
  OpenState mState = OpenState::OpenFailed;
  std::unique_ptr<SqlConnection> mDB;  // the file, read only to copy it
  uint64_t mDBGeneration = 0;          // the writer's file generation mDB reads
  std::unique_ptr<FileWriter> mWriter;
  std::unique_ptr<TheFile> mTheFile;
  std::unique_ptr<FileCopy> mCopy;
  std::unique_ptr<QObject> mContext;  // delivers what the writer tells on this thread
  std::mutex mSentMutex;
  std::optional<FileCopy::File::Sent> mSent;
  bool mMakeAgainAfterTogether = false;
  // What the start moved aside, told once the file is open.
  std::vector<std::pair<FilePlace::What, QString>> mMovedAtStart;
  // What the close moved aside, kept in the file for the next start to tell.
  std::vector<std::pair<FilePlace::What, QString>> mMovedAtClose;
  bool mClosing = false;
  int mWaitMs;  // how long closing waits for a file that cannot take the changes
  std::optional<std::chrono::steady_clock::time_point> mEndBy;  // a stop's end: the close's check is over by then
  // The writes that belong together, while they are open.
  int mTogetherDepth = 0;
  FileWriter::Batch mTogether;
  int mTogetherErrorCode = 0;  // the first change of it that was wrong in itself
  QString mTogetherErrorMessage;
};
