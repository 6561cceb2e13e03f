#include <QApplication>
#include <QTimer>

#include "app/App.h"
#include "app/Globals.h"
#include "app/MainMenuBar.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Decklane"));
  QApplication::setApplicationVersion(QString::fromLatin1(Globals::kProgramVersion));
  // Until start-up has opened its first window, closing a message must not end the run.
  QApplication::setQuitOnLastWindowClosed(false);

  int status = 0;
  {
    App app;
    QTimer::singleShot(0, &app, [&app] {
      if (!app.Event_Open()) QCoreApplication::exit(1);
    });
    status = QApplication::exec();
    app.Event_Close();
  }
  MainMenuBar::DestroyInstance();
  return status;
}
