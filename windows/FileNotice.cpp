#include "windows/FileNotice.h"

#include <algorithm>

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/MessageDialog.h"

namespace {

const QString kInUseText =
    QStringLiteral("Decklane cannot save to its preferences file: another program is using it.");
const QString kReadOnlyText =
    QStringLiteral("Decklane cannot save to its preferences file: the file or its folder cannot be written.");
const QString kDiskFullText = QStringLiteral("Decklane cannot save to its preferences file: the disk is full.");
const QString kIoErrorText = QStringLiteral("Decklane cannot save to its preferences file: the disk reports an error.");
const QString kKeptText = QStringLiteral(
    "You can go on playing. Your changes are kept and saved as soon as the file can be written again.");
// Where nothing may be written again (a disk turned read-only, a file that cannot be
// written), only what the program can keep is promised.
const QString kKeptWhileRunningText = QStringLiteral(
    "You can go on playing. Your changes are kept while Decklane runs, and saved if the file can be written "
    "again before you quit.");

const QString kFoundText =
    QStringLiteral("Decklane found %1 in the place of its preferences file, and moved it aside.");
const QString kMovedAsideText = QStringLiteral(
    "Your settings, statistics and games are kept in a new preferences file. What was in its place is now at:");
const QString kDamagedText = QStringLiteral("Decklane found its preferences file damaged, and moved it aside.");
const QString kDamagedAsideText = QStringLiteral(
    "A new preferences file holds everything Decklane could still read of it. The damaged file is kept at:");

const QString kLostStart = QStringLiteral("Your latest changes could not be saved: ");
const QString kEndText = QStringLiteral(
    "Decklane keeps trying while this message is up, and quits by itself as soon as they are saved. If you quit "
    "without saving, every change made since the file was last saved is lost.");
// Where nobody is there to decide, the end gives them up at once.
const QString kLostAtTheStopText = QStringLiteral("Every change made since the file was last saved is lost.");
const QString kTryingText = QStringLiteral("Trying again\u2026");

// How often the end's question looks whether the file took everything.
constexpr int kEndPollMs = 100;
// How long Try Again rests after a click: the end's time for the file, as storage gives it.
constexpr int kEndTryMs = 2000;
// Where the notice sits over the window it concerns: above its bottom edge, where the
// piles of most games leave the table empty, clear of the stock and foundations on top.
constexpr int kFromBottom = 48;
// The notice's width, wider only where a path it names would not fit on a line.
constexpr int kWidth = 440;

}  // namespace

FileNotice::FileNotice(std::function<QWidget*()> concerns)
    : QWidget(nullptr, Qt::Tool | Qt::WindowDoesNotAcceptFocus), mConcerns(std::move(concerns)) {
  setObjectName(QStringLiteral("FileNotice"));
  setWindowTitle(QApplication::applicationDisplayName());
  // The keyboard stays with the table: the notice is shown without activating and
  // takes no focus, not even its button's.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_QuitOnClose, false);
  setFocusPolicy(Qt::NoFocus);

  auto* icon = new QLabel(this);
  const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(side, side));
  icon->setAlignment(Qt::AlignTop);
  mMessage = new QLabel(this);
  mMessage->setObjectName(QStringLiteral("Message"));
  mMessage->setWordWrap(true);
  QFont bold = mMessage->font();
  bold.setBold(true);
  mMessage->setFont(bold);
  mExplanation = new QLabel(this);
  mExplanation->setObjectName(QStringLiteral("Explanation"));
  mExplanation->setWordWrap(true);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setFocusPolicy(Qt::NoFocus);
  connect(ok, &QPushButton::clicked, this, &QWidget::hide);

  auto* text = new QVBoxLayout;
  text->addWidget(mMessage);
  text->addWidget(mExplanation);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  text->addLayout(buttons);
  auto* row = new QHBoxLayout(this);
  row->addWidget(icon);
  row->addLayout(text, 1);
  setFixedWidth(kWidth);
  // The keyboard given to the notice (on showing it, or a click on it) goes back at once.
  connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* now) {
    if (now && now == windowHandle() && mKeyboardsWindow && mKeyboardsWindow != now)
      mKeyboardsWindow->requestActivate();
  });
}

FileNotice::~FileNotice() = default;

bool FileNotice::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == mFollowed && (type == QEvent::Move || type == QEvent::Resize) && isVisible()) Place(mFollowed);
  // A window shown, hidden or raised by the window system (the table opened from the
  // finder, say): the notice goes over the one it concerns now, never left beneath it.
  // Menus and tips stay above it.
  if ((type == QEvent::Show || type == QEvent::Hide || type == QEvent::WindowActivate) && watched != this &&
      watched->isWidgetType() && isVisible()) {
    const auto* window = static_cast<QWidget*>(watched);
    if (window->isWindow() && (window->windowType() == Qt::Window || window->windowType() == Qt::Dialog))
      LookAgainSoon();
  }
  return QWidget::eventFilter(watched, event);
}

void FileNotice::LookAgainSoon() {
  if (mLookPending) return;
  mLookPending = true;
  // After the event, once the window shown is up or the one hidden is gone.
  QTimer::singleShot(0, this, [this] {
    mLookPending = false;
    if (!isVisible()) return;
    QWidget* over = Concerned();
    if (over == this) return;
    if (over != mFollowed) return Present();
    raise();
  });
}

void FileNotice::hideEvent(QHideEvent* event) {
  // Hidden by the window system for a while (with a minimized table), it comes back and
  // still follows.
  if (!event->spontaneous()) {
    mFollowed = nullptr;
    qApp->removeEventFilter(this);
  }
  QWidget::hideEvent(event);
}

QWidget* FileNotice::Concerned() const {
  QWidget* over = mConcerns ? mConcerns() : nullptr;
  return over ? over->window() : nullptr;
}

QString FileNotice::WaitingText(Blocker cause) {
  switch (cause) {
    case Blocker::OtherProgram: return kInUseText;
    case Blocker::DiskFull: return kDiskFullText;
    case Blocker::IoError: return kIoErrorText;
    case Blocker::None:
    case Blocker::CannotWrite: break;
  }
  return kReadOnlyText;
}

QString FileNotice::KeptText(Blocker cause) {
  // Another program lets go of the file in the end; a full disk's changes land at the end
  // in the room kept for them.
  return cause == Blocker::OtherProgram || cause == Blocker::DiskFull ? kKeptText : kKeptWhileRunningText;
}

QString FileNotice::LostText(Blocker cause) {
  switch (cause) {
    case Blocker::OtherProgram: return kLostStart + QStringLiteral("another program is using the preferences file.");
    case Blocker::DiskFull: return kLostStart + QStringLiteral("the disk is full.");
    case Blocker::IoError: return kLostStart + QStringLiteral("the disk reports an error.");
    case Blocker::None:
    case Blocker::CannotWrite: break;
  }
  return kLostStart + QStringLiteral("the preferences file still cannot be written.");
}

void FileNotice::Waiting(Blocker cause, const QString& file) {
  if (mQuestion) return;  // the end's question says it
  mFile = file;
  mTold.insert(cause);
  SayWaiting(cause);
  Tell();
}

void FileNotice::CauseChanged(Blocker cause) {
  if (mQuestion || mTold.empty() || cause == mCause) return;
  SayWaiting(cause);
  const bool notYetTold = mTold.insert(cause).second;
  if (isVisible())
    FitText();
  else if (notYetTold)
    Tell();  // a notice the player closed comes back for a cause not yet told
}

void FileNotice::SayWaiting(Blocker cause) {
  mCause = cause;
  mMessage->setText(WaitingText(cause));
  mExplanation->setText(KeptText(cause) + QStringLiteral("\n\n") + QDir::toNativeSeparators(mFile));
}

void FileNotice::MovedAside(FilePlace::What what, const QString& where) {
  if (mQuestion) return;
  const QString thing = what == FilePlace::What::Empty          ? QStringLiteral("an empty file")
                        : what == FilePlace::What::NotADatabase ? QStringLiteral("a file that is not a database")
                        : what == FilePlace::What::Folder       ? QStringLiteral("a folder")
                        : what == FilePlace::What::Link         ? QStringLiteral("a link that does not lead to a file")
                                                                : QStringLiteral("another program's database");
  const bool damaged = what == FilePlace::What::Damaged;
  mMessage->setText(damaged ? kDamagedText : kFoundText.arg(thing));
  mExplanation->setText((damaged ? kDamagedAsideText : kMovedAsideText) + QStringLiteral("\n\n") +
                        QDir::toNativeSeparators(where));
  Tell();
}

void FileNotice::Tell() {
  if (MessagesGoToStandardError()) {
    // Nobody watches: said, and no window opens.
    MessageDialog d;
    d.icon = MessageDialog::Icon::Caution;
    d.message = mMessage->text();
    d.explanation = mExplanation->text();
    d.ShowWithin(nullptr);
    return;
  }
  Present();
}

void FileNotice::AllWritten() {
  mTold.clear();
  mCause = Blocker::None;
  hide();
  if (mQuestion) {
    mWrittenAtTheEnd = true;
    mQuestion->done(0);
  }
}

void FileNotice::FitText() {
  // A path is one word: a line it takes whole widens the notice (within the screen), so
  // that it is never cut or drawn over the words above it.
  int longest = 0;
  const QFontMetrics metrics(mExplanation->font());
  for (const QString& line : mExplanation->text().split(QLatin1Char('\n')))
    if (!line.contains(QLatin1Char(' '))) longest = std::max(longest, metrics.horizontalAdvance(line));
  // Beside the text: the icon, the margins and a little room.
  const int beside = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this) + 80;
  int width = std::max(kWidth, longest + beside);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    width = std::min(width, screen->availableGeometry().width() - 40);
  setFixedWidth(width);
  if (QLayout* l = layout()) l->activate();
  setFixedHeight(heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height());
}

void FileNotice::Present() {
  QWidget* over = Concerned();
  if (over == this) over = nullptr;
  // Where the keyboard is now stays its place, whatever the window system makes of a new
  // window (some activate every one they show).
  mKeyboardsWindow = QGuiApplication::focusWindow();
  if (!mKeyboardsWindow && over) mKeyboardsWindow = over->windowHandle();
  FitText();
  winId();  // its window, to be kept above the one it concerns
  if (QWindow* window = windowHandle()) window->setTransientParent(over ? over->windowHandle() : nullptr);
  Place(over);
  show();
  raise();
  mFollowed = over;
  // Every window's events while it is up: the one it follows moves, others come and go.
  qApp->installEventFilter(this);
}

void FileNotice::Place(QWidget* over) {
  QRect frame(QPoint(0, 0), size());
  if (over && over->isVisible()) {
    const QRect area = over->geometry();
    frame.moveCenter(area.center());
    frame.moveBottom(area.bottom() - kFromBottom);
  } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
    frame.moveCenter(screen->availableGeometry().center());
  }
  move(frame.topLeft());
}

PrefsFileListener::EndAnswer FileNotice::AtTheEnd(Blocker cause, const QString& file,
                                                  const std::function<std::optional<Blocker>()>& stillWaiting) {
  hide();
  const QString where = QStringLiteral("\n\n") + QDir::toNativeSeparators(file);
  const QString explanation = kEndText + where;
  if (MessagesGoToStandardError()) {
    // Nobody is there to decide: the end keeps its time.
    MessageDialog d;
    d.icon = MessageDialog::Icon::Caution;
    d.message = LostText(cause);
    d.explanation = kLostAtTheStopText + where;
    d.ShowModalWithin(nullptr);
    return EndAnswer::GiveUp;
  }
  // The question belongs to the table it concerns, which may still go while it asks.
  QWidget* over = Concerned();
  QPointer<QMessageBox> box = new QMessageBox(over && over->isVisible() ? over : nullptr);
  box->setIcon(QMessageBox::Warning);
  box->setWindowTitle(QApplication::applicationDisplayName());
  box->setText(LostText(cause));
  box->setInformativeText(explanation);
  QPushButton* again = box->addButton(QStringLiteral("Try Again"), QMessageBox::AcceptRole);
  QPushButton* quit = box->addButton(QStringLiteral("Quit Without Saving"), QMessageBox::RejectRole);
  box->setDefaultButton(again);
  box->setEscapeButton(quit);
  // The writer goes on trying: the question follows it, and ends once the file took all.
  mWrittenAtTheEnd = false;
  Blocker shown = cause;
  QTimer poll;
  connect(&poll, &QTimer::timeout, box, [&] {
    const std::optional<Blocker> now = stillWaiting();
    if (!now) {
      mWrittenAtTheEnd = true;
      box->done(0);
    } else if (*now != Blocker::None && *now != shown) {
      shown = *now;
      box->setText(LostText(shown));
    }
  });
  poll.start(kEndPollMs);
  // Try Again keeps the question up, so that the program is never gone without a word
  // while the file is tried: the button rests for the end's time, back if it still refuses.
  // Its click is ours alone; the box's own would close it.
  QTimer resting;
  resting.setSingleShot(true);
  resting.setInterval(kEndTryMs);
  disconnect(again, &QAbstractButton::clicked, nullptr, nullptr);
  connect(again, &QAbstractButton::clicked, box, [&] {
    box->setInformativeText(kTryingText + QStringLiteral("\n\n") + QDir::toNativeSeparators(file));
    // Focus off the button first, or it falls to Quit Without Saving and Enter quits.
    box->setFocus();
    again->setEnabled(false);
    resting.start();
  });
  connect(&resting, &QTimer::timeout, box, [&] {
    box->setInformativeText(explanation);
    again->setEnabled(true);
    if (box->focusWidget() == box) again->setFocus();
  });
  mQuestion = box;
  // A loop of its own, not exec(): the quit that brought the end may have asked every
  // loop to end, and the question must still wait for the player or the file.
  bool answered = false;
  connect(box, &QDialog::finished, box, [&answered] { answered = true; });
  box->setWindowModality(Qt::ApplicationModal);
  box->show();
  while (box && !answered) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  mQuestion = nullptr;
  poll.stop();
  resting.stop();
  delete box;
  // Only Quit Without Saving ends the question while the file still refuses.
  return mWrittenAtTheEnd || !stillWaiting() ? EndAnswer::Written : EndAnswer::GiveUp;
}
