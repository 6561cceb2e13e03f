// Manual check of the synchronisation window against a local server:
//   sync_window_tool progress|complete|error
// progress answers slowly so the first page stays up; complete exchanges a few deals;
// error points the window at a closed port. The program ends when the window closes.
#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>

#include "LoopbackHttpServer.h"
#include "storage/PrefsDatabase.h"
#include "sync/SyncProtocol.h"
#include "sync/SyncWindow.h"

// Sets up the exchange inside one process: a throwaway preferences database holds a few wins still
// to upload, and a loopback server answers from a fake site. The server's address goes into the
// preferences before the window opens. The window hangs on a small finder widget and starts once
// the event loop runs.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("complete");

  QTemporaryDir dir;
  gPrefsDatabase = std::make_unique<PrefsDatabaseClass>(dir.filePath(QStringLiteral("tool.prefs")));
  if (!gPrefsDatabase->IsOpen()) return 1;

  const QStringList games = {QStringLiteral("Accordian"), QStringLiteral("Aces Up"),
                             QString::fromUtf16(u"Baker\u2019s Dozen"), QStringLiteral("Mrs. Mop"),
                             QString::fromUtf16(u"Will o\u2019 the Wisp"), QStringLiteral("Yukon"),
                             QStringLiteral("Ziggurat"), QStringLiteral("Zingara")};
  gPrefsDatabase->AddUnsyncedWinnableGame(games[2], 12);
  gPrefsDatabase->AddUnsyncedWinnableGame(games[2], 345);
  gPrefsDatabase->AddUnsyncedWinnableGame(games[4], 7);

  FakeDealSite site;
  QList<int> many;
  for (int i = 1; i <= 1500; ++i) many.append(1000 + i);
  // The site's keys are not the listed names: the curly apostrophe becomes a straight one, and the
  // dot and the space of "Mrs. Mop" each become an underscore.
  site.games[QStringLiteral("Baker's_Dozen")] = {many, 100};
  site.games[QStringLiteral("Mrs__Mop")] = {{201, 202, 203}, 2};
  const int delay = mode == QStringLiteral("progress") ? 700 : 0;
  LoopbackHttpServer server([&](const HttpRequest& request) {
    HttpReply reply = site.Answer(request);
    reply.delayMs = delay;
    return reply;
  });
  QString address = server.BaseAddress();
  // This server is destroyed at the end of the block, so its address outlives it and nothing
  // listens there.
  if (mode == QStringLiteral("error")) {
    LoopbackHttpServer closed([](const HttpRequest&) { return HttpReply::Ok(""); });
    address = closed.BaseAddress();
  }
  gPrefsDatabase->SetPref(QString::fromLatin1(syncproto::kBaseAddressPref), address);

  QWidget finder;
  finder.setWindowTitle(QStringLiteral("Game Finder"));
  finder.resize(640, 420);
  auto* layout = new QVBoxLayout(&finder);
  layout->addWidget(new QLabel(QStringLiteral("Winnable Deals"), &finder));
  finder.show();

  QTimer::singleShot(200, &finder, [&] {
    SyncWindow* window = SyncWindow::Open(&finder, games, [] { std::puts("deals changed"); });
    // The finder is still open at this point, so closing the last window cannot be what ends the
    // program.
    QObject::connect(window, &QObject::destroyed, &app, &QApplication::quit);
  });
  QTimer::singleShot(120000, &app, &QApplication::quit);
  const int result = app.exec();
  // The global would outlive main's locals; it is released here, before the temporary directory
  // holding its file is removed.
  gPrefsDatabase.reset();
  return result;
}
