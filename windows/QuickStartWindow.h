#pragma once
#include <QMargins>

#include "platform/EventWindow.h"

class QLabel;
class QScrollArea;
class WindowMenuItem;

// A one-page guide for new players: the about picture on the left, a heading and six
// short paragraphs on the right. Opens by itself on the first run and from Help > Quick
// Start Guide; it has an entry in the Window menu while open. On a screen too small for the
// whole page (a larger desktop font makes the guide longer) the window stays within the
// work area and the guide's text scrolls.
class QuickStartWindow : public EventWindow {
  Q_OBJECT
 public:
  // The open guide, or a new one (built and on screen) when none is open. Never brings
  // it to the front: callers show it.
  static QuickStartWindow* Instance();
  // The open guide or null.
  static QuickStartWindow* Existing();

  // The guide text, paragraph by paragraph as it stands on the page.
  static QString GuideText();


 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QuickStartWindow();
  ~QuickStartWindow() override;
  void Event_Activate() override;
  void Event_Deactivate() override;
  void Event_Minimize() override;
  void Event_Close();
  bool _GameCloseWindow_Action();
  // Lays the page out as high as the main screen's work area allows with `decoration`
  // around the window, and centres the window in that area.
  void FitToScreen(const QMargins& decoration);

  WindowMenuItem* mWindowMenuItem = nullptr;
  bool mClosed = false;
  QWidget* mContent = nullptr;
  QWidget* mCanvas = nullptr;
  QScrollArea* mScroller = nullptr;
  QLabel* mGuide = nullptr;
};
