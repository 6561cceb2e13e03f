#include "windows/ProgrammableRadioButtonClass.h"

ProgrammableRadioButtonClass::ProgrammableRadioButtonClass(const QString& text, QWidget* parent)
    : QRadioButton(text, parent) {
  // A group's other buttons turn off as one turns on; only the one turned on acts.
  connect(this, &QRadioButton::toggled, this, [this](bool on) {
    if (on) Event_Action();
  });
}

void ProgrammableRadioButtonClass::Event_Action() {
  if (mBlockActionEvent) return;
  emit Action();
}

void ProgrammableRadioButtonClass::SetValue(bool value) {
  mBlockActionEvent = true;
  setChecked(value);
  mBlockActionEvent = false;
}
