#pragma once
#include <QCheckBox>

// A check box whose value can be shown from code without it counting as the player's
// click: Action is emitted for every change except those made through SetValue.
class ProgrammableCheckboxClass : public QCheckBox {
  Q_OBJECT
 public:
  explicit ProgrammableCheckboxClass(const QString& text = {}, QWidget* parent = nullptr);

  // Receives the control's own change notice and passes it on as Action unless the
  // change came from SetValue.
  void Event_Action();
  void SetValue(bool value);

 signals:
  void Action();

 private:
  bool mBlockActionEvent = false;
};
