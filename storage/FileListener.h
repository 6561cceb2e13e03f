#pragma once
#include <QString>
#include <functional>
#include <optional>

#include "storage/FilePlace.h"
#include "storage/SqlDatabase.h"

// What happens to the preferences file, told to whoever shows it to the player: storage
// says what happened, the windows decide how to show it. Called on the thread that made
// the database.
class PrefsFileListener {
 public:
  using Blocker = SqlConnection::Blocker;
  virtual ~PrefsFileListener() = default;

  // Changes have waited 2 s for a file that refuses them, for cause: once for each
  // stretch of refusals.
  virtual void Waiting(Blocker cause, const QString& file) = 0;
  // While they wait, the file refuses them for another cause.
  virtual void CauseChanged(Blocker cause) = 0;
  // Everything that waited is in the file.
  virtual void AllWritten() = 0;
  // What was at the path was not the program's file: it is at where now, and the file was
  // made again there from everything the program holds.
  virtual void MovedAside(FilePlace::What what, const QString& where) = 0;

  // The end could not write what waits within its time. Asked while the writer goes on
  // trying: stillWaiting() says why the changes still wait, nothing once the file took
  // them all (the question then ends by itself, as Written). TryAgain gives the file the
  // end's time again (a listener may instead keep asking while the file is tried); GiveUp
  // ends without what waits.
  enum class EndAnswer { Written, TryAgain, GiveUp };
  virtual EndAnswer AtTheEnd(Blocker cause, const QString& file,
                             const std::function<std::optional<Blocker>()>& stillWaiting) = 0;
};
