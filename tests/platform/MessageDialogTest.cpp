#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/MessageDialog.h"

namespace {

// Shows a real message over parent and reports where its centre stood on the screen.
QPoint CentreOfMessageOver(QWidget* parent) {
  QPoint centre;
  std::function<void()> look = [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) {
      QTimer::singleShot(10, look);
      return;
    }
    centre = box->frameGeometry().center();
    box->accept();
  };
  QTimer::singleShot(0, look);
  MessageDialog d;
  d.message = QStringLiteral("You currently have no favorites.");
  d.explanation = QStringLiteral("Add favorites using the Keep in My Favorites checkbox.");
  d.ShowModalWithin(parent);
  return centre;
}

// A message is centred over its window, or on the screen when that window is not shown
// yet or there is none.
TEST(MessageDialogTest, CentredOverItsShownWindowOrElseOnTheScreen) {
  const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
  auto near = [](QPoint a, QPoint b) { return (a - b).manhattanLength() <= 4; };

  QWidget hidden;
  hidden.resize(600, 400);
  for (QWidget* parent : {static_cast<QWidget*>(nullptr), &hidden}) {
    const QPoint centre = CentreOfMessageOver(parent);
    EXPECT_TRUE(near(centre, screenCentre)) << (parent ? "hidden parent " : "no parent ") << centre.x() << ","
                                            << centre.y();
  }

  QWidget shown;
  shown.setGeometry(40, 60, 600, 400);
  shown.show();
  const QPoint centre = CentreOfMessageOver(&shown);
  EXPECT_LE((centre - shown.frameGeometry().center()).manhattanLength(), 40) << centre.x() << "," << centre.y();
}

}  // namespace
