/*
 * Checks how a checkbox, a radio button and a listbox tell changes made by code from changes made
 * by the user. Lambdas count each control's signal: SetValue or SetSelected must leave the count
 * alone, while a simulated click must add exactly one. The listbox's SetListIndex is the
 * exception, since it does report.
 */
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QTest>
#include <QWidget>

#include "windows/ProgrammableCheckboxClass.h"
#include "windows/ProgrammableListboxClass.h"
#include "windows/ProgrammableRadioButtonClass.h"

namespace {

TEST(ProgrammableControlsTest, CheckboxSetterIsSilentUserClickActsOnce) {
  QWidget window;
  auto* box = new ProgrammableCheckboxClass(QStringLiteral("Keep"), &window);
  box->setGeometry(0, 0, 120, 20);
  window.show();
  int actions = 0;
  QObject::connect(box, &ProgrammableCheckboxClass::Action, [&] { ++actions; });

  // The repeated true covers a set that changes nothing. The last true leaves the box checked, so
  // the click below must uncheck it.
  for (bool value : {true, true, false, true}) {
    box->SetValue(value);
    EXPECT_EQ(box->isChecked(), value);
  }
  EXPECT_EQ(actions, 0);
  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
  EXPECT_FALSE(box->isChecked());
  EXPECT_EQ(actions, 1);
  // A change made without the setter is reported like the player's.
  box->setChecked(true);
  EXPECT_EQ(actions, 2);
}

TEST(ProgrammableControlsTest, HandlerThatCallsTheSetterIsNotReentered) {
  ProgrammableCheckboxClass box;
  int actions = 0;
  QObject::connect(&box, &ProgrammableCheckboxClass::Action, [&] {
    ++actions;
    box.SetValue(!box.isChecked());  // puts it back, silently
  });
  box.click();
  EXPECT_EQ(actions, 1);
  EXPECT_FALSE(box.isChecked());
  // The handler undid the first click, so this one checks the box again. Were the silence of the
  // nested SetValue to outlast it, the count would stay at 1.
  box.click();
  EXPECT_EQ(actions, 2);
}

TEST(ProgrammableControlsTest, RadioSetterIsSilentClickOnAnotherActsForThatOne) {
  QWidget window;
  auto* a = new ProgrammableRadioButtonClass(QStringLiteral("A"), &window);
  auto* b = new ProgrammableRadioButtonClass(QStringLiteral("B"), &window);
  a->setGeometry(0, 0, 80, 20);
  b->setGeometry(0, 30, 80, 20);
  window.show();
  int actionsA = 0, actionsB = 0;
  QObject::connect(a, &ProgrammableRadioButtonClass::Action, [&] { ++actionsA; });
  QObject::connect(b, &ProgrammableRadioButtonClass::Action, [&] { ++actionsB; });

  a->SetValue(true);
  EXPECT_TRUE(a->isChecked());
  EXPECT_EQ(actionsA + actionsB, 0);
  // Radio buttons with the same parent exclude each other, so this click also unchecks A. That
  // loss must not count as an action of A.
  QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
  EXPECT_TRUE(b->isChecked());
  EXPECT_FALSE(a->isChecked());
  EXPECT_EQ(actionsA, 0);
  EXPECT_EQ(actionsB, 1);
}

TEST(ProgrammableControlsTest, ListSetterIsSilentUserClickChangesOnce) {
  ProgrammableListboxClass list;
  for (int i = 0; i < 8; ++i) list.addItem(QStringLiteral("Row %1").arg(i));
  list.resize(150, 200);
  list.show();
  int changes = 0, doubleClicks = 0;
  QObject::connect(&list, &ProgrammableListboxClass::Change, [&] { ++changes; });
  QObject::connect(&list, &QListWidget::itemDoubleClicked, [&] { ++doubleClicks; });

  list.SetSelected(0);
  list.SetSelected(3);
  EXPECT_EQ(list.ListIndex(), 3);
  EXPECT_EQ(list.selectedItems().size(), 1);
  EXPECT_EQ(changes, 0);

  // visualItemRect answers in viewport coordinates, so the clicks go to the viewport, not to the
  // list itself.
  const QPoint row5 = list.visualItemRect(list.item(5)).center();
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, row5);
  EXPECT_EQ(list.ListIndex(), 5);
  EXPECT_EQ(changes, 1);
  // Other events pass whatever the flag.
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, row5);
  EXPECT_EQ(doubleClicks, 1);

  // Clearing the selection this way is reported, taking the count from 1 to 2; the double click on
  // the already selected row added nothing.
  list.SetListIndex(-1);
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_EQ(changes, 2);
}

}  // namespace
