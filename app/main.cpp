#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Decklane"));
  QLabel window(QStringLiteral("Decklane"));
  window.resize(780, 520);
  window.show();
  return QApplication::exec();
}
