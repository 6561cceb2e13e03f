#include "storage/PrefsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>

#include <unistd.h>

#include <cerrno>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/MessageDialog.h"
#include "storage/PrefsFileFormat.h"
#include "storage/PrefsSchema.h"
#include "storage/SqlDatabase.h"

#include <sqlite3.h>

using namespace prefsfile;

namespace {

const QString kCreateFailedText = QStringLiteral(
    "Error creating preferences. Please try running the software again or report this error to Brightfen.");
const QString kOpenFailedText = QStringLiteral(
    "Error opening preferences. Please try running the software again or report this error to Brightfen.");

const QString kNotOursText = QStringLiteral("This file is not a preferences file of Decklane:");

PrefsFileListener* gListener = nullptr;

// A stop ends within seconds: a write waits for another program's lock no longer than this.
constexpr int kStopWaitMs = 500;
// The end's look at the whole file is over within this, from the stop's start (or the
// close's, when no stop asked for the end).
constexpr std::chrono::milliseconds kCheckAtTheEnd{2000};
// How long a read waits for the writer's look at another program's change to bring it;
// past it the read takes the copy as it is, and the change a moment later.
constexpr std::chrono::milliseconds kLookWait{50};
// A file up to this size is copied on the reader's thread, which it holds for a few ms
// (the copy and SQLite's check of it); a larger one's copy the writer makes.
constexpr qint64 kCopiedHereUpTo = 4 * 1024 * 1024;

// What the close moved aside, one "<what>\t<where>" a line, until the next start tells it.
const QString kUntoldPref = QStringLiteral("MovedAsideUntold");
const std::pair<FilePlace::What, QLatin1String> kWhatNames[] = {
    {FilePlace::What::Empty, QLatin1String("empty")},
    {FilePlace::What::NotADatabase, QLatin1String("not-a-database")},
    {FilePlace::What::OtherDatabase, QLatin1String("other-database")},
    {FilePlace::What::Folder, QLatin1String("folder")},
    {FilePlace::What::Damaged, QLatin1String("damaged")},
    {FilePlace::What::Link, QLatin1String("link")},
};

const QString kUnreadableText = QStringLiteral("The disk reports an error reading the preferences file:");
const QString kUnreadableAdvice =
    QStringLiteral("Nothing in it was changed. Start Decklane again once the disk reads it. If it never does, move "
                   "the file elsewhere and start Decklane again: it then makes a new preferences file, and the "
                   "moved file keeps all the disk can still give.");
const QString kCannotReadText = QStringLiteral("Decklane is not allowed to read its preferences file:");
const QString kPermissionsText = QStringLiteral(
    "Give your user permission to read and write it, or move it elsewhere and start Decklane again: it then "
    "makes a new preferences file.");

const QString kJournalText =
    QStringLiteral("Decklane could not tell whether the journal beside its preferences file is its own:");
const QString kJournalAdvice = QStringLiteral(
    "Nothing in either was changed. Start Decklane again: it then keeps the journal if it is its own, and moves it "
    "aside if not.");

const QString kDiskFullText = QStringLiteral("The disk that holds the preferences file is full:");
const QString kDiskFullAdvice =
    QStringLiteral("Nothing in it was changed. Make room on the disk and start Decklane again.");
const QString kHeldText = QStringLiteral("Another program is using the preferences file:");
const QString kHeldAdvice = QStringLiteral("Nothing in it was changed. Close that program and start Decklane again.");
const QString kCannotWriteText = QStringLiteral("Decklane is not allowed to write its preferences file:");

const QString kMoveItText = QStringLiteral(
    "Move it elsewhere or rename it, and start Decklane again: it then makes a new preferences file.");

// What a start that failed on the file's connection says of it: the cause, and what to do.
std::pair<QString, QString> CauseOf(SqlConnection::Failure failure, bool noRoom) {
  using Failure = SqlConnection::Failure;
  if (noRoom || failure == Failure::NoRoom) return {kDiskFullText, kDiskFullAdvice};
  switch (failure) {
    // A statement that met what looked like damage, not found so by the judge that looks
    // twice, met a read the disk gave wrong.
    case Failure::Damaged:
    case Failure::NotADatabase:
    case Failure::Disk: return {kUnreadableText, kUnreadableAdvice};
    case Failure::Lock: return {kHeldText, kHeldAdvice};
    case Failure::CannotWrite: return {kCannotWriteText, kPermissionsText};
    default: return {};
  }
}

// What is at the path, for a start that cannot use it.
QString RefusedText(FilePlace::What what) {
  switch (what) {
    case FilePlace::What::NotADatabase: return QStringLiteral("This file is not a database:");
    case FilePlace::What::Folder: return QStringLiteral("A folder is where Decklane keeps its preferences file:");
    case FilePlace::What::Link:
      return QStringLiteral("A link that does not lead to a file is where Decklane keeps its preferences file:");
    case FilePlace::What::Damaged:
      return QStringLiteral("The preferences file is damaged, and Decklane could not make a new one from it:");
    default: break;
  }
  return kNotOursText;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// The start

PrefsFile::PrefsFile(QString path, Rows& rows)
    : mPath(std::move(path)), mRows(rows), mDB(std::make_unique<SqlConnection>()),
      mWaitMs(SqlConnection::kBusyTimeoutMs) {}

void PrefsFile::Open() {
  OpenOrCreate();
  if ((mState == OpenState::Opened || mState == OpenState::Created) && !StartWorkingOnACopy()) {
    mDB->Close();
    mState = OpenState::OpenFailed;
    ShowFatal(kOpenFailedText);
  }
  if (IsOpen()) TakeUntoldFromTheLastClose();
  // Told once, where it now is, when the start's windows are up: a notice shown before
  // them would be hidden behind them.
  if (IsOpen())
    for (const auto& [what, where] : mMovedAtStart)
      QMetaObject::invokeMethod(
          mContext.get(), [this, what = what, where = where] { TellMovedAside(what, where); }, Qt::QueuedConnection);
  mMovedAtStart.clear();
}

void PrefsFile::OpenOrCreate() {
  const QString now = NowText();
  mDB->ClearError();
  if (mPath.isEmpty()) {
    mState = OpenState::CreateFailed;
    ShowFatal(kCreateFailedText);
    return;
  }

  const FilePlace place(mPath, &IsTheProgramsFile);
  place.RemoveLeftLooks();

  // The same judge the writer and the close ask.
  std::optional<FilePlace::Id> examined = place.IdNow();
  FilePlace::What at = place.Examine();
  // A file built whole beside the path, its move in cut short, was built to replace what
  // is there (anything but a sound file of the program's): it is that run's file.
  QString aside;
  if (place.TakeBuilt(at, examined, aside)) {
    if (!aside.isEmpty()) mMovedAtStart.emplace_back(at, aside);
    examined = place.IdNow();
    at = place.Examine();
  }
  AnswerWhatIsAtThePath(place, at, examined, now);
  // One built beside a file that outlived it is never taken later: a player who removes
  // the file gets a first run.
  if (mState == OpenState::Opened || mState == OpenState::Created) place.RemoveBuilt();
}

void PrefsFile::FailToOpen(const QString& explanation, const QString& advice) {
  // A refusal that knows its cause says it, and what to do.
  QString why = explanation, todo = advice;
  if (why.isEmpty())
    std::tie(why, todo) = CauseOf(mDB->Failed(), FilePlace::NoRoomFor(FilePlace(mPath, {}).Target()));
  mDB->Close();
  mDB->ClearError();
  mState = OpenState::OpenFailed;
  ShowFatal(kOpenFailedText, why, todo);
}

// ---------------------------------------------------------------------------------------
// The look at what is at the path

void PrefsFile::AnswerWhatIsAtThePath(const FilePlace& place, FilePlace::What at,
                                      std::optional<FilePlace::Id> examined, const QString& now) {
  if (at == FilePlace::What::Link) {
    // A link to a folder, to itself, or to anything but a file: the link goes aside as it
    // is (never what it leads to), and the file is made at the path.
    const QString aside = place.MoveAside(at, place.IdNow());
    if (aside.isEmpty()) return FailToOpen(RefusedText(at), kMoveItText);
    mMovedAtStart.emplace_back(at, aside);
    at = FilePlace::What::Missing;
  }
  if (at == FilePlace::What::Damaged) return OpenDamaged(place, examined, now);
  if (at == FilePlace::What::NotADatabase || at == FilePlace::What::Folder || at == FilePlace::What::OtherDatabase)
    return FailToOpen(RefusedText(at), kMoveItText);

  if (at == FilePlace::What::Unknown && ::access(QFile::encodeName(place.Target()).constData(), R_OK) != 0 &&
      errno == EACCES)
    return FailToOpen(kCannotReadText, kPermissionsText);
  // A connection that may write would roll a journal nobody could judge into the file.
  // What kept it from being judged is said when it is known: the disk, most often.
  if (at == FilePlace::What::Unknown && place.JournalLeftHot()) {
    const auto [why, todo] = CauseOf(place.UnjudgedBy(), FilePlace::NoRoomFor(place.Target()));
    return why.isEmpty() ? FailToOpen(kJournalText, kJournalAdvice) : FailToOpen(why, todo);
  }

  if (at == FilePlace::What::Missing) {
    // Where the path leads, through a link to where nothing is, its folder made first; a
    // journal or WAL left there by something gone would be taken for the new file's.
    if (!place.MoveStrayCompanions() || !CreateNew(place.Target(), now)) {
      mState = OpenState::CreateFailed;
      if (FilePlace::NoRoomFor(place.Target()))
        ShowFatal(kCreateFailedText, kDiskFullText, kDiskFullAdvice);
      else
        ShowFatal(kCreateFailedText);
      return;
    }
    mState = OpenState::Created;
    return;
  }
  OpenTheProgramsFile(place, at, examined, now);
}

// ---------------------------------------------------------------------------------------
// The recovery of a damaged file

void PrefsFile::OpenDamaged(const FilePlace& place, std::optional<FilePlace::Id> examined, const QString& now) {
  auto refuse = [this] {
    mDB->Close();
    mDB->ClearError();
    mState = OpenState::OpenFailed;
    ShowFatal(kOpenFailedText, RefusedText(FilePlace::What::Damaged), kMoveItText);
  };
  // Every row that can still be read goes to a new file, built whole beside the damaged
  // one; only then is that one moved aside, kept as it is (whatever SQLite can no longer
  // read of it is still there for another tool), and the new one put in its place. A cut
  // at any moment leaves the damaged file at the path, or the new one whole beside it.
  SqlConnection damaged;
  if (!damaged.ConnectToRecover(place.Target())) return refuse();
  QString version;
  {
    SqlStatement select = damaged.Prepare("SELECT VersionNumber FROM Version");
    if (select.Next() == SqlStatement::Step::Row) version = StoredText(select.Value(0));
  }
  damaged.ClearError();
  // A game an earlier version saved is never restored, as its upgrade would drop it.
  const bool older = IsOlderVersion(version);
  const QString built = place.Build([&](SqlConnection& file) {
    if (!file.Begin()) return false;
    bool whole = CreateVersionTable(file, now) && AddMissingSchemaTo(file, now);
    for (const TableDef& table : Schema()) {
      if (!whole) break;
      if (&table == &Schema().front() || (older && QByteArray(table.name) == "SaveGame")) continue;
      QList<const char*> columns;
      for (const ColumnDef& c : table.columns) columns << c.name;
      whole = CopyReadableRows(damaged, file, table.name, columns);
    }
    if (whole && !older)
      whole = file.Execute(kCreateInPlaySql) &&
              CopyReadableRows(damaged, file, "GameInPlay",
                               {"Record", "GameName", "Timestamp", "GameNumber", "IsWinnable", "Seconds", "GameData"});
    // Only a whole copy is kept: the damaged file stays at the path for the next start.
    if (!whole || file.HasError()) {
      file.Rollback();
      return false;
    }
    return file.Commit();
  });
  damaged.Close();
  if (built.isEmpty()) return refuse();
  const QString aside = place.MoveAside(FilePlace::What::Damaged, examined);
  if (aside.isEmpty()) {
    QFile::remove(built);
    return refuse();
  }
  mMovedAtStart.emplace_back(FilePlace::What::Damaged, aside);
  // Left beside the path when it cannot go in: the next start takes it.
  if (place.MoveIn(built) == FilePlace::Made::Failed && !place.TakeBuilt()) return refuse();
  if (!mDB->Connect(mPath)) return refuse();
  mDB->ClearError();
  mState = OpenState::Opened;
}

// ---------------------------------------------------------------------------------------
// Opening, creation and upgrades

void PrefsFile::OpenTheProgramsFile(const FilePlace& place, FilePlace::What at,
                                    std::optional<FilePlace::Id> examined, const QString& now) {
  if (!mDB->Connect(mPath)) return FailToOpen();
  // Judged sound and ours by the look at the path, and still the file that was looked at:
  // not checked twice.
  // One the look could not tell (held a moment) or put there since is looked at here.
  const bool judged = at == FilePlace::What::Ours && examined && place.IdNow() == examined;

  // Reading first proves the file is a sound SQLite database before anything is written.
  SqlConnection::Soundness sound = judged ? SqlConnection::Soundness::Sound : mDB->Check();
  // A disk that failed a read may read it the next time; the file is never taken for
  // damaged on its word.
  for (int again = 0; again < 2 && sound == SqlConnection::Soundness::CannotTell &&
                      mDB->BlockedBy() == SqlConnection::Blocker::IoError;
       ++again)
    sound = mDB->Check();
  if (sound != SqlConnection::Soundness::Sound) {
    if (sound == SqlConnection::Soundness::Damaged) {
      mDB->Close();
      return OpenDamaged(place, examined, now);
    }
    // The cause from the connection's failure: the disk, or the full disk beside it.
    return FailToOpen();
  }
  SqlStatement count = mDB->Prepare("SELECT COUNT(*) FROM sqlite_master");
  if (count.Next() != SqlStatement::Step::Row) return FailToOpen();
  const bool empty = count.Value(0).toInt() == 0;
  count = {};

  if (empty) {
    // A file left empty (by a creation that never got going) takes the schema now.
    if (!CreateSchema(now)) return FailToOpen();
    mState = OpenState::Created;
    return;
  }

  // Another program's database: nothing here may write to it.
  const bool ours = judged || IsTheProgramsFile(*mDB);
  if (mDB->HasError()) return FailToOpen();
  if (!ours) return FailToOpen(kNotOursText, kMoveItText);
  BringUpToDate(now);
}

void PrefsFile::BringUpToDate(const QString& now) {
  QString version;
  {
    SqlStatement has = mDB->Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'Version'");
    const SqlStatement::Step step = has.Next();
    if (step == SqlStatement::Step::Error) return FailToOpen();
    if (step == SqlStatement::Step::Row) {
      SqlStatement select = mDB->Prepare("SELECT VersionNumber FROM Version");
      const SqlStatement::Step row = select.Next();
      if (row == SqlStatement::Step::Error) return FailToOpen();
      if (row == SqlStatement::Step::Row) version = StoredText(select.Value(0));
    }
  }

  // Any other version (the current one, none, or a newer one) keeps its version row.
  const bool older = IsOlderVersion(version);
  if (older || !HasCompleteSchema(*mDB)) {
    // A file that cannot be made whole goes back as it was.
    if (!Repair(older ? version : QString(), now)) return FailToOpen();
  }
  mDB->ClearError();
  mState = OpenState::Opened;
}

bool PrefsFile::CreateNew(const QString& target, const QString& now) {
  // The folder a link leads into is made as the writer makes it; the preferences folder
  // itself is the system's to give.
  const QString folder = QFileInfo(target).absolutePath();
  if (target != mPath && !QFileInfo(folder).isDir()) QDir().mkpath(folder);
  // Only a file this call made may be removed again, and only when its schema failed.
  if (mDB->CreateFile(target) && CreateSchema(now)) return true;
  mDB->Close();
  if (QFileInfo::exists(target)) {
    QFile::remove(target + QStringLiteral("-journal"));
    QFile::remove(target);
  }
  mDB->ClearError();
  return false;
}

bool PrefsFile::CreateSchema(const QString& now) {
  if (!mDB->Begin()) return false;
  // The version table first, so a new file reads exactly like the ones made before.
  const bool ok = CreateVersionTable(*mDB, now) && AddMissingSchemaTo(*mDB, now);
  if (!ok) {
    mDB->Rollback();
    return false;
  }
  return mDB->Commit();
}

bool PrefsFile::Repair(const QString& olderVersion, const QString& now) {
  if (!mDB->Begin()) return false;
  // What a version added is added here like anything else a file lacks.
  bool ok = AddMissingSchemaTo(*mDB, now);
  if (ok && olderVersion == QLatin1String("2.0.1")) {
    SqlStatement pref = mDB->Prepare(
        "INSERT INTO Prefs (PrefName, Timestamp, PrefValue) VALUES ('LastSyncTime', ?1, 0) "
        "ON CONFLICT(PrefName) DO UPDATE SET Timestamp = excluded.Timestamp, PrefValue = excluded.PrefValue");
    ok = pref.BindText(1, now).Run();
  }
  if (ok && !olderVersion.isEmpty()) {
    // A game saved by an earlier version is never restored.
    ok = mDB->Execute("DELETE FROM SaveGame");
    if (ok) {
      SqlStatement update = mDB->Prepare("UPDATE Version SET VersionNumber = ?1, Timestamp = ?2");
      ok = update.BindText(1, kSchemaVersion).BindText(2, now).Run();
    }
  }
  // Only a file that now holds everything is kept; any other goes back as it was.
  if (ok) ok = HasCompleteSchema(*mDB);
  if (!ok) {
    mDB->Rollback();
    return false;
  }
  if (!mDB->Commit()) return false;
  if (!olderVersion.isEmpty()) {
    // Compacting after an upgrade is a nicety: the upgrade stands whether or not it works.
    mDB->Execute("VACUUM");
  }
  mDB->ClearError();
  return true;
}

// ---------------------------------------------------------------------------------------
// The copy in memory and its writer

bool PrefsFile::StartWorkingOnACopy() {
  mContext = std::make_unique<QObject>();
  // The counter is read before the copy is made: a change in between only makes the copy
  // come again.
  const quint32 counter = mDB->ChangeCounter();
  mWriter = std::make_unique<FileWriter>(mPath, counter, &IsTheProgramsFile, &CompleteTheFile,
                                         WritersEvents(mContext.get()));
  std::unique_ptr<SqlConnection> copy = CopyOfTheFile();
  if (!copy) {
    mWriter.reset();
    mContext.reset();
    return false;
  }
  WireTheCopy(std::move(copy), counter);
  // From now on it only reads, and never waits.
  mDB->SetBusyTimeout(0);
  return true;
}

FileWriter::Events PrefsFile::WritersEvents(QObject* context) {
  FileWriter::Events events;
  events.waitedLong = [this, context](SqlConnection::Blocker blocker) {
    QMetaObject::invokeMethod(context, [this, blocker] { TellWaiting(blocker); }, Qt::QueuedConnection);
  };
  events.causeChanged = [this, context](SqlConnection::Blocker blocker) {
    QMetaObject::invokeMethod(context, [this, blocker] { TellCauseChanged(blocker); }, Qt::QueuedConnection);
  };
  events.allWritten = [this, context] {
    QMetaObject::invokeMethod(context, [this] { TellAllWritten(); }, Qt::QueuedConnection);
  };
  events.wrong = [this, context](int code, const QString& message) {
    QMetaObject::invokeMethod(context, [this, code, message] { TellWrong(code, message); }, Qt::QueuedConnection);
  };
  events.changedOutside = [this, context](std::unique_ptr<SqlConnection> fresh, uint64_t upTo) {
    {
      // The newest holds everything an older one does.
      std::lock_guard lock(mSentMutex);
      if (!mSent || mSent->upTo <= upTo) mSent = FileCopy::File::Sent{std::move(fresh), upTo};
    }
    QMetaObject::invokeMethod(
        context,
        [this] {
          if (!mWriter) return;
          if (std::optional<FileCopy::File::Sent> sent = TakeSent())
            mCopy->Adopt(std::move(sent->copy), sent->upTo, mTogether);
        },
        Qt::QueuedConnection);
  };
  events.gone = [this, context] {
    QMetaObject::invokeMethod(context, [this] { MakeTheFileAgain(); }, Qt::QueuedConnection);
  };
  events.movedAside = [this, context](FilePlace::What what, const QString& where) {
    QMetaObject::invokeMethod(context, [this, what, where] { TellMovedAside(what, where); }, Qt::QueuedConnection);
  };
  return events;
}

std::unique_ptr<SqlConnection> PrefsFile::CopyOfTheFile() {
  auto copy = std::make_unique<SqlConnection>();
  bool copied = copy->OpenCopyOf(*mDB);
  // A read the disk failed once may work the next time.
  for (int again = 0; again < 2 && !copied && copy->BlockedBy() == SqlConnection::Blocker::IoError; ++again) {
    copy = std::make_unique<SqlConnection>();
    copied = copy->OpenCopyOf(*mDB);
  }
  if (!copied) return nullptr;
  return copy;
}

// What the program's copy needs of the file and its writer.
class PrefsFile::TheFile : public FileCopy::File {
 public:
  explicit TheFile(PrefsFile& file) : mFile(file) {}
  quint32 ChangeCounter() override { return Follow() ? mFile.mDB->ChangeCounter() : 0; }
  std::optional<quint32> WritersCounter() override { return mFile.mWriter->CounterAfterLastWrite(); }
  bool AllWritten() override { return mFile.mWriter->AllWritten(); }
  uint64_t Written() override { return mFile.mWriter->Written(); }
  std::optional<Sent> TakeSent() override { return mFile.TakeSent(); }
  bool WaitForLook() override { return mFile.mWriter->WaitForLook(kLookWait); }
  std::unique_ptr<SqlConnection> TakeCopy() override {
    if (!Follow()) return nullptr;
    auto copy = std::make_unique<SqlConnection>();
    if (!copy->OpenCopyOf(*mFile.mDB)) return nullptr;
    if (!IsTheProgramsFile(*copy) || !copy->IsSound()) {
      // Something else at the path, or a damaged file: never taken for the program's. The
      // writer looks, moves it aside and makes the file again.
      mFile.mWriter->Put({});
      return nullptr;
    }
    // A table another program dropped is there again, empty, as the writer makes it.
    const bool complete = RunChange(*copy, [](SqlConnection& db) { CompleteTheFile(db); }, false);
    copy->ClearError();
    if (!complete) return nullptr;
    return copy;
  }
  bool CopiesCheaply() override { return QFileInfo(mFile.mPath).size() <= kCopiedHereUpTo; }
  // The writer judges what it finds: something else at the path, or a damaged file, is
  // moved aside and the file made again, never sent as a copy.
  void Look(bool withACopy) override { mFile.mWriter->Look(withACopy); }
  void LetGo(std::unique_ptr<SqlConnection> copy) override { mFile.mWriter->LetGo(std::move(copy)); }

 private:
  // Connected to the file the writer writes: another one at the path since is the one to read.
  bool Follow() {
    const uint64_t generation = mFile.mWriter->FileGeneration();
    if (generation != mFile.mDBGeneration || !mFile.mDB->IsOpen()) {
      // Only to read, and never waiting: the writer may hold the file for a while.
      auto file = std::make_unique<SqlConnection>();
      if (!file->ConnectToRead(mFile.mPath)) return false;
      // The last descriptor of a file replaced at the path takes long to close.
      mFile.mWriter->LetGo(std::exchange(mFile.mDB, std::move(file)));
      mFile.mDBGeneration = generation;
    }
    return true;
  }

  PrefsFile& mFile;
};

void PrefsFile::WireTheCopy(std::unique_ptr<SqlConnection> copy, quint32 counter) {
  mTheFile = std::make_unique<TheFile>(*this);
  mCopy = std::make_unique<FileCopy>(*mTheFile, std::move(copy), counter);
  mCopy->adopting = [this] { mRows.AdoptingACopy(); };
  mCopy->adopted = [this](SqlConnection& before) { mRows.AdoptedACopy(before); };
}

bool PrefsFile::IsOpen() const {
  return mCopy && mDB->IsOpen() && (mState == OpenState::Opened || mState == OpenState::Created);
}

std::optional<FileCopy::File::Sent> PrefsFile::TakeSent() {
  std::lock_guard lock(mSentMutex);
  return std::exchange(mSent, std::nullopt);
}

SqlConnection& PrefsFile::Reader() { return mWriter ? mCopy->CaughtUp(mTogether) : mCopy->Db(); }

bool PrefsFile::Read(const Look& look) {
  if (!IsOpen()) return false;
  SqlConnection& copy = Reader();
  look(copy);
  const bool clean = !copy.HasError();
  ReportError();
  return clean;
}

void PrefsFile::ReadAsItIs(const Look& look) {
  if (mCopy) look(mCopy->Db());
}

bool PrefsFile::Write(Change change, OnFailure onFailure, bool buildsOnOurRows) {
  if (!IsOpen()) return false;
  SqlConnection& copy = Reader();
  const bool keepTheRest = onFailure == OnFailure::KeepTheRest;
  // On the copy first: what the program reads next sees the change.
  const bool made = RunChange(copy, change, keepTheRest);
  if (!made) {
    if (mTogetherDepth > 0) {
      // Wrong in itself: told when the writes together end.
      if (mTogetherErrorCode == 0) {
        mTogetherErrorCode = copy.ErrorCode();
        mTogetherErrorMessage = copy.ErrorMessage();
      }
      copy.ClearError();
    } else {
      ReportError();
    }
    // What worked of a change that keeps the rest goes to the file too.
    if (!keepTheRest) return false;
  }
  FileWriter::Pending pending{std::move(change), keepTheRest, buildsOnOurRows};
  if (mTogetherDepth > 0)
    mTogether.push_back(std::move(pending));
  else
    Hand({std::move(pending)});
  return made;
}

void PrefsFile::Hand(FileWriter::Batch batch) {
  if (!mWriter) return;
  const uint64_t number = mWriter->Put(batch, mCopy->UpTo());
  mCopy->Handed(number, std::move(batch));
}

void PrefsFile::BeginTogether() { ++mTogetherDepth; }

void PrefsFile::EndTogether() {
  if (mTogetherDepth == 0 || --mTogetherDepth > 0) return;
  if (!mTogether.empty() && mWriter) Hand(std::move(mTogether));
  mTogether.clear();
  if (mMakeAgainAfterTogether) MakeTheFileAgain();
  if (mTogetherErrorCode != 0) {
    const int code = mTogetherErrorCode;
    const QString message = std::move(mTogetherErrorMessage);
    mTogetherErrorCode = 0;
    mTogetherErrorMessage.clear();
    TellWrong(code, message);
  }
}

void PrefsFile::MakeTheFileAgain() {
  if (!mWriter || !mCopy) return;
  // Changes made on the copy and not yet handed would come twice: after them.
  if (mTogetherDepth > 0) {
    mMakeAgainAfterTogether = true;
    return;
  }
  mMakeAgainAfterTogether = false;
  if (auto everything = mCopy->Everything()) mWriter->Remake(std::move(everything));
}

void PrefsFile::AskForTheGameInPlayWhole() {
  QMetaObject::invokeMethod(
      mContext.get(),
      [this] {
        if (mWriter && IsOpen()) mRows.WriteTheGameInPlayWhole();
      },
      Qt::QueuedConnection);
}

bool PrefsFile::AllWritten() const { return !mWriter || mWriter->AllWritten(); }

void PrefsFile::FinishWriting() {
  if (mWriter) mWriter->Finish();
}

void PrefsFile::WaitBrieflyForTheFile() {
  mWaitMs = kStopWaitMs;
  if (!mEndBy) mEndBy = std::chrono::steady_clock::now() + kCheckAtTheEnd;
}

// ---------------------------------------------------------------------------------------
// What it tells

void PrefsFile::SetListener(PrefsFileListener* listener) { gListener = listener; }

void PrefsFile::ShowFatal(const QString& message, const QString& explanation, const QString& advice) {
  MessageDialog d;
  d.icon = MessageDialog::Icon::Stop;
  d.message = message;
  // Where the file lies goes with the explanation when there is one.
  const QString where = mPath.isEmpty() ? QString() : QLatin1Char('\n') + QDir::toNativeSeparators(mPath);
  if (explanation.isEmpty())
    d.message += where;
  else
    d.explanation = explanation + where;
  if (!advice.isEmpty()) d.explanation += QStringLiteral("\n\n") + advice;
  d.ShowModalWithin(nullptr);
}

void PrefsFile::ShowMessage(const QString& message, const QString& explanation) {
  MessageDialog d;
  d.icon = MessageDialog::Icon::Caution;
  d.message = message;
  d.explanation = explanation;
  d.ShowModalWithin(nullptr);
}

void PrefsFile::ReportError() {
  if (!mCopy || !mCopy->Db().HasError()) return;
  SqlConnection& copy = mCopy->Db();
  const int code = copy.ErrorCode();
  const QString message = copy.ErrorMessage();
  copy.ClearError();
  TellWrong(code, message);
}

bool PrefsFile::StillWaitingToTell() const {
  // Not once the file took everything, nor at the end: that is the end's question.
  return gListener && mWriter && !mClosing && !mWriter->AllWritten();
}

void PrefsFile::TellWaiting(SqlConnection::Blocker blocker) {
  if (StillWaitingToTell()) gListener->Waiting(blocker, mPath);
}

void PrefsFile::TellCauseChanged(SqlConnection::Blocker blocker) {
  if (StillWaitingToTell()) gListener->CauseChanged(blocker);
}

void PrefsFile::TellAllWritten() {
  if (gListener) gListener->AllWritten();
}

void PrefsFile::TellWrong(int code, const QString& message) {
  ShowMessage(QStringLiteral("Database Error ") + QString::number(code) + QStringLiteral(": ") + message, {});
}

void PrefsFile::TellMovedAside(FilePlace::What what, const QString& where) {
  // A notice now would go with the program before anyone read it.
  if (mClosing) {
    mMovedAtClose.emplace_back(what, where);
    return;
  }
  if (gListener) gListener->MovedAside(what, where);
}

void PrefsFile::TakeUntoldFromTheLastClose() {
  const QVariant untold = mRows.KeptPref(kUntoldPref);
  if (!untold.isValid()) return;
  std::vector<std::pair<FilePlace::What, QString>> told;
  for (const QString& line : StoredText(untold).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    const QString name = line.section(QLatin1Char('\t'), 0, 0);
    const QString where = line.section(QLatin1Char('\t'), 1);
    for (const auto& [what, known] : kWhatNames)
      if (name == known && !where.isEmpty()) told.emplace_back(what, where);
  }
  mMovedAtStart.insert(mMovedAtStart.begin(), told.begin(), told.end());
  Write([](SqlConnection& db) { DeletePref(db, kUntoldPref); });
}

void PrefsFile::KeepUntoldForTheNextStart() {
  QStringList lines;
  for (const auto& [what, where] : mMovedAtClose)
    for (const auto& [known, name] : kWhatNames)
      if (known == what) lines << name + QLatin1Char('\t') + where;
  mMovedAtClose.clear();
  if (!lines.isEmpty()) mRows.KeepPref(kUntoldPref, lines.join(QLatin1Char('\n')));
}

// ---------------------------------------------------------------------------------------
// The close

void PrefsFile::Close() {
  if (mTogetherDepth > 0) {
    mTogetherDepth = 1;
    EndTogether();
  }
  if (mWriter) {
    // From now on a wait is the end's question to tell, not the notice's; a full disk
    // gives up the room kept for this.
    mClosing = true;
    mWriter->SpendTheReserveAtNeed();
    // What the writer tells on its way is acted on: a copy it brought, a file to make again.
    auto told = [this] { QCoreApplication::sendPostedEvents(mContext.get()); };
    told();
    if (!QFileInfo::exists(mPath)) MakeTheFileAgain();
    // Everything goes to the file, however slow its disk; a file that cannot take it
    // gets a little more time, and then the player decides, while the writer goes on
    // trying: a file that takes everything meanwhile ends the question by itself.
    auto drain = [&] {
      while (!mWriter->Drain(mWaitMs, told))
        if (AskAtTheEnd() == PrefsFileListener::EndAnswer::GiveUp) return false;
      return true;
    };
    if (drain()) {
      // A file deleted meanwhile is made again whatever the time: the end never leaves
      // the path empty.
      if (!QFileInfo::exists(mPath)) {
        MakeTheFileAgain();
        drain();
      }
      // Once more, with SQLite's check of the whole file as the disk holds it: something
      // else put at the path since the last write, or damage the program's writes never
      // touched (a bad sector, a torn copy), is moved aside and the file made again, so
      // that the next start opens a sound file with everything. Only within the time the
      // end has: a check cut short says nothing, and a file too large to be made again in
      // time is left as it is, for the next start to recover. Nobody is asked about it.
      const auto deadline = mEndBy.value_or(std::chrono::steady_clock::now() + kCheckAtTheEnd);
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left > kCheckAtTheEnd / 20) {
        mWriter->SetDeadline(deadline);
        FileWriter::Pending check;
        check.checkWhole = true;
        mWriter->Put({check});
        mWriter->Drain(int(left.count()), told);
      }
      told();
      if (!mMovedAtClose.empty()) {
        mWriter->SetDeadline(std::nullopt);
        KeepUntoldForTheNextStart();
        drain();
      }
    }
    mWriter->Stop();
    mWriter.reset();
    // What the writer told since is said before the end; it changes nothing any more.
    QCoreApplication::sendPostedEvents(mContext.get());
    mContext.reset();
  }
  if (IsOpen()) ReportError();
  mCopy.reset();
  mDB->Close();
}

PrefsFileListener::EndAnswer PrefsFile::AskAtTheEnd() {
  if (!gListener) return PrefsFileListener::EndAnswer::GiveUp;
  // What the writer told before is said first.
  QCoreApplication::sendPostedEvents(mContext.get());
  FileWriter& writer = *mWriter;
  const auto cause = writer.Cause();
  return gListener->AtTheEnd(cause == SqlConnection::Blocker::None ? SqlConnection::Blocker::CannotWrite : cause, mPath,
                             [&writer]() -> std::optional<SqlConnection::Blocker> {
                               if (writer.AllWritten()) return std::nullopt;
                               return writer.Cause();
                             });
}

PrefsFile::~PrefsFile() = default;
