#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class StatClass;

// The catalogue record of one game, made wherever one is needed and never shared.
// A new record is empty; SetGameDetails fills it for a display name. Readers read the
// fields directly; only SetGameDetails and SetCatalogueDetails write them.
class GameDetailsClass {
 public:
  // Stores the name as passed and that name's statistics (for every name, also one that
  // is no game's). When the name is a display name of the catalogue, compared without
  // regard to letter case, also stores the game's rules text, similar games, decks,
  // difficulty, default card size and automatic-play flag; otherwise those six keep
  // whatever they held. Without a preferences database the statistics are a fresh
  // all-zero record. Exceptions of the statistics lookup pass to the caller.
  void SetGameDetails(const QString& name);
  // The same without the statistics, which stay as they were: for readers that only
  // need the catalogue's part (the statistics are read from the file on every fill).
  void SetCatalogueDetails(const QString& name);

  // "Hard", "Harder", "Hardest" for difficulty 1, 2, 3; otherwise the empty text.
  QString GetDifficultyAsString() const;

  QString mName;
  QString mRules;
  int32_t mDifficulty = 0;
  int32_t mNumDecks = 0;  // 52-card packs
  std::shared_ptr<StatClass> mStats;
  int32_t mDefaultCardSize = 0;  // 1 small, 2 medium, 3 large
  bool mUsesAutoplay = false;
  // The game's family, the game itself included, in the family's stored order. Each fill
  // stores a new list, so a copy taken earlier never changes.
  QStringList mSimilarGames;
};
