#pragma once
#include <QString>

class QWidget;

// What the card table, the games and their counters ask of the play window. The play
// window implements it and sets gPlayWindow while it is open; every caller tests the
// pointer for null, so the table also runs with no window at all (tests, start-up).
class PlayWindowInterface {
 public:
  virtual ~PlayWindowInterface() = default;

  // True while a message of the table or of the play window is open over the window;
  // a new game asked for meanwhile is refused with a beep.
  bool mModalDialogIsShowing = false;

  // Status line parts; each setter adds its own label ("Score: " ...). SetStackText
  // replaces "<REDEAL_TEXT>" with the current game's GetNumRedealsLeft().
  virtual void SetScoreText(const QString& text) = 0;
  virtual void SetTimerText(const QString& text) = 0;
  virtual void SetMovesText(const QString& text) = 0;
  virtual void SetStockText(const QString& text) = 0;
  virtual void SetStackText(const QString& text) = 0;

  // Window title (and its Window menu item).
  virtual void SetTitle(const QString& text) = 0;
  virtual void EnableUndoButton() = 0;
  virtual void DisableUndoButton() = 0;
  // Enables or disables a toolbar button by name ("AutoPlayToolItem"); unknown names are ignored.
  virtual void SetToolbarButtonEnabled(const QString& name, bool enabled) = 0;

  // Shows the window and brings it to the front.
  virtual void ShowWindow() = 0;
  // The current game's rules, marked up with <b>...</b>, for the rules sidebar.
  virtual void SetRulesText(const QString& markedUpText) = 0;
  // Check marks of View > Small / Medium / Large Cards for card size 1, 2 or 3.
  virtual void SetCardSizeCheckMarks(int size) = 0;
  // The widget the table's messages are shown modally within (may be null).
  virtual QWidget* DialogParent() = 0;
};

// The open play window, or null.
extern PlayWindowInterface* gPlayWindow;
