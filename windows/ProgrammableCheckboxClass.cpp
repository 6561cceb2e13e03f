/*
 * Turns the check box's toggled signal into Action; SetValue holds a flag across setChecked,
 * enough because toggled arrives before that call returns.
 */
#include "windows/ProgrammableCheckboxClass.h"

ProgrammableCheckboxClass::ProgrammableCheckboxClass(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
  connect(this, &QCheckBox::toggled, this, [this](bool) { Event_Action(); });
}

void ProgrammableCheckboxClass::Event_Action() {
  if (mBlockActionEvent) return;
  emit Action();
}

void ProgrammableCheckboxClass::SetValue(bool value) {
  mBlockActionEvent = true;
  setChecked(value);
  mBlockActionEvent = false;
}
