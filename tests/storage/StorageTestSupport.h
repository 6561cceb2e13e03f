#pragma once
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QThread>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "tests/support/PrefsDatabaseTesting.h"
#include "platform/FolderItem.h"
#include "platform/MessageDialog.h"
#include "storage/PrefsDatabase.h"
#include "tests/storage/FaultyFile.h"

// Readable failure output.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << "[" << l.join(", ").toStdString() << "]"; }

// Lets the events of this thread run for ms: what the writer tells is said.
inline void Deliver(int ms = 0) {
  QElapsedTimer clock;
  clock.start();
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (ms > 0) QThread::msleep(5);
  } while (clock.elapsed() < ms);
}

inline QString CauseName(SqlConnection::Blocker cause) {
  switch (cause) {
    case SqlConnection::Blocker::None: return "none";
    case SqlConnection::Blocker::OtherProgram: return "another program";
    case SqlConnection::Blocker::DiskFull: return "a full disk";
    case SqlConnection::Blocker::CannotWrite: return "cannot be written";
    case SqlConnection::Blocker::IoError: return "an I/O error";
  }
  return "?";
}

inline QString WhatName(FilePlace::What what) {
  switch (what) {
    case FilePlace::What::Empty: return "an empty file";
    case FilePlace::What::NotADatabase: return "not a database";
    case FilePlace::What::OtherDatabase: return "another program's database";
    case FilePlace::What::Folder: return "a folder";
    case FilePlace::What::Damaged: return "a damaged file";
    case FilePlace::What::Link: return "a link";
    default: return "?";
  }
}

// What the storage tells of the file, as words a test compares: the waits, the end's
// question and what was moved aside among the messages ("changes wait: <cause>",
// "lost: <cause>", "moved aside: <what> to <where>"), and every event, in order, among
// the file's news ("cause: <cause>" and "written" too).
class FileNewsRecorder : public PrefsFileListener {
 public:
  FileNewsRecorder(QStringList& messages, QStringList& news) : mMessages(messages), mNews(news) {}
  void Waiting(Blocker cause, const QString&) override { Record(mMessages, "changes wait: " + CauseName(cause)); }
  void CauseChanged(Blocker cause) override { mNews << "cause: " + CauseName(cause); }
  void AllWritten() override { mNews << "written"; }
  void MovedAside(FilePlace::What what, const QString& where) override {
    Record(mMessages, "moved aside: " + WhatName(what) + " to " + where);
  }
  EndAnswer AtTheEnd(Blocker cause, const QString&,
                     const std::function<std::optional<Blocker>()>& stillWaiting) override {
    Record(mMessages, "lost: " + CauseName(cause));
    return atTheEnd ? atTheEnd(cause, stillWaiting) : EndAnswer::GiveUp;
  }
  // How the end's question is answered; unset, it gives up at once.
  std::function<EndAnswer(Blocker, const std::function<std::optional<Blocker>()>&)> atTheEnd;

 private:
  void Record(QStringList& list, const QString& what) {
    list << what;
    mNews << what;
  }
  QStringList& mMessages;
  QStringList& mNews;
};

// A temporary preferences folder and a record of every message the storage shows.
class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mDir.isValid());
    FolderItem::SetPreferencesFolderOverride(mDir.path());
    SetMessagePresenter([this](const MessageDialog& d, QWidget*) {
      mMessages << d.message;
      mExplanations << d.explanation;
      return MessageDialog::Button::Action;
    });
    PrefsDatabaseClass::SetListener(&mFileNews);
  }
  void TearDown() override {
    gPrefsDatabase.reset();
    PrefsDatabaseClass::SetListener(nullptr);
    SetMessagePresenter({});
    FolderItem::SetPreferencesFolderOverride(QString());
  }

  QString PrefsPath() const { return mDir.filePath(PrefsDatabaseClass::kFileName); }

  // Runs SQL straight on the file, behind the storage's back, once the program's own
  // writes are in (or were tried).
  void Sql(const QString& sql, const QString& path = {}) {
    if (gPrefsDatabase) PrefsDatabaseTesting::FinishWriting(*gPrefsDatabase);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((path.isEmpty() ? PrefsPath() : path).toUtf8().constData(), &db), SQLITE_OK);
    // The writer may be looking at the file this very moment, as another program would wait.
    sqlite3_busy_timeout(db, 5000);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    const QString message = error ? QString::fromUtf8(error) : QString();
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << sql.toStdString() << ": " << message.toStdString();
  }

  // The rows of a query on the file (at path, when given), each row's columns joined by
  // "|", once the program's own writes are in (or were tried).
  QStringList Rows(const QString& sql, const QString& path = {}) {
    if (gPrefsDatabase) PrefsDatabaseTesting::FinishWriting(*gPrefsDatabase);
    QStringList rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((path.isEmpty() ? PrefsPath() : path).toUtf8().constData(), &db, SQLITE_OPEN_READONLY,
                        nullptr) != SQLITE_OK) {
      sqlite3_close(db);
      return {QStringLiteral("<open failed>")};
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK) {
      rows << QStringLiteral("<error> ") + QString::fromUtf8(sqlite3_errmsg(db));
    } else {
      while (sqlite3_step(stmt) == SQLITE_ROW) {
        QStringList cols;
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
          const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
          cols << (text ? QString::fromUtf8(text) : QStringLiteral("NULL"));
        }
        rows << cols.join(QLatin1Char('|'));
      }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
  }

  // Lets the writer and what it tells run until everything is in the file. A test that
  // expects it written waits for that, however loaded the machine: the bound only ends a
  // test that would otherwise hang. One that expects it not written gives its own time.
  static bool WaitUntilWritten(PrefsDatabaseClass& db, int ms = 120000) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
      Deliver();
      PrefsDatabaseTesting::FinishWriting(db);
      Deliver();
      if (db.AllWritten()) return true;
      if (clock.elapsed() > ms) return false;
      Deliver(10);
    }
  }
  // The first page of a table in a file.
  static int PageOf(const QString& path, const char* table) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name = ?1", -1, &s, nullptr);
    sqlite3_bind_text(s, 1, table, -1, SQLITE_STATIC);
    const int page = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : 0;
    sqlite3_finalize(s);
    sqlite3_close(db);
    return page;
  }
  PrefsDatabaseClass& Open() {
    gPrefsDatabase = std::make_unique<PrefsDatabaseClass>();
    return *gPrefsDatabase;
  }

  QTemporaryDir mDir;
  QStringList mMessages;
  QStringList mExplanations;  // one per message shown through MessageDialog
  QStringList mNews;          // everything told of the file, in order
  FileNewsRecorder mFileNews{mMessages, mNews};
};

// Every file the test opens goes through the fault shim; no fault, followed folder or
// folder-sync hook is left to the next test.
class FaultyStorageTest : public StorageTest {
 protected:
  // How many of the calls run makes fault could fail: the points to put it at in turn.
  static int CallsFaultCouldFail(faultyfile::Fault fault, const std::function<void()>& run) {
    faultyfile::Set(fault, INT_MAX, 0);
    run();
    const int calls = faultyfile::CallsFailedBy(fault);
    faultyfile::Count();
    return calls;
  }
  void SetUp() override {
    StorageTest::SetUp();
    ASSERT_TRUE(faultyfile::Install());
    faultyfile::Count();
  }
  void TearDown() override {
    FilePlace::SetAfterFolderSyncForTesting({});
    faultyfile::Follow(nullptr);
    faultyfile::Count();
    StorageTest::TearDown();
  }
};

// While it lives, the temporary folder is one that cannot be used (a full or read-only
// /tmp): the program must need none.
class NoTemporaryFolder {
 public:
  explicit NoTemporaryFolder(const QString& missing) : mBefore(qgetenv("TMPDIR")) {
    qputenv("TMPDIR", missing.toUtf8());
  }
  ~NoTemporaryFolder() { qputenv("TMPDIR", mBefore); }

 private:
  QByteArray mBefore;
};

inline QByteArray BytesOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A new file of bytes, or one made to hold only them.
inline bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Bytes written back over the file in place (a backup restored, a sync tool), never
// leaving it empty on the way.
inline bool WriteBack(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::ReadWrite) && f.write(bytes) == bytes.size() && f.resize(bytes.size());
}

inline QByteArray FileHash(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// SQLite counts, in the file's header, every transaction that changed the file.
inline quint32 FileChangeCounter(const QString& path) {
  if (gPrefsDatabase) PrefsDatabaseTesting::FinishWriting(*gPrefsDatabase);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return 0;
  const QByteArray head = file.read(28);
  if (head.size() < 28) return 0;
  return (quint32(uchar(head[24])) << 24) | (quint32(uchar(head[25])) << 16) | (quint32(uchar(head[26])) << 8) |
         quint32(uchar(head[27]));
}

// Another program's connection holding the file's lock while it lives.
class Holder {
 public:
  explicit Holder(const QString& path) {
    EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &mDb), SQLITE_OK);
    // The writer may be looking at a change this very moment: wait, as another program would.
    sqlite3_busy_timeout(mDb, 5000);
    EXPECT_EQ(sqlite3_exec(mDb, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  ~Holder() {
    sqlite3_exec(mDb, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(mDb);
  }

 private:
  sqlite3* mDb = nullptr;
};

// Display names that must survive storage unchanged.
inline const QString kTypographic = QString::fromUtf8("Baker\u2019s Dozen");
inline const QString kAscii = QStringLiteral("Baker's Dozen");

// A forked copy of the test process running body at the same time as the test. What body
// returns (nothing when all went well) comes back through a pipe; a body may also end
// with _exit(kSkipStatus) when this system cannot run it.
class ChildProcess {
 public:
  static constexpr int kSkipStatus = 77;

  explicit ChildProcess(const std::function<QString()>& body) {
    if (pipe(mPipe) != 0) return;
    mPid = fork();
    if (mPid != 0) {
      close(mPipe[1]);
      return;
    }
    close(mPipe[0]);
    const QByteArray report = body().toUtf8();
    ssize_t written = 0;
    while (written < report.size()) {
      const ssize_t n = write(mPipe[1], report.constData() + written, report.size() - written);
      if (n <= 0) break;
      written += n;
    }
    _exit(report.isEmpty() ? 0 : 1);
  }
  ~ChildProcess() { Wait(); }

  // Waits for the child to end: its exit status (-1 when it did not run or end normally).
  int Wait() {
    if (mPid <= 0) return mStatus;
    QByteArray bytes;
    char buffer[512];
    ssize_t n;
    while ((n = read(mPipe[0], buffer, sizeof buffer)) > 0) bytes.append(buffer, n);
    close(mPipe[0]);
    mReport = QString::fromUtf8(bytes);
    int status = 0;
    if (waitpid(mPid, &status, 0) == mPid && WIFEXITED(status)) mStatus = WEXITSTATUS(status);
    mPid = 0;
    return mStatus;
  }
  const QString& Report() const { return mReport; }

 private:
  int mPipe[2] = {-1, -1};
  pid_t mPid = -1;
  int mStatus = -1;
  QString mReport;
};
