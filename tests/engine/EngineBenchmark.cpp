#include <QApplication>
#include <benchmark/benchmark.h>

#include "tests/engine/HarnessPatience.h"
#include "tests/harness/TableHarness.h"

namespace {

const QString kPatience = QString::fromLatin1(HarnessPatience::kName);

// A new deal of the test game: deck, game object and piles, deal, full redraw and flip.
void BM_NewGame(benchmark::State& state) {
  TableHarness h;
  h.Table().ChangeCardSize(3);
  int32_t deal = 1;
  for (auto _ : state) {
    h.Table().NewGame(kPatience, deal);
    deal = deal % 1000 + 1;
  }
}
BENCHMARK(BM_NewGame)->Unit(benchmark::kMicrosecond);

// The full redraw that ends a deal, a release and an undo: erase, every pile, flip.
void BM_FullDraw(benchmark::State& state) {
  TableHarness h;
  h.Table().ChangeCardSize(3);
  h.NewGame(kPatience, 1);
  for (auto _ : state) h.Table().Draw(true);
}
BENCHMARK(BM_FullDraw)->Unit(benchmark::kMicrosecond);

// One undo after a move: snapshot put back, piles rebuilt, full redraw. The move itself
// (a stock card to the waste with its animation) is set up outside the timing.
void BM_Undo(benchmark::State& state) {
  TableHarness h;
  h.Table().ChangeCardSize(3);
  h.NewGame(kPatience, 1);
  auto* game = h.Game<HarnessPatience>();
  for (auto _ : state) {
    state.PauseTiming();
    h.Click(h.PointOnPile(game->stock));
    state.ResumeTiming();
    h.Table().GameUndo();
  }
}
BENCHMARK(BM_Undo)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
