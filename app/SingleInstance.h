#pragma once
#include <QLocalServer>
#include <QObject>
#include <QString>

// One copy of the program per preferences file. The first copy holds a lock file beside
// the preferences and listens on a local socket named after them; a later copy finds the
// lock held, asks the first to come forward and ends.
class SingleInstance : public QObject {
  Q_OBJECT
 public:
  // Takes the lock for the preferences file at prefsFilePath (no lock for an empty path).
  explicit SingleInstance(const QString& prefsFilePath, QObject* parent = nullptr);
  ~SingleInstance() override;

  // False when another copy holds the lock. A lock that cannot be made at all (a folder
  // that cannot be written) leaves this copy to run and the preferences to say what is wrong.
  bool IsFirst() const { return mFirst; }
  // From a later copy: asks the first to bring its windows forward, waiting up to waitMs
  // for it to answer (it may still be starting); true when it did.
  bool AskFirstToComeForward(int waitMs = 5000);

 signals:
  // In the first copy: a later copy asked for the windows to come forward.
  void ComeForwardRequested();

 private:
  void Listen();

  QString mServerName;
  int mLockFile = -1;  // holds the lock while open
  QString mLockPath;
  QLocalServer mServer;
  bool mFirst = true;
};
