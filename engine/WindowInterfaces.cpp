/*
 * Keeps the shared window pointers, null at start, and passes finder requests to the registered
 * opener; with none set, they do nothing.
 */
#include "engine/GameFinderInterface.h"
#include "engine/PlayWindowInterface.h"

PlayWindowInterface* gPlayWindow = nullptr;
GameFinderInterface* gGameFinderWindow = nullptr;

namespace {
GameFinderOpener& Opener() {
  static GameFinderOpener opener;
  return opener;
}
}  // namespace

void SetGameFinderOpener(GameFinderOpener opener) { Opener() = std::move(opener); }

void ShowGameFinderWindow(int tab) {
  if (Opener()) Opener()(tab);
}
