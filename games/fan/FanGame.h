#pragma once
#include <QString>
#include <array>
#include <cstddef>

#include "games/common/PatienceGame.h"
#include "games/common/Rules.h"

// The fan games: rows of fans of cards spread sideways under a row of foundations; only
// a fan's top card moves, one card at a time, unless a game lifts more. By default an
// empty fan takes nothing and each fan is dealt three face-up cards. Games with redeals
// have a button that gathers the fans, shuffles them and deals them out again in the
// shape of the first deal, a few times a game.
class FanGame : public PatienceGame {
 public:
  void InitialDeal() override;
  void SetStackPositions() override;
  void SetDataAfterRestore() override;
  int32_t GetNumRedealsLeft() override;

  // The pile pressed to redeal, or null in a game without redeals.
  StackClass* RedealButton() const;

 protected:
  // Where the fans stand: `columns` to a row, `step` card widths apart, each row at its
  // own fraction of a card height below the top (3 x 1.1 is not 3.3 in doubles); a short
  // last row stands under the middle columns or from the left. `width`: the block's width
  // in card widths, centred on the table.
  struct FanRows {
    double width;
    size_t columns;
    double step;
    std::array<double, 6> rows;
    bool centreLastRow;
  };
  static constexpr FanRows kFiveAcross{12.5, 5, 2.5, {1.1, 2.2, 3.3, 4.4}, true};
  static constexpr FanRows kSixAcross{13, 6, 2, {1.1, 2.1, 3.1, 4.1, 5.1, 6.1}, false};

  struct Setup {
    int foundations = 4;
    double foundationColumn = 0;  // card widths from the layout's left edge
    rules::Build foundationBuild = rules::kUpInSuit;
    rules::Build build;
    PlaceholderKind fanPlaceholder = PlaceholderKind::None;  // None: an empty fan has no picture and no area
    bool kingFillsSpace = false;  // an empty fan takes a King
    int fans = 18;
    Fan fan = {.upX = 0.17};
    bool autoFlip = false;
    FanRows grid = kFiveAcross;
    // The deal: `dealt` cards to a fan, the lowest `dealtFaceDown` of them face down but
    // never a fan's top card; the last `shortFans` fans get one card each.
    int dealt = 3;
    int dealtFaceDown = 0;
    int shortFans = 0;
    int fanLimit = 0;  // a fan holds at most this many cards (0: no limit)
    // A press or double click where fans overlap goes to the fan drawn on top, not to
    // the first fan whose area holds the point.
    bool pressTopmost = false;
    int redeals = 0;  // 0: no redeal button
    double redealColumn = 0;
    double stockColumn = 0;  // where a stock the game declares goes
  };
  FanGame(QString name, const Setup& setup);

  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  bool Builds(const CardClass* top, const CardClass* moving) const override;
  bool FillsSpace(const StackClass* pile, const CardClass* moving, int count) const override;
  StackClass* PileAt(int x, int y) const override;
  std::vector<StackClass*> DoubleClickPiles(int x, int y) const override;
  void Press(StackClass* pile, int x, int y) override;
  // A card that fits a full fan is refused with a message and goes back.
  bool Drop(StackClass* pile) override;

  // Deals the fans from the deck in the shape the setup gives.
  void DealFans();
  // Deals the gathered, shuffled cards back onto the fans in the shape of the first deal:
  // the cards under a fan's top card laid straight down, its top card flown.
  virtual void DealRedeal();
  // Where a redeal gathers the fans: the game's stock, or else the button itself.
  StackClass* RedealInto() const;

 private:
  // How many cards the deal gives the fan at this index.
  int DealtTo(size_t fan) const;
  bool IsFullFan(const StackClass* pile) const;

  Setup mSetup;
  int mRedealButton = -1;  // its declaration
};
