#pragma once
#include <QListWidget>

// A single-selection list whose selected row can be shown from code without it counting
// as the player's choice: Change is emitted for every selection change except those made
// through SetSelected.
class ProgrammableListboxClass : public QListWidget {
  Q_OBJECT
 public:
  explicit ProgrammableListboxClass(QWidget* parent = nullptr);

  void Event_Change();
  // Selects an existing row; neither scrolls nor emits Change.
  void SetSelected(int row);

  // The selected row, -1 for none.
  int ListIndex() const;
  // Selects a row (-1 clears the selection), emitting Change like the player's choice.
  void SetListIndex(int row);

 signals:
  void Change();

 private:
  bool mBlockChangeEvent = false;
};
