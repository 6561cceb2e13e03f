/*
 * Asks for a deal number in a sheet and starts that deal of the game now on the table. Open()
 * reuses the dialog while it exists; a guarded pointer empties when the closed dialog is deleted.
 * Play leads to LoadGameNumber(), which checks the text with ParseDealNumber(): a refused entry
 * brings a beep and a note and leaves the sheet open, while a valid one closes the sheet before
 * the table is called.
 */
#include "windows/PlayGameNumberWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "engine/GameClass.h"
#include "engine/TableClass.h"
#include "platform/FittedLayout.h"
#include "platform/MessageDialog.h"
#include "platform/System.h"

namespace {
QPointer<PlayGameNumberWindow> gOpenDialog;
}

PlayGameNumberWindow* PlayGameNumberWindow::Open(QWidget* parent) {
  if (!gOpenDialog) gOpenDialog = new PlayGameNumberWindow(parent);
  // open() returns at once, without waiting for an answer; the button handlers do the rest.
  gOpenDialog->open();
  gOpenDialog->raise();
  gOpenDialog->activateWindow();
  return gOpenDialog;
}

PlayGameNumberWindow* PlayGameNumberWindow::Current() { return gOpenDialog; }

PlayGameNumberWindow::PlayGameNumberWindow(QWidget* parent) : QDialog(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("PlayGameNumberWindow"));
  setWindowTitle(QStringLiteral("Play Game Number"));
  setWindowModality(Qt::WindowModal);
  // CustomizeWindowHint drops the default title bar buttons, and only the title is asked for
  // again.
  setWindowFlags(Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  FittedLayout layout;  // a larger desktop font widens the controls and the sheet

  auto* label = new QLabel(QStringLiteral("Play deal number:"), this);
  label->setObjectName(QStringLiteral("StaticText1"));
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  layout.Add(label, nullptr, QRect(20, 20, 114, 22));

  mEdit = new QLineEdit(this);
  mEdit->setObjectName(QStringLiteral("GameNumberEditField"));
  layout.Add(mEdit, nullptr, QRect(143, 20, 83, 22));
  mEdit->setMaxLength(9);
  // Digits only, at most nine of them.
  mEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), mEdit));

  mPlay = new QPushButton(QStringLiteral("Play"), this);
  mPlay->setObjectName(QStringLiteral("PlayPushButton"));
  layout.Add(mPlay, nullptr, QRect(146, 54, 80, 20));
  mPlay->setDefault(true);
  mPlay->setAutoDefault(true);

  mCancel = new QPushButton(QStringLiteral("Cancel"), this);
  mCancel->setObjectName(QStringLiteral("CancelPushButton"));
  layout.Add(mCancel, nullptr, QRect(54, 54, 80, 20));
  // Without auto-default, Cancel does not take over from Play as the default button when it gets
  // the focus.
  mCancel->setAutoDefault(false);

  // The controls are laid out for a width of 246. If the fitted width is 270, the loop below moves
  // both buttons right by 24.
  const QSize size = layout.Apply(QSize(246, 94));
  setFixedSize(size);
  // The buttons keep to the right edge, under the number, as the sheet widens.
  for (QPushButton* button : {mPlay, mCancel}) button->move(button->x() + size.width() - 246, button->y());

  setTabOrder(mEdit, mPlay);
  setTabOrder(mPlay, mCancel);
  mEdit->setFocus();

  connect(mPlay, &QPushButton::clicked, this, [this] { PlayPushButton_Action(); });
  connect(mCancel, &QPushButton::clicked, this, [this] { CancelPushButton_Action(); });
}

// Leading zeros are accepted, so "0042" gives 42, while "12a" gives nothing. The length check
// comes first and keeps the sum within nine digits.
std::optional<int> PlayGameNumberWindow::ParseDealNumber(const QString& text) {
  if (text.size() > 9) return std::nullopt;
  qint64 n = 0;
  for (QChar c : text) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    n = n * 10 + (c.unicode() - '0');
  }
  // Empty text skips the loop, leaves n at 0 and is refused here along with "0". What passes fits
  // an int.
  if (n < 1 || n > kHighestDeal) return std::nullopt;
  return int(n);
}

void PlayGameNumberWindow::PlayPushButton_Action() { LoadGameNumber(); }

void PlayGameNumberWindow::CancelPushButton_Action() { reject(); }

void PlayGameNumberWindow::LoadGameNumber() {
  const std::optional<int> number = ParseDealNumber(mEdit->text());
  if (!number) {
    sys::Beep();
    MessageDialog d;
    d.icon = MessageDialog::Icon::Note;
    d.message = QStringLiteral("Please enter a game number between 1 and ") + QString::number(kHighestDeal) +
                QStringLiteral(".");
    d.ShowModalWithin(this);
    return;
  }
  // The sheet goes first, so any question about the game in progress comes over the
  // play window itself.
  accept();
  // The name is passed as its own QString, so the argument does not refer into the current game
  // object while a new game is set up.
  if (gTable && gTable->mCurrentGame) gTable->NewGame(QString(gTable->mCurrentGame->mName), *number);
}
