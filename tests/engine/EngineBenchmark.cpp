#include <QApplication>
#include <benchmark/benchmark.h>

#include "tests/engine/HarnessPatience.h"
#include "tests/harness/TableHarness.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
