#pragma once
#include <QString>
#include <functional>

// What the card table asks of the game finder after a win and after a recorded loss.
// The finder implements it and sets gGameFinderWindow when it is created.
class GameFinderInterface {
 public:
  virtual ~GameFinderInterface() = default;

  // Display name of the game the finder shows.
  QString mSelectedGame;

  virtual void SelectGame(const QString& name) = 0;
  // Re-reads the selected game's statistics and rebuilds the Statistics tab.
  virtual void SetStatistics() = 0;
  // 0 Rules, 1 Statistics, 2 Winnable Deals.
  virtual void SetTab(int index) = 0;
};

// The game finder, or null while none has been created.
extern GameFinderInterface* gGameFinderWindow;

// Creates the finder when there is none, else shows it; tab >= 0 selects that tab, -1
// keeps the current one. The application registers the opener; without one nothing opens.
using GameFinderOpener = std::function<void(int tab)>;
void SetGameFinderOpener(GameFinderOpener opener);
void ShowGameFinderWindow(int tab);
