#pragma once
#include <QString>
#include <vector>

// Lets the writer's thread sleep until it is woken or something happens at the file's
// path: another program writes the file, puts another there, deletes it or its folder.
// The system tells of it (inotify), so that an idle program costs no wake-up at all.
// Where that cannot be had, Watching() says so and the caller looks on its own.
class FileWatch {
 public:
  FileWatch();
  ~FileWatch();
  FileWatch(const FileWatch&) = delete;
  FileWatch& operator=(const FileWatch&) = delete;

  // Whether Wake can end a Sleep: false when the system gave no descriptor for it.
  bool CanWake() const { return mWake >= 0; }
  // Ends the Sleep under way, or the next one; from any thread.
  void Wake();

  // Watches the folder of path, the folder target is in (where path's links lead) and
  // the file there; false when some of it cannot be watched now (no inotify, a folder
  // gone). What was watched before and is no longer at the path is let go.
  bool Set(const QString& path, const QString& target);
  // Set worked, and nothing it watches has gone since.
  bool Watching() const { return mWatching; }

  enum class Woke { Woken, Seen, TimeUp };
  // Sleeps until woken, for ms at most (negative: no limit). With watch, a change at the
  // path ends it too (Seen); without, what the system tells waits for the next Sleep.
  Woke Sleep(int ms, bool watch);
  // Reads what the system told without sleeping, and forgets it: the writer's own writes.
  void Drop();

 private:
  // Reads every event queued: whether one concerns the file.
  bool Read();

  struct Watched {
    int wd;
    QString name;  // the entry a folder's watch looks for; empty for the file's own
  };
  int mWake = -1;    // an eventfd
  int mNotify = -1;  // an inotify descriptor
  std::vector<Watched> mWatched;
  bool mWatching = false;
};
