/*
 * Sends each message to one of three outlets, tried in the same order by both entry points:
 * standard error, an installed presenter, then a Qt message box. Two file-wide settings make the
 * choice and are read anew for each message. The modal way waits in exec and turns the clicked
 * button into a Button value, while the other returns at once and leaves behind a box that deletes
 * itself.
 */
#include "platform/MessageDialog.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <cstdio>

namespace {
MessagePresenter gPresenter;
bool gToStandardError = false;

// Answered as Cancel would answer it, or as its only button: nobody is there to choose.
MessageDialog::Button WriteToStandardError(const MessageDialog& d) {
  QString text = d.message;
  // Line breaks in the explanation become spaces, so that it stays on the message's line.
  if (!d.explanation.isEmpty()) text += QLatin1Char(' ') + QString(d.explanation).replace(QLatin1Char('\n'), QLatin1Char(' '));
  std::fprintf(stderr, "decklane: %s\n", text.toLocal8Bit().constData());
  std::fflush(stderr);
  return d.cancelVisible ? MessageDialog::Button::Cancel : MessageDialog::Button::Action;
}

// Qt centres a message over its parent's frame, which a window not yet shown does not
// have: such a message, like one without a parent, is centred on the screen.
class PlacedMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);  // takes its final size
    QWidget* parent = parentWidget();
    // Over a visible parent, the place Qt chose in the base call stands.
    if (parent && parent->window()->isVisible()) return;
    QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    // The available geometry leaves out panels and docks, so the box is centred in the usable part
    // of the screen.
    QRect frame(QPoint(0, 0), size());
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
};

void SetUp(QMessageBox& box, const MessageDialog& d) {
  switch (d.icon) {
    case MessageDialog::Icon::Note: box.setIcon(QMessageBox::Information); break;
    case MessageDialog::Icon::Caution: box.setIcon(QMessageBox::Warning); break;
    case MessageDialog::Icon::Stop: box.setIcon(QMessageBox::Critical); break;
    case MessageDialog::Icon::Question: box.setIcon(QMessageBox::Question); break;
  }
  box.setWindowTitle(d.title.isEmpty() ? QApplication::applicationDisplayName() : d.title);
  box.setText(d.message);
  box.setInformativeText(d.explanation);
}

MessageDialog::Button ShowWithQt(const MessageDialog& d, QWidget* parent) {
  PlacedMessageBox box(parent);
  SetUp(box, d);
  // Window modality blocks just the parent's window; exec by itself would block the whole
  // application.
  if (parent) box.setWindowModality(Qt::WindowModal);
  QPushButton* action = box.addButton(d.actionCaption, QMessageBox::AcceptRole);
  QPushButton* cancel = d.cancelVisible ? box.addButton(d.cancelCaption, QMessageBox::RejectRole) : nullptr;
  QPushButton* alternate =
      d.alternateVisible ? box.addButton(d.alternateCaption, QMessageBox::DestructiveRole) : nullptr;
  box.setDefaultButton(action);
  // Escape and the close box then count as a click on Cancel.
  if (cancel) box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == action) return MessageDialog::Button::Action;
  if (alternate && box.clickedButton() == alternate) return MessageDialog::Button::Alternate;
  // Reached when neither Action nor Alternate was clicked. Without a Cancel button the answer
  // falls back to Action, as it does on standard error.
  if (cancel) return MessageDialog::Button::Cancel;
  return MessageDialog::Button::Action;
}
}  // namespace

MessageDialog::Button MessageDialog::ShowModalWithin(QWidget* parent) const {
  if (gToStandardError) return WriteToStandardError(*this);
  if (gPresenter) return gPresenter(*this, parent);
  return ShowWithQt(*this, parent);
}

void MessageDialog::ShowWithin(QWidget* parent) const {
  if (gToStandardError) {
    WriteToStandardError(*this);
    return;
  }
  if (gPresenter) {
    // The presenter's answer is dropped, since the caller does not wait for one.
    gPresenter(*this, parent);
    return;
  }
  auto* box = new PlacedMessageBox(parent);
  SetUp(*box, *this);
  // Nobody keeps the pointer, so closing must free the box; a parent destroyed first frees it as
  // its child.
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);
  box->addButton(actionCaption, QMessageBox::AcceptRole);
  box->show();
}

void SetMessagePresenter(MessagePresenter presenter) { gPresenter = std::move(presenter); }

void SendMessagesToStandardError(bool on) { gToStandardError = on; }

bool MessagesGoToStandardError() { return gToStandardError; }
