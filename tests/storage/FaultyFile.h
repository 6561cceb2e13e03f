#pragma once
#include <climits>
#include <optional>
#include <string>

// An I/O shim under SQLite for tests: every file the process opens goes through it, and a
// fault set here makes the calls it names fail as a real file system fails them. Calls
// are counted from the last Set (or Count), so that a fault can be put at each call of a
// recorded stretch in turn.
namespace faultyfile {

enum class Fault {
  None,
  DiskFull,       // writes fail: SQLITE_FULL
  NoJournal,      // no journal can be made, as in a folder that cannot be written
  IoError,        // writes, truncates and syncs fail: SQLITE_IOERR_WRITE, _TRUNCATE, _FSYNC
  GoneButFailed,  // a journal's removal is done, then fails (its folder's sync): not yet durable
  ReadError,      // reads fail with EIO at the system call, as a failing disk fails them
  LockError,      // taking a lock fails: SQLITE_IOERR_LOCK
  SizeError,      // a file's size or existence cannot be told: SQLITE_IOERR_FSTAT, _ACCESS
  Exit,           // the process ends (_exit) at a call that changes a file, before it is made
  SlowRead,       // reads take a millisecond each, as on a slow network home
  GarbledRead,    // a read gives wrong bytes without an error, as a failing cable or stick may
  BadSector,      // every read of the main file's page from (counting from 1) fails, as a bad sector does
  BadJournal,     // every read of a journal fails, as a bad sector under it does
  NowAndThen,     // one read system call in every 20 fails with EIO (from: which one), as a failing disk's
};

// Makes the shim the default file system; safe to call again.
bool Install();
// From now on, of the calls fault can fail, those numbered from..from+calls-1 (counting
// from 0) fail with it.
void Set(Fault fault, int from = 0, int calls = INT_MAX);
// Starts counting calls again, with no fault.
void Count();
// Calls that change files (writes, truncates, syncs, journal opens, removals) since the
// last Set or Count.
int Calls();
// Calls since the last Set that the fault set then could fail, failed or not.
int CallsFailedBy(Fault fault);

// From now on every file in folder is followed as a power cut would leave it: what was
// synced of each, and a file whose removal was never made to outlive a power cut (its
// folder synced) still there. Files already open are taken as they are on the disk.
void Follow(const char* folder);
// The folder was synced: a removal in it now outlives a power cut.
void FolderSynced(const char* folder);
// What a power cut now would leave of a followed file; none when it is not followed.
std::optional<std::string> SyncedBytes(const char* path);
// Writes the files of the followed folder into another as a power cut now would leave
// them; false when nothing is followed.
bool PowerCutInto(const char* folder);

}  // namespace faultyfile
