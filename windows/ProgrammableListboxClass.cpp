/*
 * Passes selection changes on as Change; SetSelected mutes them with a flag that is down again
 * once setCurrentRow returns, while SetListIndex leaves it alone.
 */
#include "windows/ProgrammableListboxClass.h"

ProgrammableListboxClass::ProgrammableListboxClass(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QListWidget::itemSelectionChanged, this, [this] { Event_Change(); });
}

void ProgrammableListboxClass::Event_Change() {
  if (mBlockChangeEvent) return;
  emit Change();
}

void ProgrammableListboxClass::SetSelected(int row) {
  mBlockChangeEvent = true;
  setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
  mBlockChangeEvent = false;
}

int ProgrammableListboxClass::ListIndex() const {
  const QModelIndexList rows = selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}

void ProgrammableListboxClass::SetListIndex(int row) {
  // Any row outside the list, such as 5 in a list of 5, clears the selection instead.
  if (row < 0 || row >= count()) {
    clearSelection();
    return;
  }
  setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}
