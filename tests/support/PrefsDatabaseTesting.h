#pragma once
#include "storage/PrefsDatabase.h"

// What only tests ask of the preferences file.
struct PrefsDatabaseTesting {
  // Returns once every change made so far is in the file, or was tried once and failed.
  static void FinishWriting(PrefsDatabaseClass& db) { db.mFile->FinishWriting(); }
  // How many times GetStats read the copy: a deal reads its game's record once.
  static int StatsReads(const PrefsDatabaseClass& db) { return db.mStatsReads; }
};
