#pragma once
#include <QString>
#include <QStringList>
#include <memory>

class GameClass;

// The game factory: one creator per display name, looked up without regard to case.
//
// A game file registers its class at file scope:
//
//   DECKLANE_REGISTER_GAME(KlondikeGame, "Klondike")
//
// The registration is a static object in the game's own translation unit. Game families
// are built into the static library dl_games, and a linker drops object files that
// nothing references, so every executable that needs the games links that library whole:
//
//   target_link_libraries(decklane PRIVATE $<LINK_LIBRARY:WHOLE_ARCHIVE,dl_games>)
//
// (tests that register a game of their own in the test executable need nothing special).
//
// CreateGameObjectFromName constructs the object and then runs the base construction
// sequence (the game's Initialize, catalogue record, statistics, score, timer, moves):
// a game class only sets its name in its C++ constructor (or passes it to GameClass's).

using GameCreator = std::unique_ptr<GameClass> (*)();

// Adds a creator for a display name; a second registration of the same name (in any
// letter case) replaces the first. Returns true so it can initialise a static.
bool RegisterGame(const QString& displayName, GameCreator creator);
// Removes a registration (tests that register games of their own).
void UnregisterGame(const QString& displayName);

// A new, fully constructed game object for the name, or null for a name nobody
// registered. A game is built on the card table (its Initialize makes the table's piles
// afresh), so there is none while no table is open (gTable null).
std::unique_ptr<GameClass> CreateGameObjectFromName(const QString& name);
bool IsGameRegistered(const QString& name);
// The registered display names as they were registered, sorted without regard to case.
QStringList RegisteredGameNames();

#define DECKLANE_REGISTER_GAME(GameType, displayName)                                   \
  namespace {                                                                            \
  [[maybe_unused]] const bool kDecklaneRegistered_##GameType =                            \
      ::RegisterGame(QStringLiteral(displayName),                                        \
                     []() -> std::unique_ptr<GameClass> { return std::make_unique<GameType>(); }); \
  }
