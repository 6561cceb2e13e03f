#include "storage/GlobalPrefs.h"
#include "storage/PrefsDatabase.h"

// Defined together so that, should the shell not release them, gPrefs still goes first
// and writes through the database before it closes.
std::unique_ptr<PrefsDatabaseClass> gPrefsDatabase;
std::unique_ptr<GlobalPrefsClass> gPrefs;
