#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

// The fixed table of the 242 games. Reading it never touches the database or the disk
// (apart from calling an entry's rules accessor, which the caller does).
struct CatalogueEntry {
  const char* mDisplayName;  // UTF-8, typographic apostrophe U+2019 where the game has one
  QString (*mRules)();       // the game's rules text accessor (resources/ResourceTexts.h)
  int8_t mNumDecks;
  int8_t mDifficulty;   // 1 Hard, 2 Harder, 3 Hardest
  int8_t mCardSize;     // 1 small, 2 medium, 3 large
  bool mUsesAutoplay;
  int8_t mFamily;       // index of the game's similar-games list
};

namespace GameCatalogue {

constexpr int kGameCount = 242;

// Every display name, in catalogue order (family by family).
const QStringList& AllNames();
// The entry whose display name equals the name without regard to letter case; nullptr
// when there is none.
const CatalogueEntry* Find(const QString& name);
// The entry at 0 .. kGameCount-1 in catalogue order.
const CatalogueEntry& EntryAt(int index);
QString DisplayName(const CatalogueEntry& entry);
// The entry's similar games, the game itself included, in the family's stored order.
const QStringList& SimilarGames(const CatalogueEntry& entry);

}  // namespace GameCatalogue
