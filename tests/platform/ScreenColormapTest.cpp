#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <map>

#include "platform/EventWindow.h"
#include "platform/MessageDialog.h"
#include "platform/ScreenColormap.h"

namespace {

// Which native windows were made, and whether each was already on the screen then: the
// colormap must be in place before the window maps, or a grabber may see it empty.
class NativeWindowsMade : public ::testing::Test {
 protected:
  void SetUp() override {
    SetMessagePresenter({});
    SetNativeWindowMadeHookForTesting([this](QWindow* w) {
      // A window made later may get the address of one gone: it starts at no count.
      QObject::connect(w, &QObject::destroyed, &mAlive, [this, w] { mMade.erase(w); });
      ++mMade[w];
      if (w->isVisible() || w->isExposed()) mShownFirst.push_back(w);
    });
    UseScreenColormapForEveryWindow();
    UseScreenColormapForEveryWindow();  // a second call adds no second watcher
  }
  void TearDown() override { SetNativeWindowMadeHookForTesting({}); }

  int TimesMade(QWidget* widget) const {
    auto it = mMade.find(widget->windowHandle());
    return it == mMade.end() ? 0 : it->second;
  }

  QObject mAlive;  // ends the connections above with the test
  std::map<QWindow*, int> mMade;
  std::vector<QWindow*> mShownFirst;
};

// The play window, a message over it, a menu popped up from it and a second window over
// it: each native window is seen once, as it is made, before it shows.
TEST_F(NativeWindowsMade, EveryKindOfWindowIsSeenOnceBeforeItShows) {
  EventWindow play;
  play.resize(780, 520);
  play.show();
  EXPECT_EQ(TimesMade(&play), 1);

  int messageMade = -1;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    messageMade = TimesMade(box);
    box->accept();
  });
  MessageDialog question;
  question.message = QStringLiteral("Restart this game from the beginning?");
  question.ShowModalWithin(&play);
  EXPECT_EQ(messageMade, 1);

  QMenu menu(&play);
  menu.addAction(QStringLiteral("New"));
  menu.popup(play.mapToGlobal(QPoint(10, 10)));
  EXPECT_EQ(TimesMade(&menu), 1);
  menu.hide();

  EventWindow prefs;
  prefs.setFixedSize(354, 525);
  prefs.show();
  EXPECT_EQ(TimesMade(&prefs), 1);

  EXPECT_TRUE(mShownFirst.empty());
}

}  // namespace
