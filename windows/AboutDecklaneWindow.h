#pragma once
#include <QMainWindow>

// The About window: the about picture with the version and the web site's host name
// over it; a press on the host name opens the site's home page.
class AboutDecklaneWindow : public QMainWindow {
  Q_OBJECT
 public:
  // The open About window, or a new one (built and on screen). Callers show it.
  static AboutDecklaneWindow* Instance();
  static AboutDecklaneWindow* Existing();

  static QString VersionText();

  bool URLStaticText_MouseDown(int x, int y);

 private:
  AboutDecklaneWindow();
  bool _GameCloseWindow_Action();
};
