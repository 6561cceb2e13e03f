#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/MessageDialog.h"
#include "storage/PrefsDatabase.h"
#include "tests/support/PrefsDatabaseTesting.h"

namespace {

// A one-deck game's saved block with 50 undo snapshots: header, 52 cards, 50 snapshots.
QByteArray OneDeckBlock() {
  QByteArray block(26 + 20 * 52 + 50 * (20 * 52 + 12), '\0');
  for (qsizetype i = 0; i < block.size(); ++i) block[i] = static_cast<char>((i * 37 + 11) & 0xFF);
  return block;
}

struct Fixture {
  Fixture() : db(dir.filePath(PrefsDatabaseClass::kFileName)) {
    SetMessagePresenter([this](const MessageDialog&, QWidget*) {
      ++errors;
      return MessageDialog::Button::Action;
    });
  }
  ~Fixture() { SetMessagePresenter({}); }
  int errors = 0;
  QTemporaryDir dir;
  PrefsDatabaseClass db;
};

void BM_SetStats(benchmark::State& state) {
  Fixture f;
  StatClass stats;
  for (auto _ : state) {
    ++stats.mTotal;
    f.db.SetStats(QStringLiteral("Klondike"), stats);
  }
  state.counters["errors"] = f.errors;
}
BENCHMARK(BM_SetStats)->Unit(benchmark::kMicrosecond);

void BM_SetSaveGame(benchmark::State& state) {
  Fixture f;
  const QByteArray block = OneDeckBlock();
  for (auto _ : state) f.db.SetSaveGame(QStringLiteral("Klondike"), block, 123456789, false);
  state.SetBytesProcessed(state.iterations() * block.size());
  state.counters["errors"] = f.errors;
}
BENCHMARK(BM_SetSaveGame)->Unit(benchmark::kMicrosecond);

void BM_SaveGameRoundTrip(benchmark::State& state) {
  Fixture f;
  const QByteArray block = OneDeckBlock();
  QByteArray read;
  QDateTime when;
  qint32 deal = 0;
  bool winnable = false;
  for (auto _ : state) {
    f.db.SetSaveGame(QStringLiteral("Klondike"), block, 123456789, false);
    if (!f.db.GetSaveGame(QStringLiteral("Klondike"), read, when, deal, winnable) || read != block) ++f.errors;
  }
  state.counters["errors"] = f.errors;
}
BENCHMARK(BM_SaveGameRoundTrip)->Unit(benchmark::kMicrosecond);

// What the process holds in memory now.
double ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return double(resident) * double(sysconf(_SC_PAGESIZE));
}

// What the process has read from files so far, through any call.
double BytesRead() {
  std::ifstream io("/proc/self/io");
  std::string key;
  double value = 0;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  return 0;
}

// A file of about 85 MB, 100 saved games of a long game each, changed behind the
// program's back while it plays: an older copy of it put over the path (a backup put
// back, a sync client), or one row updated by another program. The play runs on this
// thread as the event thread does: a read at every turn of the loop, a write now and then.
// Reported: the longest a turn took, how long until the reads see the change, what was
// read from files meanwhile (in files' worth), and what the process holds before and a
// few seconds after.
void BM_LargeFileChangedBehindItsBack(benchmark::State& state) {
  const bool putBack = state.range(0) == 0;
  for (auto _ : state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(PrefsDatabaseClass::kFileName);
    int errors = 0;
    SetMessagePresenter([&errors](const MessageDialog&, QWidget*) {
      ++errors;
      return MessageDialog::Button::Action;
    });
    {
      PrefsDatabaseClass db(path);
      QByteArray block(640 * 1024, '\0');
      for (int game = 0; game < 100; game += 10) {
        PrefsDatabaseClass::WritesTogether together(&db);
        for (int g = game; g < game + 10; ++g) {
          for (qsizetype i = 0; i < block.size(); ++i) block[i] = static_cast<char>((i * 37 + g * 11) & 0xFF);
          db.SetSaveGame(QStringLiteral("Game %1").arg(g, 3, 10, QLatin1Char('0')), block, g, false);
        }
      }
      db.SetPref(QStringLiteral("BenchMark"), 1);
    }
    const double fileBytes = double(QFile(path).size());
    // Taken as the program starts.
    const QString older = dir.filePath(QStringLiteral("older"));
    QFile::copy(path, older);
    PrefsDatabaseClass db(path);
    db.SetPref(QStringLiteral("BenchMark"), 2);
    PrefsDatabaseTesting::FinishWriting(db);
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 500) {
      QCoreApplication::processEvents();
      QThread::msleep(5);
    }
    // What is held before, without what was freed and not yet given back.
    ::malloc_trim(0);
    const double before = ResidentBytes();
    const double readBefore = BytesRead();

    if (putBack) {
      if (std::rename(QFile::encodeName(older).constData(), QFile::encodeName(path).constData()) != 0) ++errors;
    } else {
      sqlite3* other = nullptr;
      if (sqlite3_open(QFile::encodeName(path).constData(), &other) != SQLITE_OK) ++errors;
      sqlite3_busy_timeout(other, 5000);
      if (sqlite3_exec(other, "UPDATE Prefs SET PrefValue = 3 WHERE PrefName = 'BenchMark'", nullptr, nullptr,
                       nullptr) != SQLITE_OK)
        ++errors;
      sqlite3_close(other);
    }
    const int expected = putBack ? 1 : 3;

    QElapsedTimer clock;
    clock.start();
    qint64 longest = 0, seenAt = -1, turnStart = 0;
    double peak = before;
    int moves = 0;
    bool ownWritesSeen = true;
    while (clock.elapsed() < 120000) {
      turnStart = clock.nsecsElapsed();
      QCoreApplication::processEvents();
      const bool seen = db.GetPref(QStringLiteral("BenchMark")).toInt() == expected;
      if (clock.elapsed() / 100 > moves) {
        // A move: read back at once, whatever copy is on its way.
        db.SetPref(QStringLiteral("BenchMoves"), ++moves);
        if (db.GetPref(QStringLiteral("BenchMoves")).toInt() != moves) ownWritesSeen = false;
      }
      longest = std::max(longest, clock.nsecsElapsed() - turnStart);
      peak = std::max(peak, ResidentBytes());
      if (seen && seenAt < 0) seenAt = clock.elapsed();
      if (seenAt >= 0 && clock.elapsed() - seenAt > 3000 && db.AllWritten()) break;
      QThread::msleep(2);
    }
    const double after = ResidentBytes();
    state.counters["file_MB"] = fileBytes / 1e6;
    state.counters["longest_turn_ms"] = double(longest) / 1e6;
    state.counters["seen_after_ms"] = double(seenAt);
    state.counters["read_files"] = (BytesRead() - readBefore) / fileBytes;
    state.counters["rss_before_MB"] = before / 1e6;
    state.counters["rss_peak_MB"] = peak / 1e6;
    state.counters["rss_after_MB"] = after / 1e6;
    state.counters["rss_after_ratio"] = after / before;
    state.counters["own_writes_seen"] = ownWritesSeen ? 1 : 0;
    state.counters["errors"] = errors;
    SetMessagePresenter({});
  }
}
BENCHMARK(BM_LargeFileChangedBehindItsBack)
    ->ArgName("outside_update")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

// The preferences file tells its thread of the writer's news through Qt's events.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
