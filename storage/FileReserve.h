#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>

// Room kept on the disk of the preferences file for the end: a file beside it, its blocks
// allocated for real, given back to the disk when the end finds the disk full, so that the
// changes that waited for room still land. Made only where the disk has room to spare, so
// that it never makes the disk full itself: at most a quarter of the room there is, and at
// most kMost, whatever the disk. Only a file this holder made is ever removed by it; the
// one a killed run left goes with the start's tidying (RemoveLeft). Used from one thread.
class FileReserve {
 public:
  static constexpr qint64 kMost = 2 * 1024 * 1024;
  // Less would not hold a transaction's journal worth the trouble.
  static constexpr qint64 kLeast = 256 * 1024;

  FileReserve() = default;
  ~FileReserve() = default;
  FileReserve(const FileReserve&) = delete;
  FileReserve& operator=(const FileReserve&) = delete;

  // Where the reserve of the file at path is kept.
  static QString PathFor(const QString& file) { return file + QStringLiteral("-reserve"); }
  // Removes the reserve a run that ended without its end (a kill, a power cut) left beside
  // file: a plain file no larger than a reserve. Anything else at its name stays.
  static void RemoveLeft(const QString& file);

  // Keeps a reserve beside file: the one held, when it is still there; else one made now.
  // False when none is held (no room to spare, or something else at its name, which is
  // left as it is).
  bool Keep(const QString& file);
  bool Held() const { return mHeld.has_value(); }
  // Gives the room back to the disk (the reserve removed); false when none was held.
  bool GiveUp();

 private:
  struct Made {
    QString path;
    quint64 device = 0, inode = 0;
  };
  // Whether the reserve held is still where it was made.
  bool StillThere() const;
  std::optional<Made> mHeld;
};
