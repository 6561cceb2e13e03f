#pragma once
#include "platform/EventWindow.h"
#include <QString>

class QListWidget;
class QPainter;
class QTabWidget;
class QTextEdit;
class WindowMenuItem;

// The help browser: three pages of topics ("How to Play", "Definitions", "Preferences"),
// each a list of captions beside the text of the selected one. At most one exists, held
// in gHelpWindow; its frame is kept in the preferences between runs.
class HelpWindow : public EventWindow {
  Q_OBJECT
 public:
  // Builds the window with its three lists filled and shows it; adds its Window menu item.
  HelpWindow();
  ~HelpWindow() override;

  // Shows page tabIndex (0, 1 or 2) and selects the topic of that caption on it, which
  // shows its text; a caption that is not on the page selects the page's first topic.
  void SetSelection(int tabIndex, const QString& caption);

  // Put the named topic's text into the page's text area (empty for an unknown caption).
  void SetHowToPlayHelpText(const QString& caption);
  void SetDefinitionsHelpText(const QString& caption);
  void SetPreferencesHelpText(const QString& caption);

  void SetHowToPlayTopicList();
  void SetDefinitionsTopicList();
  void SetPreferencesTopicList();

  // The window's frame: content position and size, as stored under HelpWindowPos*.
  QRect ContentFrame() const;
  void SetContentFrame(int left, int top, int width, int height);


 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void Event_Open();
  void Event_Close();
  void Event_Activate() override;
  void Event_Deactivate() override;
  void Event_Minimize() override;
  bool _GameCloseWindow_Action();
  void ListChanged(int tabIndex);

  QTabWidget* mHelpTabPanel = nullptr;
  QListWidget* mLists[3] = {};
  QTextEdit* mTexts[3] = {};
  WindowMenuItem* mWindowMenuItem = nullptr;
  bool mClosed = false;
};
