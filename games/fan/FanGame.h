#pragma once
#include <QString>

#include "games/common/PatienceGame.h"
#include "games/common/Rules.h"

// The fan games: eighteen fans of face-up cards spread sideways in four rows under a row
// of foundations; only a fan's top card moves, one card at a time, and an empty fan takes
// nothing. Each fan is dealt three cards. Games with redeals have a button that gathers
// the fans, shuffles them and deals them out again, twice a game.
class FanGame : public PatienceGame {
 public:
  void InitialDeal() override;
  void SetStackPositions() override;
  void SetDataAfterRestore() override;
  int32_t GetNumRedealsLeft() override;

  // The pile pressed to redeal, or null in a game without redeals.
  StackClass* RedealButton() const;

  static constexpr int kRedeals = 2;

 protected:
  struct Setup {
    int foundations = 4;
    double foundationColumn = 0;  // card widths from the layout's left edge
    rules::Build foundationBuild = rules::kUpInSuit;
    rules::Build build;
    PlaceholderKind fanPlaceholder = PlaceholderKind::None;  // None: an empty fan has no picture and no area
    bool redeals = false;
    double redealColumn = 0;
    double stockColumn = 0;  // where a stock the game declares goes
  };
  FanGame(QString name, const Setup& setup);

  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  bool Builds(const CardClass* top, const CardClass* moving) const override;
  bool FillsSpace(const StackClass* pile, const CardClass* moving, int count) const override;
  void Press(StackClass* pile, int x, int y) override;

  // Deals the gathered, shuffled cards back onto the fans.
  virtual void DealRedeal() {}
  // Where a redeal gathers the fans: the game's stock, or else the button itself.
  StackClass* RedealInto() const;

 private:
  Setup mSetup;
  int mRedealButton = -1;  // its declaration
};
