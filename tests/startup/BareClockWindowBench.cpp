// The floor for an idle window with a running clock: a bare Qt window whose label shows
// the seconds, set once a second. scripts/bench-play counts its wake-ups beside the
// program's, so that what Qt itself costs per tick is measured in the same run.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare clock"));
  window.resize(960, 720);
  auto* layout = new QVBoxLayout(&window);
  auto* clock = new QLabel(QStringLiteral("Time: 0:00"), &window);
  layout->addStretch();
  layout->addWidget(clock);
  int seconds = 0;
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, [&] {
    ++seconds;
    clock->setText(QStringLiteral("Time: %1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0')));
  });
  tick.start(1000);
  window.show();
  return QApplication::exec();
}
