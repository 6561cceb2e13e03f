#pragma once
#include <QString>
#include <functional>

class QWidget;

// A message with up to three buttons, as the game shows them. The presenter is a
// service: the real one shows a QMessageBox, tests install a scripted one.
struct MessageDialog {
  enum class Icon { Note, Caution, Stop, Question };
  enum class Button { Action, Cancel, Alternate };

  Icon icon = Icon::Note;
  QString title;
  QString message;
  QString explanation;
  QString actionCaption = QStringLiteral("OK");
  bool cancelVisible = false;
  QString cancelCaption = QStringLiteral("Cancel");
  bool alternateVisible = false;
  QString alternateCaption;

  // Shows the dialog modally over parent (may be null) and returns the button pressed.
  Button ShowModalWithin(QWidget* parent) const;
  // Shows it and returns at once: what goes on behind it stays in the player's hands.
  // Its button only closes it.
  void ShowWithin(QWidget* parent) const;
};

using MessagePresenter = std::function<MessageDialog::Button(const MessageDialog&, QWidget*)>;
// Replaces the presenter (an empty function restores the real dialogs).
void SetMessagePresenter(MessagePresenter presenter);
// While on, no message is shown: each is written to standard error and answered as its
// Cancel button (or its only one) would answer it. For an end that nobody watches.
void SendMessagesToStandardError(bool on);
// Whether that is on: nobody watches, and no window should open either.
bool MessagesGoToStandardError();
