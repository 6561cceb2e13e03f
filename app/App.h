#pragma once
#include <QObject>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class FileNotice;

// The application object: start-up, shut-down and the commands about the whole
// application. All application state lives in the globals.
class App : public QObject {
  Q_OBJECT
 public:
  App();
  ~App() override;
  static App* Instance();

  // What the operating system answers about itself; nothing on platforms that have no
  // such query (every platform but the original one).
  struct SystemAnswers {
    std::optional<int> version;       // binary-coded decimal, 0x1039 = 10.3.9
    std::optional<int> architecture;  // 10 = Intel
  };
  struct SystemCheck {
    bool tooOld = false;
    bool useOldRenderer = false;
  };
  static SystemCheck CheckSystem(const SystemAnswers& answers);
  // Tests replace the answers.
  static void SetSystemAnswersForTesting(std::optional<SystemAnswers> answers);

  // Returns false after a fatal error (its message shown): the program then quits with a
  // non-zero status. A system too old for the program is told so and quits normally.
  bool Event_Open();
  // Releases the globals in the order the saved settings depend on.
  void Event_Close();
  void Event_EnableMenuItems();
  // Closes every window in turn (each may refuse) and quits when all have closed.
  void Quit();
  // Ends the program as Quit does, but asks nothing: the game in progress is kept as the
  // Save answer keeps it (counted as lost under "Never save"). For a stop signal or the
  // session's end. A move or a question in progress ends first: the questions are
  // dismissed. From then on nothing is shown (messages go to standard error), and the
  // stop's net runs.
  void StopKeepingGame();
  // The desktop session is ending: keeps the game in progress at once, asking nothing,
  // since the session may give the program no time after. Should the player carry on
  // (the logout was cancelled), the kept copy is dropped at their first press.
  void KeepGameForSession();
  // Another copy of the program was started: it ends, and this copy's windows come
  // forward instead, a minimised one restored.
  void BringToFront();

  // The default frames of the play, game finder and help windows (left, top of the
  // window; width, height of the content) for a main screen and its available area.
  struct DefaultFrames {
    QRect play, finder, help;
  };
  static DefaultFrames ComputeDefaultFrames(const QRect& screen, const QRect& available);

  bool _AppleAboutDecklane_Action();
  bool _WindowBringAlltoFront_Action();
  bool _WindowGameFinder_Action();
  bool _ApplePreferences_Action();
  bool _HelpDecklaneHelp_Action();
  bool _OnlineVisitDecklane_Action();
  bool _HelpContactBrightfen_Action();
  bool _HelpQuickStartGuide_Action();
  bool _OnlineTellFriends_Action();
  bool _OnlineJoinTricklore_Action();
  bool _OnlineCheckforUpdate_Action();
  bool _WindowResetAlltoDefaultPositions_Action();
  bool _HelpLicense_Action();
  bool _OnlineViewTotalWinnableDeals_Action();

  // Until the game finder exists start-up opens the play window on the current game.
  void StartCurrentGame();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AddMenuHandlers();
  bool MouseIsDown();
  void StopWhenSettled();
  void ForgetSessionKeep();

  bool mStopping = false;
  bool mKeptForSession = false;
  bool mStopWrites = false;  // the stop's writes are gathered into one transaction
  // Tells the player what the preferences file does; outlives the database.
  std::unique_ptr<FileNotice> mFileNotice;
};
