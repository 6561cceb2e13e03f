#include <QApplication>
#include <QSessionManager>
#include <QTimer>

#include "app/App.h"
#include "app/AppIdentity.h"
#include "app/MainMenuBar.h"
#include "app/SingleInstance.h"
#include "platform/ScreenColormap.h"
#include "platform/SessionConnection.h"
#include "platform/StopSignals.h"
#include "storage/PrefsDatabase.h"

int main(int argc, char** argv) {
  // Before anything opens a file: a closed standard error would otherwise become the
  // display's connection or the preferences file, and our messages would go into it.
  StopSignals::OpenClosedStandardDescriptors();
  // Messages go to standard error, which may be a pipe whose reader has gone.
  StopSignals::SurviveClosedOutput();
  QApplication application(argc, argv);
  UseScreenColormapForEveryWindow();
  GoOnWhenTheSessionIsLost();
  AppIdentity::Apply();
  // Until start-up has opened its first window, closing a message must not end the run.
  QApplication::setQuitOnLastWindowClosed(false);

  // One copy per preferences file: a later one brings the first forward instead.
  SingleInstance instance(PrefsDatabaseClass::DefaultFilePath());
  if (!instance.IsFirst()) {
    instance.AskFirstToComeForward();
    return 0;
  }

  int status = 0;
  {
    App app;
    QObject::connect(&instance, &SingleInstance::ComeForwardRequested, &app, &App::BringToFront);
    // A logout, a shutdown or a closed terminal must not lose the game in progress.
    StopSignals stopSignals;
    QObject::connect(&stopSignals, &StopSignals::StopRequested, &app, &App::StopKeepingGame);
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &app,
                     [&app](QSessionManager&) { app.KeepGameForSession(); });
    QTimer::singleShot(0, &app, [&app] {
      if (!app.Event_Open()) QCoreApplication::exit(1);
    });
    status = QApplication::exec();
    app.Event_Close();
  }
  MainMenuBar::DestroyInstance();
  return status;
}
