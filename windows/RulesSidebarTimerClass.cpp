/*
 * Start opens the sidebar if the table fills the content's width and closes it otherwise, even
 * mid-slide; ticks of Event_Action then narrow or widen the table until it reaches the end.
 */
#include "windows/RulesSidebarTimerClass.h"

#include "windows/PaddedEditField.h"
#include "windows/PlayWindow.h"

RulesSidebarTimerClass::RulesSidebarTimerClass(PlayWindow* window) : QTimer(window), mWindow(window) {
  setSingleShot(false);
  setInterval(10);
  connect(this, &QTimer::timeout, this, [this] { Event_Action(); });
}

void RulesSidebarTimerClass::Start() {
  PaddedEditField* sidebar = mWindow->RulesPaddedEditField();
  // Integer division: a width of 202 gives 50, so a fifth tick covers the last 2.
  mMoveAmount = sidebar->width() / 4;
  if (mWindow->ContentWidth() == mWindow->TableWidth()) {
    mIsOpening = true;
    sidebar->setVisible(true);
  } else {
    mIsOpening = false;
  }
  if (!isActive()) start();
}

void RulesSidebarTimerClass::Event_Action() {
  const int w = mWindow->ContentWidth();
  const int t = mWindow->TableWidth();
  const int s = mWindow->RulesPaddedEditField()->width();
  const int m = mMoveAmount;
  if (mIsOpening) {
    if ((w - t) + m < s) {
      mWindow->SetTableWidth(t - m);
    } else {
      mWindow->SetTableWidth(w - s);
      stop();
    }
  } else {
    if (t + m < w) {
      mWindow->SetTableWidth(t + m);
    } else {
      mWindow->SetTableWidth(w);
      stop();
      // Hidden only now that the table covers it again.
      mWindow->RulesPaddedEditField()->setVisible(false);
    }
  }
}
