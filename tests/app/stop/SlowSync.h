#pragma once

// Makes every sync of the program's SQLite files (the preferences file, its journal, and
// their folder when a journal's removal syncs it) take the given time more, as on a slow
// disk or a network home folder: a VFS of our own, made the default, that passes
// everything to the one it replaces. Until a delay is set, syncs take what they take.
namespace slowsync {
bool Install();
void SetDelayMs(int ms);
bool Installed();
// How often a database file (not its journal) has been synced through it.
int Syncs();
}  // namespace slowsync
