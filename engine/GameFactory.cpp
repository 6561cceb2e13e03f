/*
 * Maps case-folded display names to creators and builds games from them. Creation looks the name
 * up, calls the creator and then runs Construct on the new object; an unknown name, a null gTable
 * or a creator that returns null gives null.
 */
#include "engine/GameFactory.h"

#include <QHash>

#include "engine/GameClass.h"
#include "engine/TableClass.h"

namespace {
struct Entry {
  QString name;
  GameCreator creator = nullptr;
};

// Function-local so registrations from other translation units' static objects find it.
QHash<QString, Entry>& Registry() {
  static QHash<QString, Entry> registry;
  return registry;
}

QString Key(const QString& name) { return name.toCaseFolded(); }
}  // namespace

bool RegisterGame(const QString& displayName, GameCreator creator) {
  if (displayName.isEmpty() || !creator) return false;
  Registry().insert(Key(displayName), Entry{displayName, creator});
  return true;
}

void UnregisterGame(const QString& displayName) { Registry().remove(Key(displayName)); }

bool IsGameRegistered(const QString& name) { return Registry().contains(Key(name)); }

QStringList RegisteredGameNames() {
  QStringList names;
  // QHash iterates in no fixed order, so the list is sorted afterwards.
  for (const Entry& e : Registry()) names << e.name;
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });
  return names;
}

std::unique_ptr<GameClass> CreateGameObjectFromName(const QString& name) {
  auto it = Registry().constFind(Key(name));
  if (it == Registry().constEnd() || !gTable) return nullptr;
  std::unique_ptr<GameClass> game = it->creator();
  if (!game) return nullptr;
  // A name set by the constructor wins; otherwise the registered spelling is in place before
  // Construct runs.
  if (game->mName.isEmpty()) game->mName = it->name;
  game->Construct();
  return game;
}
