// A Qt input plugin that plays a game in the real program, the way a player would (Play
// in the finder, clicks on the stock), and then waits to be stopped.
// What it does is set by DECKLANE_STOPDRIVER:
//   moves     deal Klondike, click the stock, say "ready"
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
//             after the last ("stall: <ms>"), the status line and "ready"; with
//             DECKLANE_STOPDRIVER_SAYCLICKS set, "click: <n>" after the n-th click
//   pace      deal the game of DECKLANE_STOPDRIVER_GAME (Klondike unless set), then click
//             its stock every DECKLANE_STOPDRIVER_PACE_MS (300 unless set) milliseconds,
//             saying "click: <n>" after the n-th and nothing else, until killed or
//             DECKLANE_STOPDRIVER_CLICKS clicks are made. With DECKLANE_STOPDRIVER_THEN=
//             newgame, 2 s after the last click it deals a new game of that name from the
//             Game menu, answers Play to the question, and says "newgame" once it shows.
//   idle      the same as pace with 3 clicks 300 ms apart (DECKLANE_STOPDRIVER_CLICKS when
//             set), then the status line and "ready", and nothing more while the clock
//             runs on
//   action    deal Klondike (a saved Klondike is resumed, its message answered), click its
//             stock once with every sync slowed from just before, and 300 ms later do
//             DECKLANE_STOPDRIVER_ACTION: "newgame" (the Game menu's New, "Play" to its
//             question when it asks, "question: ..."; "newgame" once the deal shows),
//             "size" (the View menu's Large Cards, or Small when they are large; "size:
//             <item>") or "win" (Auto Play; the win's message is said, "won: ...", and
//             answered). Then the event thread's longest stall from the click until 5 s
//             after the action's end ("stall: <ms>"), the status line and "ready". With
//             DECKLANE_STOPDRIVER_HELD set to a path, it says "hold" instead of the 300 ms
//             and acts once that file exists (another program holds the preferences file
//             by then); the message that the file cannot be saved is said ("held: ...")
//             and left up, and "released" is said once the file at the path is gone.
//   heldsetting  deal Klondike, say "hold" and wait for the file DECKLANE_STOPDRIVER_HELD
//             names; then, with every sync slowed, change the card size as in action
//             ("setting call: <ms>", the time the View menu's item took), answer the message
//             that the file cannot be saved 300 ms after it shows ("held: ..."), and from
//             500 ms after the setting click the stock 10 times 500 ms apart. Says the
//             longest stall from the setting until the first click ("setting stall: <ms>"),
//             the one from the first click until 5 s after the last ("stall: <ms>"), the
//             status line and "ready".
//   stretch   a stretch of real play on a saved Klondike the bench wrote (one stock click
//             and an Auto Play from its win): the loaded-game message answered ("message:
//             ..."), the stock clicked ("click"), Auto Play 300 ms later, the win's message
//             answered ("won: ..."), a new deal from the finder's Play ("dealt: <title>"),
//             3 stock draws 300 ms apart ("draws"), DECKLANE_STOPDRIVER_THINK_MS (40000
//             unless set) without a move ("thought"), Undo ("undo"), 1 s later a new deal
//             from the Game menu with Play to its question ("question: ..."), the game
//             counted as lost ("newgame"), 1 s later a card-size change ("size: <item>"),
//             and 2 s later "ready", to be stopped.
// The resume mode takes any game's play window; with DECKLANE_STOPDRIVER_GAME set it picks
// that game in the finder first. In the autoplay modes, with the slow VFS in place,
// "syncs: <n>" tells 2 s after the win how often the file was synced since the Auto Play
// began. The pace and idle modes find the stock by pointing at the card backs until the
// pile help says "Stock: ...", and click it through the window system's queue: a click
// made while cards fly waits for them to land, as a player's would.
// With DECKLANE_STOPDRIVER_SYNCMS set, every sync of the preferences file takes that many
// milliseconds more from "ready" on, or from where the draws, action and heldsetting
// modes say.
// Once "ready" is said, a message shown ends the program at once with status 4 ("shown:
// ..."): a stop that shows one would wait for an answer nobody gives; in the modes that
// wait for a held file, the message that it cannot be saved is the exception. Any other
// window that maps from then on is told as "mapped: <title>".
// Everything it reports is a line "stopdriver: ..." on standard output.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QGenericPlugin>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qwindowsysteminterface.h>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <optional>
#include <unistd.h>
#include <vector>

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

// A pointer event as the window system hands it to Qt, to the window and from there to the
// widget under the pointer. Queued, it waits while the program takes no input (cards in
// flight), as a player's does; else it is handled before this returns.
void PointerEvent(QWidget* widget, QPoint at, QEvent::Type type, Qt::MouseButtons buttons, Qt::MouseButton button,
                  bool queued) {
  QWidget* top = widget->window();
  QWindow* window = top->windowHandle();
  if (!window) return;
  const QPointF local = widget->mapTo(top, at);
  const QPointF global = widget->mapToGlobal(at);
  if (queued)
    QWindowSystemInterface::handleMouseEvent(window, local, global, buttons, button, type);
  else
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(window, local, global,
                                                                                          buttons, button, type);
}

void PointAt(QWidget* widget, QPoint at) {
  PointerEvent(widget, at, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, false);
}

void WindowSystemClick(QWidget* widget, QPoint at, bool queued) {
  PointerEvent(widget, at, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, queued);
  PointerEvent(widget, at, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, queued);
  PointerEvent(widget, at, QEvent::MouseButtonRelease, Qt::NoButton, Qt::LeftButton, queued);
}

// Where a stock may lie, likeliest first: the first card back from the top left
// (Klondike's), the first from the top right (Spider's, Forty Thieves'), then card backs
// all over the table. Which one it is, only the pile's help tells.
std::vector<QPoint> StockCandidates(const QImage& table) {
  std::vector<QPoint> points;
  auto back = [&table](int x, int y) { return plugindriver::IsCardBackColour(table.pixelColor(x, y)); };
  for (int y = 0; y < table.height() && points.empty(); ++y)
    for (int x = 0; x < table.width(); ++x)
      if (back(x, y)) {
        points.emplace_back(x + 20, y + 20);
        break;
      }
  for (int x = table.width() - 1, found = 0; x >= 0 && !found; --x)
    for (int y = 0; y < table.height(); ++y)
      if (back(x, y)) {
        points.emplace_back(x - 20, y + 20);
        found = 1;
        break;
      }
  constexpr int kGrid = 16;
  for (int y = kGrid / 2; y < table.height(); y += kGrid)
    for (int x = kGrid / 2; x < table.width(); x += kGrid)
      if (back(x, y)) points.emplace_back(x, y);
  return points;
}

// The pile help at the end of the status line names the stock; the lead's "Stock: <n>" is
// only its count.
bool ShowsStockHelp(const QString& status) {
  static const QRegularExpression help(QStringLiteral("Stock: \\D"));
  return help.match(status).hasMatch();
}

int MovesIn(const QString& status) {
  const auto m = QRegularExpression(QStringLiteral("Moves: (\\d+)")).match(status);
  return m.hasMatch() ? m.captured(1).toInt() : -1;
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
        mSyncMs(qEnvironmentVariableIntValue("DECKLANE_STOPDRIVER_SYNCMS")),
        mGame(qEnvironmentVariable("DECKLANE_STOPDRIVER_GAME",
                                   Paces() ? QStringLiteral("Klondike") : QString())),
        mPaceMs(Idles() || !qEnvironmentVariableIsSet("DECKLANE_STOPDRIVER_PACE_MS")
                    ? 300
                    : qEnvironmentVariableIntValue("DECKLANE_STOPDRIVER_PACE_MS")),
        mPaceClicks(Idles() && !qEnvironmentVariableIsSet("DECKLANE_STOPDRIVER_CLICKS")
                        ? 3
                        : qEnvironmentVariableIntValue("DECKLANE_STOPDRIVER_CLICKS")),
        mThenNewGame(qEnvironmentVariable("DECKLANE_STOPDRIVER_THEN") == QLatin1String("newgame")),
        mAction(qEnvironmentVariable("DECKLANE_STOPDRIVER_ACTION")),
        mHeldPath(qEnvironmentVariable("DECKLANE_STOPDRIVER_HELD")),
        mSayClicks(qEnvironmentVariableIsSet("DECKLANE_STOPDRIVER_SAYCLICKS")) {
    // Before the program opens its file, which then opens through it.
    if (mSyncMs > 0 && !slowsync::Install()) Say(QStringLiteral("failed: no slow VFS"));
    connect(&mTick, &QTimer::timeout, this, [this] { Step(); });
    mTick.start(50);
    mStallTick.setTimerType(Qt::PreciseTimer);
    connect(&mStallTick, &QTimer::timeout, this,
            [this] { mLongestStallMs = std::max(mLongestStallMs, mSinceTick.restart()); });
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
  bool Acts() const { return mMode == QLatin1String("action"); }
  bool Stretches() const { return mMode == QLatin1String("stretch"); }
  QString PlayedGame() const { return mGame.isEmpty() ? QStringLiteral("Klondike") : mGame; }
  bool Idles() const { return qEnvironmentVariable("DECKLANE_STOPDRIVER") == QLatin1String("idle"); }
  // The modes that click the stock at a steady pace.
  bool Paces() const {
    const QString mode = qEnvironmentVariable("DECKLANE_STOPDRIVER");
    return mode == QLatin1String("pace") || mode == QLatin1String("idle");
  }

  // Selects the game in the finder's list as a player does, with a click on its row; true
  // once it is the selected one.
  // The finder's Play, once it can be pressed; the step after it comes next.
  void PressPlay(QWidget* finder, int next) {
    if (!finder) return;
    for (QPushButton* b : finder->findChildren<QPushButton*>())
      if (b->text() == QLatin1String("Play") && b->isEnabled()) {
        mStep = next;
        // From the event loop, not inside this tick: a message it opens has a loop of
        // its own, in which this timer must go on ticking.
        QTimer::singleShot(0, b, &QPushButton::click);
        return;
      }
  }

  bool PickedInFinder(QWidget* finder) {
    auto* list = finder->findChild<QListWidget*>(QStringLiteral("GamesListBox"));
    if (!list) {
      Fail(QStringLiteral("no game list"));
      return false;
    }
    const QList<QListWidgetItem*> selected = list->selectedItems();
    if (selected.size() == 1 && selected.first()->text() == mGame) return true;
    // One click, then time for it to take: a second one soon after would be a double
    // click, which deals.
    if (mPickTicks > 0) {
      if (++mPickTicks > 40) Fail(QStringLiteral("the click did not select ") + mGame);
      return false;
    }
    const QList<QListWidgetItem*> rows = list->findItems(mGame, Qt::MatchExactly);
    if (rows.isEmpty()) {
      Fail(QStringLiteral("no ") + mGame + QStringLiteral(" in the finder"));
      return false;
    }
    list->scrollToItem(rows.first());
    WindowSystemClick(list->viewport(), list->visualItemRect(rows.first()).center(), false);
    mPickTicks = 1;
    return false;
  }

  // One probe a tick: the status line of the last one read, then the next pointed at.
  void FindStock() {
    if (mProbe > 0 && ShowsStockHelp(StatusLine(mPlay))) {
      mStock = mCandidates[mProbe - 1];
      return StartPace();
    }
    if (mProbe >= mCandidates.size()) return Fail(QStringLiteral("no stock"));
    PointAt(mTable, mCandidates[mProbe++]);
  }

  void StartPace() {
    mStep = 6;
    mPace.setTimerType(Qt::PreciseTimer);
    connect(&mPace, &QTimer::timeout, this, [this] { PaceClick(); });
    mPace.start(mPaceMs);
    PaceClick();
  }

  // Queued: one due while cards fly waits for them, and the pace goes on meanwhile.
  void PaceClick() {
    WindowSystemClick(mTable, mStock, true);
    Say(QStringLiteral("click: ") + QString::number(++mPaced));
    if (mPaceClicks <= 0 || mPaced < mPaceClicks) return;
    mPace.stop();
    if (Idles()) {
      QTimer::singleShot(mPaceMs, this, [this] {
        Say(QStringLiteral("status: ") + StatusLine(mPlay));
        Ready();
      });
    } else if (mThenNewGame) {
      // Time for the last click to reach the file.
      QTimer::singleShot(2000, this, [this] {
        QAction* item = ActionNamed(mPlay, QStringLiteral("GameNew"));
        if (!item || !item->isEnabled()) return Fail(QStringLiteral("no New item"));
        mStep = 7;
        // From the event loop: its question has a loop of its own, where this ticks on.
        QTimer::singleShot(0, item, &QAction::trigger);
      });
    }
  }

  // The Game menu's New: "Play" to its question, then the new deal's first status line.
  void NewGameStep(QMessageBox* box) {
    if (box) {
      if (mStep != 7 || box->text() != QStringLiteral("Are you sure you want to play a new game of ") +
                                            PlayedGame() + QLatin1Char('?'))
        return Fail(QStringLiteral("message ") + box->text());
      for (QAbstractButton* b : box->buttons())
        if (b->text().remove(QLatin1Char('&')) == QLatin1String("Play")) {
          if (Acts() || Stretches()) Say(QStringLiteral("question: ") + box->text());
          mStep = 8;
          QTimer::singleShot(0, b, &QAbstractButton::click);
          return;
        }
      return Fail(QStringLiteral("no Play button"));
    }
    if (MovesIn(StatusLine(mPlay)) != 0) return;
    Say(QStringLiteral("newgame"));
    mStep = 9;
    if (Acts()) ActionDone();
    if (Stretches()) QTimer::singleShot(1000, this, [this] { StretchSize(); });
  }

  // stretch: the saved game's one stock click, then its Auto Play wins.
  void StartStretch() {
    mStep = 30;
    Click(mTable, mStock);
    Say(QStringLiteral("click"));
    QTimer::singleShot(300, this, [this] {
      QAction* autoPlay = ActionNamed(mPlay, QStringLiteral("AutoPlayToolItem"));
      if (!autoPlay || !autoPlay->isEnabled()) return Fail(QStringLiteral("no Auto Play button"));
      mStep = 31;
      mWonTitle = mPlay->windowTitle();
      // From the event loop: the whole Auto Play runs inside this call.
      QTimer::singleShot(0, autoPlay, &QAction::trigger);
    });
  }

  // stretch: the new deal shows; its draws, then the thought.
  void StretchDraw() {
    Click(mTable, mStock);
    if (++mDraws < kStretchDraws) {
      QTimer::singleShot(300, this, [this] { StretchDraw(); });
      return;
    }
    Say(QStringLiteral("draws"));
    const int thinkMs = qEnvironmentVariableIsSet("DECKLANE_STOPDRIVER_THINK_MS")
                            ? qEnvironmentVariableIntValue("DECKLANE_STOPDRIVER_THINK_MS")
                            : 40000;
    QTimer::singleShot(thinkMs, this, [this] {
      Say(QStringLiteral("thought"));
      QAction* undo = ActionNamed(mPlay, QStringLiteral("UndoToolItem"));
      if (!undo || !undo->isEnabled()) return Fail(QStringLiteral("no Undo item"));
      undo->trigger();
      Say(QStringLiteral("undo"));
      QTimer::singleShot(1000, this, [this] {
        QAction* item = ActionNamed(mPlay, QStringLiteral("GameNew"));
        if (!item || !item->isEnabled()) return Fail(QStringLiteral("no New item"));
        mStep = 7;
        // From the event loop: its question has a loop of its own, where this ticks on.
        QTimer::singleShot(0, item, &QAction::trigger);
      });
    });
  }

  void StretchSize() {
    const QString item = ChangeCardSize();
    if (item.isEmpty()) return Fail(QStringLiteral("no card size item"));
    Say(QStringLiteral("size: ") + item);
    QTimer::singleShot(2000, this, [this] { Ready(); });
  }

  void StretchStep(QMessageBox* box) {
    if (mStep == 31) {
      if (!box) return;
      if (!box->text().startsWith(QLatin1String("You won"))) return Fail(QStringLiteral("message ") + box->text());
      Say(QStringLiteral("won: ") + box->text());
      mStep = 32;
      QTimer::singleShot(0, box->buttons().first(), &QPushButton::click);
    } else if (mStep == 32) {
      if (box) return;
      PressPlay(ShownWindow(QStringLiteral("Decklane Game Finder")), 33);
    } else if (mStep == 33) {
      if (box) return Fail(QStringLiteral("message ") + box->text());
      QWidget* play = ShownWindow(QStringLiteral("Klondike - Deal #"));
      if (!play || play->windowTitle() == mWonTitle) return;
      mPlay = play;
      mTable = mPlay->findChild<QWidget*>(QStringLiteral("Table"));
      if (!mTable) return Fail(QStringLiteral("no table"));
      const auto stock = StockPosition(mTable->grab().toImage());
      if (!stock) return Fail(QStringLiteral("no stock"));
      mStock = *stock;
      Say(QStringLiteral("dealt: ") + mPlay->windowTitle());
      mStep = 34;
      StretchDraw();
    }
  }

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

  // From now on a 5 ms timer on the event thread keeps the longest gap between its ticks.
  void WatchStalls() {
    mLongestStallMs = 0;
    mSinceTick.start();
    mStallTick.start(5);
  }

  // The longest gap since the watch began or since the last call, a gap under way included.
  qint64 TakeStall() {
    const qint64 longest = std::max(mLongestStallMs, mSinceTick.elapsed());
    mLongestStallMs = 0;
    return longest;
  }

  void SayStallAndEnd() {
    Say(QStringLiteral("stall: ") + QString::number(TakeStall()));
    mStallTick.stop();
    Say(QStringLiteral("status: ") + StatusLine(mPlay));
    Ready();
  }

  // One stock click of the draws mode; the next 300 ms after it, then the stall said.
  void Draw() {
    if (mDraws == 0) {
      slowsync::SetDelayMs(mSyncMs);
      WatchStalls();
    }
    Click(mTable, mStock);
    ++mDraws;
    // For a bench that acts between the draws.
    if (mSayClicks) Say(QStringLiteral("click: ") + QString::number(mDraws));
    if (mDraws < kDraws) {
      QTimer::singleShot(300, this, [this] { Draw(); });
      return;
    }
    QTimer::singleShot(5000, this, [this] { SayStallAndEnd(); });
  }

  // A label of the notice that the file cannot take the changes; empty when there is none.
  static QString NoticeText(const QWidget* notice, const char* label) {
    const auto* shown = notice->findChild<QLabel*>(QLatin1String(label));
    return shown ? shown->text() : QString();
  }
  static bool SaysTheFileIsHeld(const QWidget* w) {
    return w->objectName() == QLatin1String("FileNotice") && w->isVisible() &&
           NoticeText(w, "Message").startsWith(QLatin1String("Decklane cannot save to its preferences file"));
  }

  // The notice that the file cannot take the changes: said, and in heldsetting answered
  // as a player would; in action left up, for the program must go on without an answer.
  void HeldMessage(QWidget* notice) {
    mHeld = notice;
    if (notice->isModal() || notice->windowModality() != Qt::NonModal)
      Say(QStringLiteral("(the message blocks the table)"));
    Say(QStringLiteral("held: ") + NoticeText(notice, "Message") + QLatin1Char(' ') +
        NoticeText(notice, "Explanation").simplified());
    if (mMode != QLatin1String("heldsetting")) return;
    QTimer::singleShot(300, this, [notice = QPointer<QWidget>(notice)] {
      if (!notice) return;
      if (auto* ok = notice->findChild<QPushButton*>()) ok->click();
    });
  }

  // Large Cards, or Small when they are large; the item's name, empty when there is none.
  QString ChangeCardSize() {
    QAction* large = ActionNamed(mPlay, QStringLiteral("ViewLargeCards"));
    QAction* item = large && large->isChecked() ? ActionNamed(mPlay, QStringLiteral("ViewSmallCards")) : large;
    if (!item || !item->isEnabled()) return QString();
    item->trigger();
    return item->objectName();
  }

  // The action mode's one stock click, the slow syncs and the watch from just before it.
  void StartAction() {
    if (mAction != QLatin1String("newgame") && mAction != QLatin1String("size") && mAction != QLatin1String("win"))
      return Fail(QStringLiteral("no action ") + mAction);
    mStep = 10;
    slowsync::SetDelayMs(mSyncMs);
    WatchStalls();
    Click(mTable, mStock);
    QTimer::singleShot(300, this, [this] {
      if (mHeldPath.isEmpty()) return Act();
      mStep = 11;
      Say(QStringLiteral("hold"));
    });
  }

  void Act() {
    if (mAction == QLatin1String("newgame")) {
      QAction* item = ActionNamed(mPlay, QStringLiteral("GameNew"));
      if (!item || !item->isEnabled()) return Fail(QStringLiteral("no New item"));
      mStep = 7;
      // From the event loop: its question has a loop of its own, where this ticks on.
      QTimer::singleShot(0, item, &QAction::trigger);
    } else if (mAction == QLatin1String("size")) {
      const QString item = ChangeCardSize();
      if (item.isEmpty()) return Fail(QStringLiteral("no card size item"));
      Say(QStringLiteral("size: ") + item);
      ActionDone();
    } else {
      QAction* autoPlay = ActionNamed(mPlay, QStringLiteral("AutoPlayToolItem"));
      if (!autoPlay || !autoPlay->isEnabled()) return Fail(QStringLiteral("no Auto Play button"));
      mStep = 12;
      // From the event loop: the whole Auto Play runs inside this call.
      QTimer::singleShot(0, autoPlay, &QAction::trigger);
    }
  }

  void ActionDone() {
    mStep = 13;
    QTimer::singleShot(5000, this, [this] { SayStallAndEnd(); });
  }

  // heldsetting: the card size changed while the file is held, then the clicks.
  void HeldSetting() {
    mStep = 21;
    slowsync::SetDelayMs(mSyncMs);
    WatchStalls();
    QElapsedTimer call;
    call.start();
    const QString item = ChangeCardSize();
    const qint64 callMs = call.elapsed();
    if (item.isEmpty()) return Fail(QStringLiteral("no card size item"));
    Say(QStringLiteral("size: ") + item);
    Say(QStringLiteral("setting call: ") + QString::number(callMs));
    QTimer::singleShot(500, this, [this] {
      Say(QStringLiteral("setting stall: ") + QString::number(TakeStall()));
      // The new size has moved the stock.
      const auto stock = StockPosition(mTable->grab().toImage());
      if (!stock) return Fail(QStringLiteral("no stock after the size change"));
      mStock = *stock;
      HeldClick();
    });
  }

  void HeldClick() {
    Click(mTable, mStock);
    if (++mDraws < kHeldClicks) {
      QTimer::singleShot(500, this, [this] { HeldClick(); });
      return;
    }
    QTimer::singleShot(5000, this, [this] { SayStallAndEnd(); });
  }

  void Step() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!mHeldPath.isEmpty()) {
      // It leaves the table in the player's hands: not modal, and so found among the windows.
      if (!mHeld)
        for (QWidget* w : QApplication::topLevelWidgets())
          if (SaysTheFileIsHeld(w)) return HeldMessage(w);
      if (mHoldSeen && !mReleased && !QFile::exists(mHeldPath)) {
        mReleased = true;
        Say(QStringLiteral("released"));
      }
    }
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
      if (!mGame.isEmpty() && !PickedInFinder(finder)) return;
      PressPlay(finder, 1);
    } else if (mStep == 1) {
      if (box) {
        if (!mMode.startsWith(QLatin1String("resume")) && !AutoPlays() && !Acts() && !Stretches())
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
              : Paces()                        ? ShownWindow(mGame + QStringLiteral(" - Deal #"))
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
      if (Paces()) {
        mCandidates = StockCandidates(mTable->grab().toImage());
        mStep = 5;
        return;
      }
      const auto stock = StockPosition(mTable->grab().toImage());
      if (!stock) return Fail(QStringLiteral("no stock"));
      mStock = *stock;
      mStep = 2;
    } else if (mStep == 5) {
      FindStock();
    } else if (mStep == 6 && box) {
      // Nobody answers it, and the clicks would go nowhere.
      Say(QStringLiteral("shown: ") + box->text());
      std::fflush(stdout);
      _exit(4);
    } else if (mStep == 7 || mStep == 8) {
      NewGameStep(box);
    } else if (mStep == 2 && mMode == QLatin1String("draws")) {
      mStep = 3;
      Draw();
    } else if (mStep == 2 && Acts()) {
      StartAction();
    } else if (mStep == 2 && Stretches()) {
      StartStretch();
    } else if (mStep >= 31 && mStep <= 33) {
      StretchStep(box);
    } else if (mStep == 2 && mMode == QLatin1String("heldsetting")) {
      if (mHeldPath.isEmpty()) return Fail(QStringLiteral("no DECKLANE_STOPDRIVER_HELD"));
      mStep = 20;
      Say(QStringLiteral("hold"));
    } else if (mStep == 11 || mStep == 20) {
      if (!QFile::exists(mHeldPath)) return;
      mHoldSeen = true;
      if (mStep == 11) return Act();
      HeldSetting();
    } else if (mStep == 12 && box) {
      if (!box->text().startsWith(QLatin1String("You won"))) return Fail(QStringLiteral("message ") + box->text());
      mQuestion = box;
      Say(QStringLiteral("won: ") + box->text());
      QTimer::singleShot(0, box->buttons().first(), &QPushButton::click);
      ActionDone();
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
  static constexpr int kHeldClicks = 10;
  static constexpr int kStretchDraws = 3;
  const QString mMode;
  const int mSyncMs;
  const QString mGame;  // the game to pick in the finder; none: the one it shows
  const int mPaceMs;
  const int mPaceClicks;  // 0: on until the end
  const bool mThenNewGame;
  const QString mAction;    // what the action mode does after its click
  const QString mHeldPath;  // a file that exists while another program holds the preferences file
  const bool mSayClicks;    // draws: each click said
  QPointer<QWidget> mHeld;  // the notice that the file cannot be saved
  bool mHoldSeen = false;
  bool mReleased = false;
  int mPickTicks = 0;
  std::vector<QPoint> mCandidates;
  size_t mProbe = 0;
  QTimer mPace;
  int mPaced = 0;
  QTimer mTick;
  int mStep = 0;
  int mClicks = 0;
  bool mInClick = false;
  bool mReady = false;
  QWidget* mPlay = nullptr;
  QWidget* mTable = nullptr;
  QMessageBox* mQuestion = nullptr;  // the one message this mode waits for
  QPoint mStock;
  QString mWonTitle;  // stretch: the won game's window title, which the new deal changes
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
