/*
 * Keeps one process-wide filler in a function-local static; both fill functions run it last, so it
 * can overwrite catalogue values, and installing an empty filler switches it off.
 */
#include "engine/GameDetailsSource.h"

#include "catalogue/GameDetailsClass.h"

namespace {
GameDetailsFiller& Filler() {
  static GameDetailsFiller filler;
  return filler;
}
}  // namespace

void FillGameDetails(GameDetailsClass& details, const QString& name) {
  details.SetGameDetails(name);
  if (Filler()) Filler()(details, name);
}

void FillCatalogueDetails(GameDetailsClass& details, const QString& name) {
  details.SetCatalogueDetails(name);
  if (Filler()) Filler()(details, name);
}

void SetGameDetailsFiller(GameDetailsFiller filler) { Filler() = std::move(filler); }
