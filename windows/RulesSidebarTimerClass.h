#pragma once
#include <QTimer>

class PlayWindow;

// Slides the rules sidebar open or closed by changing the card table's width in four
// steps of a quarter of the sidebar's width, every 10 ms. The sidebar itself never moves:
// the table lies over it.
class RulesSidebarTimerClass : public QTimer {
  Q_OBJECT
 public:
  explicit RulesSidebarTimerClass(PlayWindow* window);

  int mMoveAmount = 0;
  bool mIsOpening = false;

  // Begins a slide, or turns one in progress, toward the state the sidebar's visibility asks.
  void Start();
  // One step.
  void Event_Action();

 private:
  PlayWindow* mWindow;
};
