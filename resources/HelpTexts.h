#pragma once
#include <QString>

// The help topics and the licence text, one accessor per file: HelpAutoPlay() reads
// "HelpAutoPlay.txt" from the resources folder once per run and keeps it; a missing file
// gives the empty text for the whole run. The text comes back exactly as stored, bold
// mark-up included.
#define DL_HELP_TEXT_ACCESSORS(X)     \
  X(HelpAutoPlay)                     \
  X(HelpCardSize)                     \
  X(HelpGameFinder)                   \
  X(HelpMovingCards)                  \
  X(HelpPausing)                      \
  X(HelpRestart)                      \
  X(HelpRules)                        \
  X(HelpScoring)                      \
  X(HelpStatistics)                   \
  X(HelpTimer)                        \
  X(HelpUndo)                         \
  X(HelpWinnableDeals)                \
  X(HelpAlternatingColor)             \
  X(HelpColor)                        \
  X(HelpConsecutively)                \
  X(HelpDifficulty)                   \
  X(HelpFoundations)                  \
  X(HelpInSuit)                       \
  X(HelpRank)                         \
  X(HelpRedeal)                       \
  X(HelpReserve)                      \
  X(HelpStock)                        \
  X(HelpSuit)                         \
  X(HelpTableau)                      \
  X(HelpWastepile)                    \
  X(HelpPreferencesBackgroundColor)   \
  X(HelpPreferencesCardBack)          \
  X(HelpPreferencesConfirmNewGames)   \
  X(HelpPreferencesSaveGames)         \
  X(HelpPreferencesShowGameLoaded)    \
  X(HelpPreferencesShowMoves)         \
  X(HelpPreferencesShowScore)         \
  X(HelpPreferencesShowTime)          \
  X(HelpPreferencesClickLock)         \
  X(decklane_demo_license)

namespace ResourceText {
#define DL_DECLARE_HELP_TEXT(accessor) QString accessor();
DL_HELP_TEXT_ACCESSORS(DL_DECLARE_HELP_TEXT)
#undef DL_DECLARE_HELP_TEXT

using HelpAccessor = QString (*)();
}  // namespace ResourceText
