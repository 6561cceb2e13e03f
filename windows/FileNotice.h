#pragma once
#include <QPointer>
#include <QWidget>
#include <functional>
#include <set>

#include "storage/FileListener.h"

class QLabel;
class QWindow;
class QMessageBox;

// Shows the player what the preferences file does: while changes wait for it, or when
// something else was found in its place, a notice of its own that never takes the
// keyboard and stays above the window it concerns, so that the next click and shortcut
// still go to the table; and at the end, when what waits still cannot be written, the
// question whether to try again or quit without it.
class FileNotice : public QWidget, public PrefsFileListener {
 public:
  // concerns gives the window the notice stays above when it shows (none: the screen).
  explicit FileNotice(std::function<QWidget*()> concerns);
  ~FileNotice() override;

  void Waiting(Blocker cause, const QString& file) override;
  void CauseChanged(Blocker cause) override;
  void AllWritten() override;
  void MovedAside(FilePlace::What what, const QString& where) override;
  EndAnswer AtTheEnd(Blocker cause, const QString& file,
                     const std::function<std::optional<Blocker>()>& stillWaiting) override;

  // The words for a cause: while changes wait (what is wrong, and what becomes of the
  // changes), and at the end.
  static QString WaitingText(Blocker cause);
  static QString KeptText(Blocker cause);
  static QString LostText(Blocker cause);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // The words for changes that wait for cause.
  void SayWaiting(Blocker cause);
  // Shows the notice, or says it where nobody watches.
  void Tell();
  void Present();
  // Sizes the notice to its words.
  void FitText();
  // Puts the notice above the bottom of over, or amid the screen without it.
  void Place(QWidget* over);
  // The window the notice concerns now; none without one.
  QWidget* Concerned() const;
  // Whether the window it concerns changed, once the windows shown or hidden settled.
  void LookAgainSoon();

  std::function<QWidget*()> mConcerns;
  QLabel* mMessage = nullptr;
  QLabel* mExplanation = nullptr;
  Blocker mCause = Blocker::None;
  QString mFile;  // the file the changes wait for
  std::set<Blocker> mTold;  // the causes of this stretch of refusals the player has seen
  QPointer<QMessageBox> mQuestion;  // the end's, while it asks
  QPointer<QWindow> mKeyboardsWindow;  // the one that had the keyboard when it showed
  QPointer<QWidget> mFollowed;  // the window it stays above while shown
  bool mLookPending = false;
  bool mWrittenAtTheEnd = false;
};
