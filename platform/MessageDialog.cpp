#include "platform/MessageDialog.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {
MessagePresenter gPresenter;

MessageDialog::Button ShowWithQt(const MessageDialog& d, QWidget* parent) {
  QMessageBox box(parent);
  switch (d.icon) {
    case MessageDialog::Icon::Note: box.setIcon(QMessageBox::Information); break;
    case MessageDialog::Icon::Caution: box.setIcon(QMessageBox::Warning); break;
    case MessageDialog::Icon::Stop: box.setIcon(QMessageBox::Critical); break;
    case MessageDialog::Icon::Question: box.setIcon(QMessageBox::Question); break;
  }
  box.setWindowTitle(d.title.isEmpty() ? QApplication::applicationDisplayName() : d.title);
  box.setText(d.message);
  box.setInformativeText(d.explanation);
  if (parent) box.setWindowModality(Qt::WindowModal);
  QPushButton* action = box.addButton(d.actionCaption, QMessageBox::AcceptRole);
  QPushButton* cancel = d.cancelVisible ? box.addButton(d.cancelCaption, QMessageBox::RejectRole) : nullptr;
  QPushButton* alternate =
      d.alternateVisible ? box.addButton(d.alternateCaption, QMessageBox::DestructiveRole) : nullptr;
  box.setDefaultButton(action);
  if (cancel) box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == action) return MessageDialog::Button::Action;
  if (alternate && box.clickedButton() == alternate) return MessageDialog::Button::Alternate;
  if (cancel) return MessageDialog::Button::Cancel;
  return MessageDialog::Button::Action;
}
}  // namespace

MessageDialog::Button MessageDialog::ShowModalWithin(QWidget* parent) const {
  if (gPresenter) return gPresenter(*this, parent);
  return ShowWithQt(*this, parent);
}

void SetMessagePresenter(MessagePresenter presenter) { gPresenter = std::move(presenter); }
