#pragma once
#include <QString>
#include <functional>

class GameDetailsClass;

// Fills a game's catalogue record (GameDetailsClass::SetGameDetails). Games that are not
// in the catalogue (test games) get their record from a filler that tests install; it
// runs after the catalogue's own fill.
void FillGameDetails(GameDetailsClass& details, const QString& name);
// The same with the catalogue's part only (GameDetailsClass::SetCatalogueDetails): no
// statistics read.
void FillCatalogueDetails(GameDetailsClass& details, const QString& name);
using GameDetailsFiller = std::function<void(GameDetailsClass& details, const QString& name)>;
void SetGameDetailsFiller(GameDetailsFiller filler);
