/*
 * Runs whole synchronisations through the real SyncWindow against an HTTP server on this machine,
 * then checks the requests, the window and the preferences database. The SyncRun fixture ties them
 * together: it writes the server's address into the preferences, the window sends its requests
 * there, and the handler notes what the window shows before it answers. An answer comes from
 * mInject if that gives one, otherwise from the fake site in mSite. Nothing advances unless events
 * are processed, so tests wait through WaitUntil or Settle and never just sleep. Tests with a
 * table call StartCase before they queue deals or change the address, because it replaces both the
 * database and the server.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

#include "LoopbackHttpServer.h"
#include "platform/MessageDialog.h"
#include "storage/PrefsDatabase.h"
#include "sync/HTTPSocket.h"
#include "sync/SyncProtocol.h"
#include "sync/SyncWindow.h"

namespace {

// The display names carry the curly apostrophe, as the database keys do here; the fake site is
// keyed by web name, "Baker's_Dozen" with the plain one.
const QString kBakers = QString::fromUtf16(u"Baker\u2019s Dozen");
const QString kMrsMop = QStringLiteral("Mrs. Mop");
const QString kWisp = QString::fromUtf16(u"Will o\u2019 the Wisp");

QString S(const char16_t* text) { return QString::fromUtf16(text); }

// Returns true as soon as done() holds and false once ms have passed. The condition is tested
// before any event is processed, so one that holds already returns at once.
bool WaitUntil(const std::function<bool()>& done, int ms = 8000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // No event loop runs here, so deferred deletions are done by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A short pause keeps the loop from taking a whole processor core while it waits for the
    // network.
    QThread::msleep(2);
  }
  return true;
}

// The condition can't come true, so this processes events for the full time. Tests use it to show
// that nothing more happens, such as a further request after an error.
void Settle(int ms) {
  WaitUntil([] { return false; }, ms);
}

// What the window showed when a request reached the server.
struct Seen {
  QByteArray path, body;
  QString game, stage;
  // -1 marks a request that arrived while mWindow was not set; a bar that was really read as empty
  // gives 0.
  int dealsMax = -1, dealsValue = -1, gamesValue = -1;
};

// SetUp and TearDown switch program-wide state: the database in gPrefsDatabase, the message
// presenter and the HTTP limits. A test may change them freely, since TearDown puts them back, but
// two of these tests can't run at the same time in one process.
class SyncRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mDir.isValid());
    gPrefsDatabase = std::make_unique<PrefsDatabaseClass>(mDir.filePath(QStringLiteral("test.prefs")));
    ASSERT_TRUE(gPrefsDatabase->IsOpen());
    // Dialogs are recorded and answered at once, as a modal one would block the test. None is
    // expected in these tests: TearDown fails if the list holds anything.
    SetMessagePresenter([this](const MessageDialog& dialog, QWidget*) {
      mMessages << dialog.message;
      return MessageDialog::Button::Action;
    });
    // Idle limit and total limit in milliseconds, then the byte limit of 1 MiB. They are short so
    // that a silent server ends a run in about a second.
    HTTPSocket::DefaultLimits() = {1000, 4000, 1 << 20};
    StartServer();
  }

  // A new server on a new port: Qt keeps state per host and port after a dropped
  // connection, which a case must not inherit from the one before.
  void StartServer() {
    // The new server is built before the assignment destroys the old one, so for a moment both
    // hold a port and the two ports differ.
    mServer = std::make_unique<LoopbackHttpServer>([this](const HttpRequest& request) {
      Seen seen;
      seen.path = request.path;
      seen.body = request.body;
      // Taken on arrival, before any answer, so the texts and bars are those the player sees while
      // this request is under way.
      if (mWindow) {
        seen.game = mWindow->GameNameStaticText->text();
        seen.stage = mWindow->GameNumberStaticText->text();
        seen.dealsMax = mWindow->NumberSyncProgressBar->maximum();
        seen.dealsValue = mWindow->NumberSyncProgressBar->value();
        seen.gamesValue = mWindow->GameSyncProgressBar->value();
      }
      // Added before the answer is chosen, so requests that are dropped or left hanging are
      // counted too.
      mSeen.append(seen);
      if (mInject) {
        if (std::optional<HttpReply> reply = mInject(request)) return *reply;
      }
      return mSite.Answer(request);
    });
    // Needs an open database, which is why SetUp and StartCase create that first.
    UseServer(mServer->BaseAddress());
  }

  // The window has to be gone before the presenter and the database are taken away, as it may use
  // both until then. The presenter also holds a pointer to this fixture and must not outlive it.
  // Closing the database here comes before mDir deletes its folder.
  void TearDown() override {
    if (mWindow) mWindow->close();
    Settle(50);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetMessagePresenter({});
    HTTPSocket::DefaultLimits() = {};
    gPrefsDatabase.reset();
    EXPECT_TRUE(mMessages.isEmpty()) << mMessages.join(QLatin1Char('\n')).toStdString();
  }

  void UseServer(const QString& address) {
    gPrefsDatabase->SetPref(QString::fromLatin1(syncproto::kBaseAddressPref), address);
  }

  // Starts a case of a table from an empty preferences file and a new server.
  void StartCase() {
    // The old database is let go before its file is removed, since an open file can't be deleted
    // on every platform. mSite, mInject and mRefreshes keep their values from the case before, so
    // a case sets the games and the injection it needs.
    gPrefsDatabase.reset();
    QFile::remove(mDir.filePath(QStringLiteral("test.prefs")));
    gPrefsDatabase = std::make_unique<PrefsDatabaseClass>(mDir.filePath(QStringLiteral("test.prefs")));
    mSeen.clear();
    StartServer();
  }

  // Runs a synchronisation until it leaves its first page; returns that page.
  int Run(const QStringList& games, int ms = 8000) {
    // The result is 1 for the page with the totals, 2 for the error page, and -1 if the time ran
    // out or the window went away by itself. The window stays open afterwards, so the test can
    // read it and has to close it.
    mWindow = SyncWindow::Open(nullptr, games, [this] { ++mRefreshes; });
    if (!WaitUntil([this] { return !mWindow || mWindow->SyncPagePanel->currentIndex() != 0; }, ms)) return -1;
    return mWindow ? mWindow->SyncPagePanel->currentIndex() : -1;
  }

  void Queue(const QString& game, std::initializer_list<int> deals) {
    for (int deal : deals) gPrefsDatabase->AddUnsyncedWinnableGame(game, deal);
  }
  // A missing preference reads as 0 here, so a test that cares whether the key exists must ask
  // GetPref itself.
  int32_t HighestId(const QString& game) {
    return PrefToInt(gPrefsDatabase->GetPref(syncproto::HighestIdKey(game))).value_or(0);
  }
  int CountOf(const QByteArray& path) const {
    return static_cast<int>(std::count_if(mSeen.begin(), mSeen.end(), [&](const Seen& s) { return s.path == path; }));
  }

  QTemporaryDir mDir;
  QStringList mMessages;
  FakeDealSite mSite;
  // Returning nullopt passes the request on to mSite, so an injection can change a single answer
  // and leave the rest of the exchange normal.
  std::function<std::optional<HttpReply>(const HttpRequest&)> mInject;
  std::unique_ptr<LoopbackHttpServer> mServer;
  QList<Seen> mSeen;
  // Turns null when the window is deleted, which is how the tests see that it has closed.
  QPointer<SyncWindow> mWindow;
  int mRefreshes = 0;
};

TEST_F(SyncRun, UploadsCountsAndDownloadsSeveralGamesInBatches) {
  Queue(kBakers, {12, 345});
  Queue(kWisp, {7});
  // Record 1 counts as fetched already, so this game starts at StartID 2 and deal 201 must not
  // arrive.
  gPrefsDatabase->SetPref(syncproto::HighestIdKey(kMrsMop), 1);
  mSite.games[QStringLiteral("Baker's_Dozen")] = {{101, 102, 103, 104, 105}, 2};
  mSite.games[QStringLiteral("Mrs__Mop")] = {{201, 202, 203}, 2};

  ASSERT_EQ(Run({QStringLiteral("Accordian"), kBakers, kMrsMop, kWisp}), 1);

  // With batches of 2, the five deals end at record ids 2, 4 and 5, so the requests start at 1, 3,
  // 5 and finally 6, which gets END. A game with nothing queued sends no upload, and a count of 0
  // sends no download. The deals bar shows what came before the request, and the games bar the
  // place of the current game, counted from 1.
  const struct {
    const char* path;
    const char* body;
    QString game, stage;
    int dealsMax, dealsValue, gamesValue;
  } expected[] = {
      {"/sync/getgamenumbercount.php", "GameName=Accordian&StartID=1", QStringLiteral("Accordian"), S(u"Syncing\u2026"), 0, 0, 1},
      {"/sync/addgamenumbers.php", "GameName=Baker's%5FDozen&GameNumbers=12%2C345", kBakers, S(u"Sending 2 deals\u2026"), 0, 0, 2},
      {"/sync/getgamenumbercount.php", "GameName=Baker's%5FDozen&StartID=1", kBakers, S(u"Sending 2 deals\u2026"), 0, 0, 2},
      {"/sync/getgamenumbers.php", "GameName=Baker's%5FDozen&StartID=1", kBakers, S(u"Retrieving 5 deals\u2026"), 5, 0, 2},
      {"/sync/getgamenumbers.php", "GameName=Baker's%5FDozen&StartID=3", kBakers, S(u"Retrieving 5 deals\u2026"), 5, 2, 2},
      {"/sync/getgamenumbers.php", "GameName=Baker's%5FDozen&StartID=5", kBakers, S(u"Retrieving 5 deals\u2026"), 5, 4, 2},
      {"/sync/getgamenumbers.php", "GameName=Baker's%5FDozen&StartID=6", kBakers, S(u"Retrieving 5 deals\u2026"), 5, 5, 2},
      {"/sync/getgamenumbercount.php", "GameName=Mrs%5F%5FMop&StartID=2", kMrsMop, S(u"Syncing\u2026"), 0, 0, 3},
      {"/sync/getgamenumbers.php", "GameName=Mrs%5F%5FMop&StartID=2", kMrsMop, S(u"Retrieving 2 deals\u2026"), 2, 0, 3},
      {"/sync/getgamenumbers.php", "GameName=Mrs%5F%5FMop&StartID=4", kMrsMop, S(u"Retrieving 2 deals\u2026"), 2, 2, 3},
      {"/sync/addgamenumbers.php", "GameName=Will%5Fo'%5Fthe%5FWisp&GameNumbers=7", kWisp, S(u"Sending 1 deals\u2026"), 0, 0, 4},
      {"/sync/getgamenumbercount.php", "GameName=Will%5Fo'%5Fthe%5FWisp&StartID=1", kWisp, S(u"Sending 1 deals\u2026"), 0, 0, 4},
  };
  // Must stop the test on a mismatch, since the loop below indexes mSeen by the table's length. It
  // also rules out extra requests.
  ASSERT_EQ(mSeen.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    const Seen& s = mSeen[static_cast<qsizetype>(i)];
    const auto& e = expected[i];
    EXPECT_EQ(s.path, QByteArray(e.path)) << i;
    EXPECT_EQ(s.body, QByteArray(e.body)) << i;
    EXPECT_EQ(s.game, e.game) << i;
    EXPECT_EQ(s.stage, e.stage) << i;
    EXPECT_EQ(s.dealsMax, e.dealsMax) << i;
    EXPECT_EQ(s.dealsValue, e.dealsValue) << i;
    EXPECT_EQ(s.gamesValue, e.gamesValue) << i;
  }

  // What the server can see of the request besides the body.
  const HttpRequest& upload = mServer->mRequests[1];
  // Index 1 is the first upload; the count for Accordian came before it.
  EXPECT_EQ(upload.method, "POST");
  EXPECT_EQ(upload.version, "HTTP/1.0");
  EXPECT_EQ(upload.Header("Host"), QStringLiteral("127.0.0.1:%1").arg(mServer->Port()).toLatin1());
  EXPECT_EQ(upload.Header("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(upload.Header("Accept"), "*/*");
  EXPECT_EQ(upload.Header("Accept-Language"), "en");
  EXPECT_EQ(upload.Header("Content-Length").toInt(), upload.body.size());

  // Sent are 2 + 1 deals, received 5 + 2.
  EXPECT_EQ(mWindow->SyncResultStaticText->text(),
            QStringLiteral("All games synced.\n\n3 deals sent.\n\n7 deals received."));
  EXPECT_EQ(mWindow->GameSyncProgressBar->value(), 4);
  EXPECT_EQ(mWindow->GameSyncProgressBar->maximum(), 4);
  // The callback runs once for the whole synchronisation, not once per game.
  EXPECT_EQ(mRefreshes, 1);

  EXPECT_EQ(gPrefsDatabase->GetUnsyncedWinnableGameCount(kBakers), 0);
  EXPECT_EQ(gPrefsDatabase->GetUnsyncedWinnableGameCount(kWisp), 0);
  // An accepted upload moves the queued deals to the won ones. The list checked next holds just
  // the downloaded deals, so 12 and 345 show up in the won count and not there.
  EXPECT_EQ(gPrefsDatabase->GetWinnableGameWonCount(kBakers), 2);
  EXPECT_EQ(gPrefsDatabase->GetWinnableGames(kBakers), (QList<qint32>{101, 102, 103, 104, 105}));
  EXPECT_EQ(gPrefsDatabase->GetWinnableGames(kMrsMop), (QList<qint32>{202, 203}));
  EXPECT_EQ(gPrefsDatabase->GetWinnableGameWonCount(kWisp), 1);
  EXPECT_EQ(HighestId(kBakers), 5);
  EXPECT_EQ(HighestId(kMrsMop), 3);
  // A game without downloads gets no key at all; HighestId would report 0 either way.
  EXPECT_FALSE(gPrefsDatabase->GetPref(syncproto::HighestIdKey(QStringLiteral("Accordian"))).isValid());

  mWindow->OKPushButton->click();
  EXPECT_TRUE(WaitUntil([this] { return mWindow.isNull(); }));
}

TEST_F(SyncRun, NothingToExchange) {
  // An empty list of games must also reach the result page rather than wait for a first answer.
  for (const QStringList& games : {QStringList{QStringLiteral("Accordian")}, QStringList{}}) {
    ASSERT_EQ(Run(games), 1);
    EXPECT_EQ(mWindow->SyncResultStaticText->text(),
              QStringLiteral("All games synced.\n\nNo new winnable deals available."));
    mWindow->OKPushButton->click();
    EXPECT_TRUE(WaitUntil([this] { return mWindow.isNull(); }));
  }
  // With nothing exchanged there is nothing to redraw, so the callback is not run.
  EXPECT_EQ(mRefreshes, 0);
}

TEST_F(SyncRun, AWinQueuedDuringTheUploadStaysQueued) {
  Queue(kBakers, {12, 345});
  mInject = [](const HttpRequest& request) -> std::optional<HttpReply> {
    // Deal 99 joins the queue when the upload with 12 and 345 has already been sent. On success
    // the program may take out only the numbers it sent; clearing the whole queue would lose this
    // win.
    if (request.path == "/sync/addgamenumbers.php") gPrefsDatabase->AddUnsyncedWinnableGame(kBakers, 99);
    return std::nullopt;
  };
  ASSERT_EQ(Run({kBakers}), 1);
  EXPECT_EQ(gPrefsDatabase->GetUnsyncedWinnableGames(kBakers), QList<qint32>{99});
  EXPECT_EQ(gPrefsDatabase->GetWinnableGameWonCount(kBakers), 2);
}

// Every failure ends on the error page with nothing junk stored, no loop, and the queue
// intact unless the upload itself was accepted.
TEST_F(SyncRun, FailuresEndOnTheErrorPage) {
  const QString lost = SyncWindow::ErrorMessage(syncproto::kConnectionLost);
  const QString noServer = SyncWindow::ErrorMessage(syncproto::kCannotConnect);
  const QString unknown = SyncWindow::ErrorMessage(syncproto::kUnknownError);
  using Inject = std::function<std::optional<HttpReply>(const HttpRequest&, int nth)>;
  // From the given request of a path on, every one gets the reply.
  auto on = [](const char* path, int fromNth, HttpReply reply) -> Inject {
    // Captures by value, because the returned function is kept in the table and outlives the call
    // to on().
    return [=](const HttpRequest& request, int nth) -> std::optional<HttpReply> {
      if (request.path == path && nth >= fromNth) return reply;
      return std::nullopt;
    };
  };
  const char* add = "/sync/addgamenumbers.php";
  const char* count = "/sync/getgamenumbercount.php";
  const char* get = "/sync/getgamenumbers.php";
  int neverEndingId = 0;
  // The last three columns describe the database after the error. For "dropped second batch" the
  // upload went through (queued 0), the first batch of 2 was stored beside the 2 uploaded deals
  // (known 4), and its last record id stays (2), so a later run can go on from there. A failed
  // upload leaves queued at 2 and the rest at 0.
  const struct {
    const char* name;
    Inject inject;
    QString address;  // empty: the test server
    QString message;
    int queued, known, highestId;
  } cases[] = {
      {"refused connection", {}, QStringLiteral("closed"), noServer, 2, 0, 0},
      {"address with a path", {}, QStringLiteral("path"), unknown, 2, 0, 0},
      {"dropped upload", on(add, 1, HttpReply::Dropped()), {}, lost, 2, 0, 0},
      {"upload error status", on(add, 1, HttpReply::Status(500, "OK")), {}, unknown, 2, 0, 0},
      {"upload redirected", on(add, 1, HttpReply::Status(302, "")), {}, unknown, 2, 0, 0},
      // Connected, then nothing: the connection was made, so it was lost.
      {"silent count", on(count, 1, HttpReply::Silent()), {}, lost, 0, 2, 0},
      // An error page is no count of zero: what was sent stays sent.
      {"count error status", on(count, 1, HttpReply::Status(500, "0")), {}, unknown, 0, 2, 0},
      {"count redirected", on(count, 1, HttpReply::Status(302, "")), {}, unknown, 0, 2, 0},
      {"END on an error page", on(get, 1, HttpReply::Status(500, "END")), {}, unknown, 0, 2, 0},
      {"batch on an error page", on(get, 2, HttpReply::Status(503, "OK\n4\n103,104")), {}, unknown, 0, 4, 2},
      {"count overflows", on(count, 1, HttpReply::Ok("99999999999")), {}, unknown, 0, 2, 0},
      {"oversized count", on(count, 1, HttpReply::Ok(QByteArray(3 << 19, 'x'))), {}, unknown, 0, 2, 0},
      {"garbage batch", on(get, 1, HttpReply::Status(500, "<html>Internal error</html>")), {}, unknown, 0, 2, 0},
      {"two-line batch", on(get, 1, HttpReply::Ok("OK\n3")), {}, unknown, 0, 2, 0},
      {"deal zero", on(get, 1, HttpReply::Ok("OK\n2\n5,,7")), {}, unknown, 0, 2, 0},
      {"deal too high", on(get, 1, HttpReply::Ok("OK\n2\n5,1000000000")), {}, unknown, 0, 2, 0},
      {"dropped second batch", on(get, 2, HttpReply::Dropped()), {}, lost, 0, 4, 2},
      {"id that does not grow", on(get, 2, HttpReply::Ok("OK\n2\n3")), {}, unknown, 0, 4, 2},
      {"never says END",
       [&](const HttpRequest& request, int) -> std::optional<HttpReply> {
         if (request.path != get) return std::nullopt;
         ++neverEndingId;
         // Each answer is a valid batch with a higher id and one new deal, so no single one gives
         // a reason to stop. The site announced 5 deals, and the run gives up after 5 + 16 = 21 of
         // these batches, keeping what they brought.
         return HttpReply::Ok("OK\n" + QByteArray::number(neverEndingId) + "\n" + QByteArray::number(1000 + neverEndingId));
       },
       {}, unknown, 0, 2 + 5 + 16, 5 + 16},
      // One new deal per batch, each carried in 300 KB: a game's download stops at 1 MiB.
      {"padded batches",
       [&](const HttpRequest& request, int) -> std::optional<HttpReply> {
         if (request.path != get) return std::nullopt;
         const QByteArray id = request.Field(QStringLiteral("StartID")).toLatin1();
         // The padding is a fourth line, which the reader ignores, yet it counts as bytes. Three
         // answers make about 900,000 bytes and fit in 1,048,576; the fourth goes beyond it, so
         // three deals are kept.
         return HttpReply::Ok("OK\n" + id + "\n" + QByteArray::number(1000 + id.toInt()) + "\n" +
                              QByteArray(300000, 'x'));
       },
       {}, unknown, 0, 2 + 3, 3},
      {"one batch beyond a game's share",
       [&](const HttpRequest& request, int) -> std::optional<HttpReply> {
         if (request.path != get) return std::nullopt;
         QByteArrayList deals;
         // One deal more than the share of 10,000. The text is only about 49 KB, so it is the
         // number of deals and not the byte limit that refuses it, and the batch is refused whole.
         for (int deal = 1; deal <= syncproto::kMaxDealsPerGame + 1; ++deal) deals.append(QByteArray::number(deal));
         return HttpReply::Ok("OK\n2\n" + deals.join(','));
       },
       {}, unknown, 0, 2, 0},
  };

  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartCase();
    Queue(kBakers, {12, 345});
    mSite.games[QStringLiteral("Baker's_Dozen")] = {{101, 102, 103, 104, 105}, 2};
    // The second game has a deal waiting, so a run that carried on after the error would show up
    // in the requests.
    mSite.games[QStringLiteral("Mrs__Mop")] = {{201}, 2};
    neverEndingId = 0;
    QMap<QByteArray, int> nth;
    mInject = [&](const HttpRequest& request) -> std::optional<HttpReply> {
      // Counts per path, starting at 1 in each case, to match the fromNth of on().
      const int n = ++nth[request.path];
      // The two address cases have no injection, and calling an empty std::function would throw.
      return c.inject ? c.inject(request, n) : std::nullopt;
    };
    if (c.address == QStringLiteral("closed")) {
      // This server lives only to the end of the block. Its address then belongs to a port where
      // nobody listens, and the connection is refused.
      LoopbackHttpServer gone([](const HttpRequest&) { return HttpReply::Ok(""); });
      UseServer(gone.BaseAddress());
    } else if (c.address == QStringLiteral("path")) {
      // mServer is up and reachable here, so a run without requests shows that the address itself
      // was rejected.
      UseServer(mServer->BaseAddress() + QStringLiteral("/x"));
    }

    QElapsedTimer clock;
    clock.start();
    ASSERT_EQ(Run({kBakers, kMrsMop}), 2);
    // The total limit is 4 seconds, so a longer run would mean that the failed request was tried
    // again.
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(mWindow->SyncErrorStaticText->text(), c.message);
    const auto requests = mSeen.size();
    // Leaves time for a retry or the next game to begin, if the error had not really ended the
    // run.
    Settle(150);
    EXPECT_EQ(mSeen.size(), requests) << "a request after the error";
    // Escaping changes only the underscores of "Mrs__Mop", so "Mrs" can be found in the encoded
    // body.
    for (const Seen& s : mSeen) EXPECT_FALSE(s.body.contains("Mrs")) << "the next game started";
    if (c.address.isEmpty()) {
      // The request must have reached the server; otherwise the error would have some other cause
      // than the injected answer.
      EXPECT_GT(requests, 0);
    } else {
      EXPECT_EQ(requests, 0);
    }

    EXPECT_EQ(gPrefsDatabase->GetUnsyncedWinnableGameCount(kBakers), c.queued);
    EXPECT_EQ(gPrefsDatabase->GetWinnableGameTotalCount(kBakers), c.known);
    EXPECT_EQ(HighestId(kBakers), c.highestId);
    // Not reset between cases, so this covers the earlier ones too. Even a run that stored a batch
    // before it failed does not call back.
    EXPECT_EQ(mRefreshes, 0);

    mWindow->OKPushButton1->click();
    ASSERT_TRUE(WaitUntil([this] { return mWindow.isNull(); }));
  }
}

// The limits count silence, not slowness: any bytes received, headers included, keep an
// exchange going; a limit that runs out once connected is a lost connection.
TEST_F(SyncRun, SlowAnswersAreReadAndALimitAfterConnectingIsALostConnection) {
  // Idle limit 400 ms, total limit 2 seconds. A piece each 80 ms stays within the first, while a
  // gap of 600 ms breaks it.
  HTTPSocket::DefaultLimits() = {400, 2000, 1 << 20};
  const QString lost = SyncWindow::ErrorMessage(syncproto::kConnectionLost);
  // What the site says, sent 8 bytes at a time, ms apart, after padding bytes of blanks.
  auto trickle = [](int ms, int padding = 0) {
    return [=](HttpReply reply) {
      // The blanks go after the real text and do not change its meaning. 2000 of them make 250
      // pieces at 80 ms, about 20 seconds, far past the total limit.
      reply.body += QByteArray(padding, ' ');
      reply.trickleMs = ms;
      return reply;
    };
  };
  const struct {
    const char* name;
    std::function<HttpReply(HttpReply)> count, firstBatch;
    QString message;  // empty: the run completes
    int known;
  } cases[] = {
      // Each answer takes more than twice the idle limit, its headers alone too.
      {"headers and bodies trickling in", trickle(80), trickle(80), {}, 2 + 5},
      {"silence mid-headers", trickle(600), {}, lost, 2},
      {"trickling past the total limit", {}, trickle(80, 2000), lost, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartCase();
    Queue(kBakers, {12, 345});
    mSite.games[QStringLiteral("Baker's_Dozen")] = {{101, 102, 103, 104, 105}, 3};
    QMap<QByteArray, int> nth;
    mInject = [&](const HttpRequest& request) -> std::optional<HttpReply> {
      const int n = ++nth[request.path];
      // The site still writes the answer and only its pace changes, so a run that completes must
      // store exactly what the site holds.
      if (request.path == "/sync/getgamenumbercount.php" && c.count) return c.count(mSite.Answer(request));
      if (request.path == "/sync/getgamenumbers.php" && n == 1 && c.firstBatch)
        return c.firstBatch(mSite.Answer(request));
      return std::nullopt;
    };
    ASSERT_EQ(Run({kBakers}), c.message.isEmpty() ? 1 : 2);
    if (!c.message.isEmpty()) {
      EXPECT_EQ(mWindow->SyncErrorStaticText->text(), c.message);
    }
    // In the failing rows only the 2 uploaded deals are known: an answer that was cut off is not
    // used in part.
    EXPECT_EQ(gPrefsDatabase->GetWinnableGameTotalCount(kBakers), c.known);
    mWindow->close();
    ASSERT_TRUE(WaitUntil([this] { return mWindow.isNull(); }));
  }
}

// A server that claims the largest count and never says END (or repeats itself) gets no
// more than a game's share per synchronisation, and the window shows that share filling.
TEST_F(SyncRun, DownloadsAreBoundedByTheProgramNotTheServer) {
  const int share = syncproto::kMaxDealsPerGame;
  // The share is 10,000 deals, so both rows end after 10 batches of 1,000. Repeated deals count
  // towards the share as well, though only 1,000 different ones are stored; otherwise such a
  // server could keep the download going.
  const struct {
    const char* name;
    int batch;     // deals per answer: record ids from StartID on, deals 100,000 above them
    bool repeats;  // every answer the same deals, under a growing id
    int stored, batches;
  } cases[] = {
      {"endless batches of 1,000", 1000, false, share, share / 1000},
      {"the same deals again", 1000, true, 1000, share / 1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartCase();
    Queue(kBakers, {12, 345});
    mInject = [&](const HttpRequest& request) -> std::optional<HttpReply> {
      if (request.path == "/sync/getgamenumbercount.php") return HttpReply::Ok("2147483647");
      if (request.path != "/sync/getgamenumbers.php") return std::nullopt;
      const int start = request.Field(QStringLiteral("StartID")).toInt();
      QByteArrayList deals;
      // With StartID 1 the first kind of answer holds deals 100001 to 101000 and id 1000, so the
      // next request starts at 1001. The repeating kind names StartID itself as its id, which
      // grows by just 1 per batch: enough to be accepted, and 10 at the end.
      for (int i = 0; i < c.batch; ++i) deals.append(QByteArray::number(c.repeats ? 200000 + i : 100000 + start + i));
      return HttpReply::Ok("OK\n" + QByteArray::number(start + (c.repeats ? 0 : c.batch - 1)) + "\n" +
                           deals.join(',') + "\n");
    };

    QElapsedTimer clock;
    clock.start();
    // Ends on the result page although END never came: filling the share is a normal end and not
    // an error. The longer wait allows for storing 20,000 deals.
    ASSERT_EQ(Run({kBakers, kMrsMop}, 30000), 1);
    const qint64 ms = clock.elapsed();

    for (const QString& game : {kBakers, kMrsMop}) {
      // Deals were queued for one of the two games only.
      const int uploaded = game == kBakers ? 2 : 0;
      EXPECT_EQ(gPrefsDatabase->GetWinnableGameTotalCount(game), uploaded + c.stored);
      EXPECT_EQ(HighestId(game), c.repeats ? c.batches : c.stored);
      // What the window showed as each batch was asked for.
      QList<int> values;
      for (const Seen& s : mSeen) {
        if (s.path != "/sync/getgamenumbers.php" || s.game != game) continue;
        // The share is announced, not the 2,147,483,647 that the server claimed.
        EXPECT_EQ(s.stage, S(u"Retrieving 10,000 deals\u2026"));
        EXPECT_EQ(s.dealsMax, share);
        values.append(s.dealsValue);
      }
      ASSERT_EQ(values.size(), c.batches);
      // The bar stands at 0, 1000 and so on up to 9000 as the batches are asked for, with repeated
      // deals counted too.
      for (int i = 0; i < c.batches; ++i) EXPECT_EQ(values[i], i * c.batch) << i;
    }
    if (!c.repeats) {
      EXPECT_EQ(mWindow->SyncResultStaticText->text(),
                QStringLiteral("All games synced.\n\n2 deals sent.\n\n20,000 deals received."));
      EXPECT_EQ(mWindow->NumberSyncProgressBar->value(), share);
    }
    const qint64 bytes = QFileInfo(gPrefsDatabase->FilePath()).size();
    // Time and file size are printed for the reader; no limit is checked.
    std::printf("[ MEASURE  ] %s: %d deals stored for 2 games in %lld ms, preferences file %lld bytes\n", c.name,
                gPrefsDatabase->GetWinnableGameTotalCount(kBakers) + gPrefsDatabase->GetWinnableGameTotalCount(kMrsMop),
                static_cast<long long>(ms), static_cast<long long>(bytes));
    mWindow->OKPushButton->click();
    ASSERT_TRUE(WaitUntil([this] { return mWindow.isNull(); }));
  }
}

// Deals the player knows already, at the start of a download or in its middle, do not end
// it: the download runs to the server's END and stores every deal.
TEST_F(SyncRun, ABatchOfKnownDealsDoesNotEndTheDownload) {
  const struct {
    const char* name;
    // An index into the deals. With batches of 5, 50 is the start of the eleventh, deals 5051 to
    // 5055.
    int firstKnown;  // the first of five deals known before the run
  } cases[] = {{"the first batch known", 0}, {"a batch in the middle known", 50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartCase();
    QList<int> deals;
    for (int i = 0; i < 105; ++i) deals.append(5001 + i);
    mSite.games[QStringLiteral("Baker's_Dozen")] = {deals, 5};
    // Won by the player and uploaded earlier, so listed but without a record id.
    for (int i = c.firstKnown; i < c.firstKnown + 5; ++i) gPrefsDatabase->AddWinnableGame(kBakers, deals[i], true);

    ASSERT_EQ(Run({kBakers}), 1);
    EXPECT_EQ(CountOf("/sync/getgamenumbers.php"), 21 + 1);  // every batch, then END
    for (const Seen& s : mSeen) {
      if (s.path == "/sync/getgamenumbers.php") {
        EXPECT_EQ(s.stage, S(u"Retrieving 105 deals\u2026"));
      }
    }
    // The five known deals arrive again without being stored twice, and they stay marked as won.
    // The result text still counts them among the 105 received.
    EXPECT_EQ(gPrefsDatabase->GetWinnableGameTotalCount(kBakers), 105);
    EXPECT_EQ(gPrefsDatabase->GetWinnableGameWonCount(kBakers), 5);
    EXPECT_EQ(HighestId(kBakers), 105);
    EXPECT_EQ(mWindow->SyncResultStaticText->text(),
              QStringLiteral("All games synced.\n\n0 deals sent.\n\n105 deals received."));
    mWindow->OKPushButton->click();
    ASSERT_TRUE(WaitUntil([this] { return mWindow.isNull(); }));
  }
}

TEST_F(SyncRun, CancelStopsAtOnceAndKeepsWhatWasStored) {
  const struct {
    const char* name;
    const char* stallPath;
    int stallNth;
    int queued, known, highestId;
  } cases[] = {
      {"during the upload", "/sync/addgamenumbers.php", 1, 2, 0, 0},
      {"during the count", "/sync/getgamenumbercount.php", 1, 0, 2, 0},
      {"during the second batch", "/sync/getgamenumbers.php", 2, 0, 4, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartCase();
    Queue(kBakers, {12, 345});
    mSite.games[QStringLiteral("Baker's_Dozen")] = {{101, 102, 103, 104, 105}, 2};
    QMap<QByteArray, int> nth;
    mInject = [&](const HttpRequest& request) -> std::optional<HttpReply> {
      // Only requests to the stalled path are counted, because && skips the increment for the
      // others. For the second batch the first one passes normally, which gives known 2 + 2 and
      // highest id 2.
      if (request.path == c.stallPath && ++nth[request.path] == c.stallNth) {
        // The answer still comes, after the player has cancelled.
        HttpReply late = mSite.Answer(request);
        late.delayMs = 500;
        return late;
      }
      return std::nullopt;
    };

    // Opened directly, as Run would wait for the page to change and the cancel has to come before
    // that.
    mWindow = SyncWindow::Open(nullptr, {kBakers, kMrsMop}, [this] { ++mRefreshes; });
    ASSERT_TRUE(WaitUntil([&] { return nth.value(c.stallPath) == c.stallNth; }));
    mWindow->CancelPushButton->click();
    // The stalled answer needs 500 ms, so the window has to close without waiting for it.
    EXPECT_TRUE(WaitUntil([this] { return mWindow.isNull(); }, 500));
    const auto requests = mSeen.size();
    // Longer than the delay, so the late answer falls due in this time. It must neither start
    // another request nor alter the database: a cancelled upload leaves both deals queued.
    Settle(600);
    EXPECT_EQ(mSeen.size(), requests);
    EXPECT_EQ(gPrefsDatabase->GetUnsyncedWinnableGameCount(kBakers), c.queued);
    EXPECT_EQ(gPrefsDatabase->GetWinnableGameTotalCount(kBakers), c.known);
    EXPECT_EQ(HighestId(kBakers), c.highestId);
    // A cancelled run does not call back, even where a first batch was stored.
    EXPECT_EQ(mRefreshes, 0);
  }
}

}  // namespace
