// The floor for start-up: a bare Qt window, built with the program's own flags.
// scripts/bench-startup times it against the program.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare"));
  window.resize(600, 400);
  window.show();
  return QApplication::exec();
}
