// Start-up cost of reading the card artwork: every face, back, placeholder and marker.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "platform/FolderItem.h"
#include "resources/ResourcePictures.h"

static void BM_PreloadAll(benchmark::State& state) {
  FolderItem::SetResourcesFolderOverride(QStringLiteral(DECKLANE_RESOURCES_DIR));
  for (auto _ : state) {
    // Emptying the caches inside the loop makes each iteration load the artwork anew; otherwise
    // later ones would find it already cached.
    ResourcePicture::ResetCachesForTesting();
    ResourcePicture::PreloadAll();
  }
  ResourcePicture::ResetCachesForTesting();
}
BENCHMARK(BM_PreloadAll)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // Must precede the QGuiApplication, which picks its platform plugin on construction; offscreen
  // needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
