#include "catalogue/GameDetailsClass.h"

#include "catalogue/GameCatalogue.h"
#include "storage/PrefsDatabase.h"

void GameDetailsClass::SetGameDetails(const QString& name) {
  // With no database open (tools, tests of the table) the record still gets statistics:
  // the all-zero ones of a game never played.
  mStats = std::make_shared<StatClass>(gPrefsDatabase ? gPrefsDatabase->GetStats(name) : StatClass());
  SetCatalogueDetails(name);
}

void GameDetailsClass::SetCatalogueDetails(const QString& name) {
  mName = name;
  const CatalogueEntry* entry = GameCatalogue::Find(name);
  if (!entry) return;
  mRules = entry->mRules();
  mSimilarGames = GameCatalogue::SimilarGames(*entry);
  mNumDecks = entry->mNumDecks;
  mDifficulty = entry->mDifficulty;
  mDefaultCardSize = entry->mCardSize;
  mUsesAutoplay = entry->mUsesAutoplay;
}

QString GameDetailsClass::GetDifficultyAsString() const {
  switch (mDifficulty) {
    case 1: return QStringLiteral("Hard");
    case 2: return QStringLiteral("Harder");
    case 3: return QStringLiteral("Hardest");
    default: return QString();
  }
}
