/*
 * Shows one synchronisation run on a sheet of three stacked pages: progress, result and error. The
 * first show event starts the run; SyncGame then takes one name at a time and hands it to a new
 * driver, which reports back through the public methods until no name is left and SyncComplete
 * shows the totals. The current driver is held in mSync, and the page index tells whether a run is
 * still going on. Every way of leaving ends in closeEvent, which lets go of the driver.
 */
#include "sync/SyncWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <algorithm>

#include "platform/FittedLayout.h"
#include "sync/MasterGameSyncClass.h"
#include "sync/SyncProtocol.h"

namespace {

// The page owns the label. Callers pass only the horizontal alignment, as the top alignment is
// added here. A small label gets 0.85 of its font's point size, so 10 points become 8.5.
QLabel* MakeLabel(FittedLayout& layout, QWidget* page, const char* name, const QString& text, QRect frame,
                  bool title, bool small, Qt::Alignment alignment) {
  auto* label = new QLabel(text, page);
  label->setObjectName(QString::fromLatin1(name));
  layout.Add(label, page, frame);
  label->setAlignment(alignment | Qt::AlignTop);
  QFont font = label->font();
  if (title) font.setBold(true);
  if (small) font.setPointSizeF(font.pointSizeF() * 0.85);
  label->setFont(font);
  return label;
}

QProgressBar* MakeBar(FittedLayout& layout, QWidget* page, const char* name, QRect frame) {
  auto* bar = new QProgressBar(page);
  bar->setObjectName(QString::fromLatin1(name));
  layout.Add(bar, page, frame);
  // A range of 0 to 0 makes Qt draw the bar as busy; it stays so until a real maximum is set.
  bar->setRange(0, 0);
  bar->setValue(0);
  bar->setTextVisible(false);
  return bar;
}

QPushButton* MakeButton(FittedLayout& layout, QWidget* page, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, page);
  button->setObjectName(QString::fromLatin1(name));
  // Each page has its one button at this same place, centred on the 350 wide sheet: 135 + 80 + 135
  // = 350.
  layout.Add(button, page, QRect(135, 150, 80, 20));
  return button;
}

}  // namespace

// The window belongs to itself once opened here, so the returned pointer must not be used after
// the close. show() delivers the show event before it returns, so the run has already begun when
// the caller gets the pointer.
SyncWindow* SyncWindow::Open(QWidget* parent, const QStringList& gameNames, std::function<void()> onDealsChanged) {
  auto* window = new SyncWindow(parent, gameNames, std::move(onDealsChanged));
  window->setAttribute(Qt::WA_DeleteOnClose);
  // Window-modal blocks only the parent's windows and needs a parent to do so; without one the
  // whole application is blocked instead.
  window->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
  window->show();
  return window;
}

// Only the title hint is asked for, which leaves out the title bar's close button: the user leaves
// by the page's button or by Escape.
SyncWindow::SyncWindow(QWidget* parent, const QStringList& gameNames, std::function<void()> onDealsChanged)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      mAllGames(gameNames),
      mOnDealsChanged(std::move(onDealsChanged)) {
  setObjectName(QStringLiteral("SyncWindow"));
  setWindowTitle(QString());

  // The order in which the pages are added fixes their indexes: 0 progress, 1 result, 2 error. The
  // methods below use these numbers directly, so a page put in between would break them.
  SyncPagePanel = new QStackedWidget(this);
  SyncPagePanel->setObjectName(QStringLiteral("SyncPagePanel"));
  // Each control stands at its design place; a larger desktop font widens the sheet.
  FittedLayout layout;
  QWidget* pages[3];
  for (QWidget*& page : pages) {
    page = new QWidget(SyncPagePanel);
    SyncPagePanel->addWidget(page);
    layout.AddBox(page, QRect(0, 0, 350, 190));
  }

  MakeLabel(layout, pages[0], "StaticText1", QStringLiteral("Syncing with server"), {20, 14, 310, 20}, true, false,
            Qt::AlignHCenter);
  GameNameStaticText = MakeLabel(layout, pages[0], "GameNameStaticText", QStringLiteral("Untitled"), {20, 44, 310, 20},
                                 false, true, Qt::AlignLeft);
  GameSyncProgressBar = MakeBar(layout, pages[0], "GameSyncProgressBar", {20, 63, 310, 20});
  GameNumberStaticText = MakeLabel(layout, pages[0], "GameNumberStaticText", QStringLiteral("Sending\u2026"),
                                   {20, 89, 310, 20}, false, true, Qt::AlignLeft);
  NumberSyncProgressBar = MakeBar(layout, pages[0], "NumberSyncProgressBar", {20, 108, 310, 20});
  CancelPushButton = MakeButton(layout, pages[0], "CancelPushButton", QStringLiteral("Cancel"));
  // Escape cancels; Return must not.
  CancelPushButton->setAutoDefault(false);

  MakeLabel(layout, pages[1], "StaticText2", QStringLiteral("Sync Complete"), {20, 14, 310, 20}, true, false,
            Qt::AlignHCenter);
  SyncResultStaticText = MakeLabel(layout, pages[1], "SyncResultStaticText", QString(), {20, 50, 310, 88}, false, false,
                                   Qt::AlignHCenter);
  SyncResultStaticText->setWordWrap(true);
  OKPushButton = MakeButton(layout, pages[1], "OKPushButton", QStringLiteral("OK"));

  MakeLabel(layout, pages[2], "StaticText3", QStringLiteral("Sync Error"), {20, 14, 310, 20}, true, false, Qt::AlignHCenter);
  SyncErrorStaticText = MakeLabel(layout, pages[2], "SyncErrorStaticText", QString(), {20, 50, 310, 88}, false, true,
                                  Qt::AlignLeft);
  SyncErrorStaticText->setWordWrap(true);
  OKPushButton1 = MakeButton(layout, pages[2], "OKPushButton1", QStringLiteral("OK"));

  // Window and page stack take the same size from the layout, so the pages fill a sheet that
  // cannot be resized.
  const QSize size = layout.Apply(QSize(350, 190));
  setFixedSize(size);
  SyncPagePanel->setGeometry(QRect(QPoint(0, 0), size));

  connect(CancelPushButton, &QPushButton::clicked, this, [this] { CancelPushButton_Action(); });
  connect(OKPushButton, &QPushButton::clicked, this, [this] { close(); });
  connect(OKPushButton1, &QPushButton::clicked, this, [this] { close(); });
  SyncPagePanel->setCurrentIndex(0);
}

// The driver, if any, is a child and goes with the window.
SyncWindow::~SyncWindow() = default;

void SyncWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A window can get more than one show event, for instance after being hidden; without this flag
  // each would start the run afresh.
  if (!mOpened) {
    mOpened = true;
    Event_Open();
  }
}

void SyncWindow::Event_Open() {
  SyncPagePanel->setCurrentIndex(0);
  mGameNames.clear();
  // Prepending turns the list round, so that takeLast in SyncGame yields the given order: A, B, C
  // is kept as C, B, A and A is taken first.
  for (const QString& name : mAllGames) mGameNames.prepend(name);
  mNumGamesRetrieved = 0;
  mNumGamesSent = 0;
  GameSyncProgressBar->setRange(0, static_cast<int>(mGameNames.size()));
  GameSyncProgressBar->setValue(0);
  SyncGame();
}

void SyncWindow::SyncGame() {
  // Comes before the test for an empty list, so that the last game's driver is let go as well when
  // the run completes.
  ReleaseDriver();
  if (mGameNames.isEmpty()) {
    SyncComplete(mNumGamesSent, mNumGamesRetrieved);
    return;
  }
  const QString name = mGameNames.takeLast();
  GameNameStaticText->setText(name);
  SetStageText(QStringLiteral("Syncing\u2026"));
  // Counts the game as it starts: with three games the bar shows 1 of 3 during the first and is
  // full during the last.
  GameSyncProgressBar->setValue(GameSyncProgressBar->value() + 1);
  SetDealProgress(0, 0);

  mSync = new MasterGameSyncClass(this);
  // mSync already points to the new driver here, so a report made from within StartSync finds the
  // right one.
  mSync->SetSyncWindow(this);
  mSync->SetGameName(name);
  mSync->StartSync();
}

// Only a count of exactly 1 takes the singular. If just one of the counts is 0, both lines still
// appear, the zero one in the plural.
QString SyncWindow::ResultText(int64_t sent, int64_t received) {
  const QString done = QStringLiteral("All games synced.");
  if (sent == 0 && received == 0) return done + QStringLiteral("\n\nNo new winnable deals available.");
  const QString sentText =
      sent == 1 ? QStringLiteral("1 deal sent.") : syncproto::FormatCount(sent) + QStringLiteral(" deals sent.");
  const QString receivedText = received == 1 ? QStringLiteral("1 deal received.")
                                             : syncproto::FormatCount(received) + QStringLiteral(" deals received.");
  return done + QStringLiteral("\n\n") + sentText + QStringLiteral("\n\n") + receivedText;
}

void SyncWindow::SyncComplete(int64_t sent, int64_t received) {
  SyncResultStaticText->setText(ResultText(sent, received));
  SyncPagePanel->setCurrentIndex(1);
  OKPushButton->setDefault(true);
  OKPushButton->setFocus();
  // Runs last, with the result page already up.
  if ((sent != 0 || received != 0) && mOnDealsChanged) mOnDealsChanged();
}

QString SyncWindow::ErrorMessage(int32_t code) {
  switch (code) {
    case syncproto::kNetworkInit:
      return QStringLiteral("Could not initialize network. Please check your Internet connection.");
    case syncproto::kConnectionLost:
      return QStringLiteral("Lost network connection. Please check your Internet connection and try again.");
    case syncproto::kCannotConnect:
      return QStringLiteral(
          "Could not connect to server. The server may be temporarily unreachable or your network connection "
          "may be down. Please check your Internet connection and try again.");
    default:
      return QStringLiteral(
          "An unknown network error has occurred. Please check your Internet connection and try again.");
  }
}

// The driver stays in mSync until the window closes, and the names still waiting are not tried.
void SyncWindow::SyncError(int32_t code) {
  SyncErrorStaticText->setText(ErrorMessage(code));
  SyncPagePanel->setCurrentIndex(2);
  OKPushButton1->setDefault(true);
  OKPushButton1->setFocus();
}

void SyncWindow::SetDealProgress(int64_t maximum, int64_t value) {
  // The maximum is cut to what an int holds, then the value to that maximum: 60 of 50 shows as 50,
  // and a maximum of 0 leaves only the value 0.
  const int max = static_cast<int>(std::clamp<int64_t>(maximum, 0, INT32_MAX));
  NumberSyncProgressBar->setRange(0, max);
  NumberSyncProgressBar->setValue(static_cast<int>(std::clamp<int64_t>(value, 0, max)));
}

void SyncWindow::SetStageText(const QString& text) { GameNumberStaticText->setText(text); }

void SyncWindow::CancelPushButton_Action() {
  // close() leads to closeEvent, which calls SyncCancel again if the driver is still set, so
  // SyncCancel has to bear a second call.
  if (mSync) mSync->SyncCancel();
  close();
}

void SyncWindow::reject() {
  // Escape: Cancel while syncing, OK on the result and error pages.
  if (SyncPagePanel->currentIndex() == 0) {
    CancelPushButton_Action();
  } else {
    close();
  }
}

void SyncWindow::closeEvent(QCloseEvent* event) {
  // Covers a close that did not come through Cancel. The cancel must precede Event_Close, which
  // clears mSync.
  if (mSync && SyncPagePanel->currentIndex() == 0) mSync->SyncCancel();
  Event_Close();
  // Not QDialog's: that would route the close through reject() again.
  event->accept();
}

void SyncWindow::Event_Close() { ReleaseDriver(); }

void SyncWindow::ReleaseDriver() {
  if (!mSync) return;
  // The driver may be the caller (it reports its game finished): it goes once that call
  // has returned; its requests go with it.
  mSync->deleteLater();
  // Cleared at once, though the object lives on until its deferred deletion, so that nothing here
  // calls it again and a second release does nothing.
  mSync = nullptr;
}
