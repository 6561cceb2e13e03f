#pragma once
#include <QString>
#include <vector>

#include "games/common/PatienceGame.h"
#include "games/common/Rules.h"

// The spider games: a row of tableau piles that fan down and turn their new top card up,
// a stock that deals one card onto tableau piles, and a waste pile that takes only
// complete King-to-Ace runs of one suit. There are no foundations: unless a game says
// otherwise, it is won when the stock and every tableau pile are empty. The games differ
// in their deal, lift and build rules, help texts and layout, given by the setup; some
// set whole suits aside before the deal, and some deal everything at once and have no
// stock.
class SpiderGame : public PatienceGame {
 public:
  void InitialDeal() override;
  // The tableau piles in a centred row with the stock right of them and the waste pile
  // under the stock; the holder off the table.
  void SetStackPositions() override;

  // The holder of the cards set aside, or null in games that play with every card.
  StackClass* Holder() const {
    const auto& other = PilesOf(PileRole::Other);
    return other.empty() ? nullptr : other.front();
  }

 protected:
  static const QString kWasteHelp;
  static const QString kWasteHelpAnySuit;
  // What a game with a single suit in play says of the tableau's build.
  static constexpr rules::Build kDownOneSuit{.fits = rules::DownAnySuit, .words = "Builds downward."};
  // Every face-up card lifts, whatever lies on it.
  static bool AnyCards(const CardClass* /*card*/) { return true; }

  struct Setup {
    // Cards dealt on each tableau pile, left to right.
    std::vector<int> dealt = {6, 6, 6, 6, 5, 5, 5, 5, 5, 5};
    // Of those, how many lie face down under the rest; empty: all but the top card.
    std::vector<int> dealtFaceDown = {};
    // Most games build down in any suit; the words of the help text vary.
    rules::Build build = rules::kDownAnySuit;
    // Only a King, with what lies on it, fills an empty tableau pile (which shows a King).
    bool kingsFillSpaces = false;
    Fan fan = kFanDown;
    bool autoFlip = true;  // a tableau pile turns a face-down card left on top face up
    QString wasteHelp = kWasteHelp;
    // Whether a face-up card lifts with the cards lying on it.
    bool (*liftsRun)(const CardClass* card) = rules::IsRunDownInSuit;
    // Suits (1 clubs .. 4 spades) whose every card goes onto the holder before the deal.
    std::vector<int> setAside = {};
    bool hasStock = true;
    bool hasWaste = true;
    // The stock deals one card onto each of this many tableau piles from the left, empty
    // ones too; 0: onto every pile, and not while one is empty.
    int stockFeeds = 0;
    // The stock `stockGap` card widths right of the last pile, the waste pile `wasteDrop`
    // card heights below the stock (where the stock would be, in a game without one).
    double stockGap = 0.5;
    double wasteDrop = 1.5;
    int minLeft = 5;  // the least left margin of a narrow table
  };
  SpiderGame(QString name, const Setup& setup);

  bool CanLift(const StackClass* pile, const CardClass* card) const override;
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  bool Builds(const CardClass* top, const CardClass* moving) const override { return mSetup.build(top, moving); }
  bool FillsSpace(const StackClass* pile, const CardClass* moving, int count) const override;
  void Press(StackClass* pile, int x, int y) override;
  void PressStock(StackClass* stock) override;
  bool Drop(StackClass* pile) override;
  void AfterMove(StackClass* from, StackClass* to) override;
  bool IsWon() const override;

 private:
  Setup mSetup;
  // The suit links the drop being made makes and breaks, scored inside its move.
  struct Links {
    bool made = false;
    bool broken = false;
  } mLinks;
};
