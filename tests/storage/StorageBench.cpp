#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "platform/MessageDialog.h"
#include "storage/PrefsDatabase.h"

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

}  // namespace

BENCHMARK_MAIN();
