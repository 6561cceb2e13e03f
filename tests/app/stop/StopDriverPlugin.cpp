// A Qt input plugin that plays a few moves of Klondike in the real program, the way a
// player would (Play in the finder, clicks on the stock), and then waits to be stopped.
// What it does is set by DECKLANE_STOPDRIVER:
//   moves     deal, click the stock, say "ready"
//   question  the same, then choose Quit and say "ready" once the save question shows
//   flight    the same, then raise SIGTERM from within one more click's flying card
//   sheet     the same, then open the play-deal-number sheet and say "ready"
//   die       the same as moves, then end as a session manager's Die does, with no save
//             request before it
//   resume    press Play, answer the loaded-game message, say what the table holds, end
//   resumedie press Play and end as die does while the loaded-game message is up
//   autoplay  press Play on a saved game the test wrote, answer its message, close the
//             finder (the win would bring it back), say "ready" and start Auto Play
//   autoplaydie  the same, then end as die does 300 ms into the Auto Play
//   autoplaywin  the same as autoplay, but "ready" waits for the win: the message "You
//             won ..." is said ("won: ..."), answered, and then "ready" is said
//   autoplaysave the same as autoplay, then the session's save request 300 ms into the
//             Auto Play; once the win's message shows ("won: ..."), end as die does
//   draws     deal, click the stock 12 times 300 ms apart with every sync slowed from the
//             first, say the event thread's longest stall from the first click until 5 s
//             after the last ("stall: <ms>"), the status line and "ready"
// The resume mode takes any game's play window. In the autoplay modes, with the slow VFS
// in place, "syncs: <n>" tells 2 s after the win how often the file was synced since the
// Auto Play began.
// With DECKLANE_STOPDRIVER_SYNCMS set, every sync of the preferences file takes that many
// milliseconds more from "ready" on.
// Once "ready" is said, a message shown ends the program at once with status 4 ("shown:
// ..."): a stop that shows one would wait for an answer nobody gives. Any other window
// that maps from then on is told as "mapped: <title>".
// Everything it reports is a line "stopdriver: ..." on standard output.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QGenericPlugin>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qguiapplication_p.h>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <optional>
#include <unistd.h>

#include "tests/app/PluginDriver.h"
#include "tests/app/stop/SlowSync.h"

namespace {

using plugindriver::ActionNamed;
using plugindriver::ShownWindow;

void Say(const QString& line) { plugindriver::Say("stopdriver", line); }

// A toolbar button or a menu item of the window's menu bar.
QAction* ActionNamed(QWidget* window, const QString& name) {
  if (QAction* a = ActionNamed(window->findChildren<QAction*>(), name)) return a;
  for (QMenuBar* bar : window->findChildren<QMenuBar*>())
    if (QAction* a = ActionNamed(bar->actions(), name)) return a;
  return nullptr;
}

// The top left card back of the table: Klondike's stock.
std::optional<QPoint> StockPosition(const QImage& table) {
  for (int y = 0; y < table.height(); ++y)
    for (int x = 0; x < table.width(); ++x) {
      if (plugindriver::IsCardBackColour(table.pixelColor(x, y))) return QPoint(x + 20, y + 20);
    }
  return std::nullopt;
}

// A session manager's Die reaches the program as the platform's request to end, which is
// what a quit from outside the program's own commands makes too.
void EndAsTheSessionDoes() { QCoreApplication::quit(); }

// The session manager's save request, as the platform delivers it.
void RequestSaveAsTheSessionDoes() { QGuiApplicationPrivate::instance()->commitData(); }

// Any game's play window.
QWidget* ShownPlayWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle().contains(QLatin1String(" - Deal #"))) return w;
  return nullptr;
}

void Click(QWidget* table, QPoint at) {
  QMouseEvent press(QEvent::MouseButtonPress, at, table->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(table, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, table->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(table, &release);
}

QString StatusLine(QWidget* play) {
  play->grab();  // the line is set as the window paints
  QWidget* bar = play->findChild<QWidget*>(QStringLiteral("StatusBarBgCanvas"));
  QLabel* label = bar ? bar->findChild<QLabel*>() : nullptr;
  return label ? label->text() : QString();
}

class StopDriver : public QObject {
 public:
  StopDriver()
      : mMode(qEnvironmentVariable("DECKLANE_STOPDRIVER")),
        mSyncMs(qEnvironmentVariableIntValue("DECKLANE_STOPDRIVER_SYNCMS")) {
    // Before the program opens its file, which then opens through it.
    if (mSyncMs > 0 && !slowsync::Install()) Say(QStringLiteral("failed: no slow VFS"));
    connect(&mTick, &QTimer::timeout, this, [this] { Step(); });
    mTick.start(50);
    // Every window that maps gets its show event, however briefly it stays.
    QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (mReady && event->type() == QEvent::Show && watched->isWindowType())
      Say(QStringLiteral("mapped: ") + static_cast<QWindow*>(watched)->title());
    return false;
  }

 private:
  void Fail(const QString& why) {
    Say(QStringLiteral("failed: ") + why);
    mTick.stop();
    QCoreApplication::exit(3);
  }

  void Ready() {
    mReady = true;
    slowsync::SetDelayMs(mSyncMs);
    Say(QStringLiteral("ready"));
  }

  bool AutoPlays() const { return mMode.startsWith(QLatin1String("autoplay")); }

  bool AwaitsTheWin() const {
    return mMode == QLatin1String("autoplaywin") || mMode == QLatin1String("autoplaysave");
  }

  // The win's message in a mode that expects it.
  void Won(QMessageBox* box) {
    mQuestion = box;
    Say(QStringLiteral("won: ") + box->text());
    if (slowsync::Installed()) {
      QTimer::singleShot(2000, this,
                         [this] { Say(QStringLiteral("syncs: ") + QString::number(slowsync::Syncs() - mSyncsBefore)); });
    }
    if (mMode == QLatin1String("autoplaysave")) {
      // Nobody answers it: the session ends with the message up.
      mTick.stop();
      QTimer::singleShot(0, this, [] { EndAsTheSessionDoes(); });
      return;
    }
    QTimer::singleShot(0, box->buttons().first(), &QPushButton::click);
    Ready();
  }

  // One stock click of the draws mode; the next 300 ms after it, then the stall said.
  void Draw() {
    if (mDraws == 0) {
      slowsync::SetDelayMs(mSyncMs);
      mSinceTick.start();
      connect(&mStallTick, &QTimer::timeout, this, [this] {
        mLongestStallMs = std::max(mLongestStallMs, mSinceTick.restart());
      });
      mStallTick.setTimerType(Qt::PreciseTimer);
      mStallTick.start(5);
    }
    Click(mTable, mStock);
    if (++mDraws < kDraws) {
      QTimer::singleShot(300, this, [this] { Draw(); });
      return;
    }
    QTimer::singleShot(5000, this, [this] {
      mStallTick.stop();
      Say(QStringLiteral("stall: ") + QString::number(std::max(mLongestStallMs, mSinceTick.elapsed())));
      Say(QStringLiteral("status: ") + StatusLine(mPlay));
      Ready();
    });
  }

  void Step() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (AwaitsTheWin() && mStep == 3 && box && box != mQuestion && box->text().startsWith(QLatin1String("You won")))
      return Won(box);
    if (mReady && box && box != mQuestion) {
      Say(QStringLiteral("shown: ") + box->text());
      std::fflush(stdout);
      _exit(4);
    }
    if (mStep == 0) {
      if (box) return Fail(QStringLiteral("message ") + box->text());
      QWidget* finder = ShownWindow(QStringLiteral("Decklane Game Finder"));
      if (!finder) return;
      for (QPushButton* b : finder->findChildren<QPushButton*>())
        if (b->text() == QLatin1String("Play") && b->isEnabled()) {
          mStep = 1;
          // From the event loop, not inside this tick: a message it opens has a loop of
          // its own, in which this timer must go on ticking.
          QTimer::singleShot(0, b, &QPushButton::click);
          return;
        }
    } else if (mStep == 1) {
      if (box) {
        if (!mMode.startsWith(QLatin1String("resume")) && !AutoPlays())
          return Fail(QStringLiteral("message ") + box->text());
        Say(QStringLiteral("message: ") + box->text() + QLatin1Char(' ') + box->informativeText());
        if (mMode == QLatin1String("resumedie")) {
          mTick.stop();
          QTimer::singleShot(0, this, [] { EndAsTheSessionDoes(); });
          return;
        }
        QTimer::singleShot(0, box->buttons().first(), &QPushButton::click);
        return;
      }
      mPlay = mMode == QLatin1String("resume") ? ShownPlayWindow()
              : ShownWindow(AutoPlays() ? QStringLiteral("Forty Thieves - Deal #") : QStringLiteral("Klondike - Deal #"));
      if (!mPlay) return;
      mTable = mPlay->findChild<QWidget*>(QStringLiteral("Table"));
      if (!mTable) return Fail(QStringLiteral("no table"));
      Say(QStringLiteral("title: ") + mPlay->windowTitle());
      if (AutoPlays()) {
        QAction* autoPlay = ActionNamed(mPlay, QStringLiteral("AutoPlayToolItem"));
        if (!autoPlay || !autoPlay->isEnabled()) return Fail(QStringLiteral("no Auto Play button"));
        mStep = 3;
        if (QWidget* finder = ShownWindow(QStringLiteral("Decklane Game Finder"))) finder->close();
        mSyncsBefore = slowsync::Syncs();
        if (mMode != QLatin1String("autoplaywin")) Ready();
        // From the event loop: the whole Auto Play runs inside this call.
        QTimer::singleShot(0, autoPlay, &QAction::trigger);
        if (mMode == QLatin1String("autoplaydie")) QTimer::singleShot(300, this, [] { EndAsTheSessionDoes(); });
        if (mMode == QLatin1String("autoplaysave")) {
          QTimer::singleShot(300, this, [] {
            Say(QStringLiteral("save request"));
            RequestSaveAsTheSessionDoes();
          });
        }
        return;
      }
      if (mMode == QLatin1String("resume")) {
        Say(QStringLiteral("status: ") + StatusLine(mPlay));
        QAction* undo = ActionNamed(mPlay, QStringLiteral("UndoToolItem"));
        Say(QStringLiteral("undo: ") + (undo && undo->isEnabled() ? "on" : "off"));
        mTick.stop();
        QCoreApplication::exit(0);
        return;
      }
      const auto stock = StockPosition(mTable->grab().toImage());
      if (!stock) return Fail(QStringLiteral("no stock"));
      mStock = *stock;
      mStep = 2;
    } else if (mStep == 2 && mMode == QLatin1String("draws")) {
      mStep = 3;
      Draw();
    } else if (mStep == 2) {
      if (mClicks < kClicks) {
        Click(mTable, mStock);
        ++mClicks;
        return;
      }
      mStep = 3;
      if (mMode == QLatin1String("question")) {
        Say(QStringLiteral("status: ") + StatusLine(mPlay));
        QAction* quit = ActionNamed(mPlay, QStringLiteral("FileQuit"));
        if (!quit) return Fail(QStringLiteral("no Quit item"));
        quit->trigger();
      } else if (mMode == QLatin1String("flight")) {
        // Runs at the first frame the flying card yields for, inside the click.
        // The line before the click: the click's own move shows only as the window paints.
        Say(QStringLiteral("status: ") + StatusLine(mPlay));
        QTimer::singleShot(0, this, [this] {
          Say(QStringLiteral("signal inside the move: ") + (mInClick ? "yes" : "no"));
          raise(SIGTERM);
        });
        mInClick = true;
        Click(mTable, mStock);
        mInClick = false;
        Ready();
      } else if (mMode == QLatin1String("sheet")) {
        Say(QStringLiteral("status: ") + StatusLine(mPlay));
        QAction* deal = ActionNamed(mPlay, QStringLiteral("GamePlayGameNumber"));
        if (!deal) return Fail(QStringLiteral("no Play Deal Number item"));
        deal->trigger();
      } else {
        Say(QStringLiteral("status: ") + StatusLine(mPlay));
        Ready();
        if (mMode == QLatin1String("die")) QTimer::singleShot(0, this, [] { EndAsTheSessionDoes(); });
      }
    } else if (mStep == 3 && mMode == QLatin1String("sheet")) {
      auto* sheet = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!sheet) return;
      Say(QStringLiteral("sheet: ") + sheet->windowTitle());
      Ready();
      mStep = 4;
    } else if (mStep == 3 && mMode == QLatin1String("question")) {
      if (!box) return;
      mQuestion = box;
      Say(QStringLiteral("question: ") + box->text());
      Ready();
      mStep = 4;
    }
  }

  static constexpr int kClicks = 5;
  static constexpr int kDraws = 12;
  const QString mMode;
  const int mSyncMs;
  QTimer mTick;
  int mStep = 0;
  int mClicks = 0;
  bool mInClick = false;
  bool mReady = false;
  QWidget* mPlay = nullptr;
  QWidget* mTable = nullptr;
  QMessageBox* mQuestion = nullptr;  // the one message this mode waits for
  QPoint mStock;
  int mSyncsBefore = 0;
  int mDraws = 0;
  QTimer mStallTick;
  QElapsedTimer mSinceTick;
  qint64 mLongestStallMs = 0;
};

}  // namespace

class StopDriverPlugin : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "stopdriver.json")
 public:
  QObject* create(const QString& key, const QString&) override {
    return key.compare(QLatin1String("decklanestop"), Qt::CaseInsensitive) == 0 ? new StopDriver() : nullptr;
  }
};

#include "StopDriverPlugin.moc"
