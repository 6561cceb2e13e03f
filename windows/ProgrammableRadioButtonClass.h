#pragma once
#include <QRadioButton>

// A radio button that can be turned on or off from code without it counting as the
// player's choice: Action is emitted when the button is turned on, except through SetValue.
class ProgrammableRadioButtonClass : public QRadioButton {
  Q_OBJECT
 public:
  explicit ProgrammableRadioButtonClass(const QString& text = {}, QWidget* parent = nullptr);

  void Event_Action();
  void SetValue(bool value);

 signals:
  void Action();

 private:
  bool mBlockActionEvent = false;
};
