#pragma once
#include "platform/EventWindow.h"

class WindowMenuItem;

// A one-page guide for new players: the about picture on the left, a heading and six
// short paragraphs on the right. Opens by itself on the first run and from Help > Quick
// Start Guide; it has an entry in the Window menu while open.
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

  WindowMenuItem* mWindowMenuItem = nullptr;
  bool mClosed = false;
};
