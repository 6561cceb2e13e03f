#pragma once
#include <QString>
#include <cstdint>
#include <vector>

#include "games/common/PatienceGame.h"
#include "games/common/Rules.h"

// The Thirty-Six games: a row of foundations built up from the Ace (some Aces dealt to
// them by name), a row of columns under it, and a stock that deals one card at a time to
// a waste pile, or onto the first column where there is none, redealt at most as often
// as the setup says. The games differ in their piles, deal, rules and layout, given by
// the setup.
class ThirtySixGame : public PatienceGame {
 public:
  void InitialDeal() override;
  void SetStackPositions() override;
  void SetDataAfterRestore() override;
  int32_t GetNumRedealsLeft() override;

  // Down one rank in any suit, in the words of the games that never mention colour.
  static constexpr rules::Build kDownRegardlessOfSuit{rules::DownAnySuit,
                                                      "Builds downward regardless of suit."};

 protected:
  // What a press on a column lifts: its top card alone, any face-up card with the cards
  // on it whatever their order, or a card whose cards lie on it by `Setup::run`.
  enum class Lift { TopCard, FaceUp, Run };

  // Where the piles stand, in card widths from the block's left edge; the foundations
  // and the top row at the top, the columns 1.1 card heights down.
  struct Layout {
    double width = 7;
    double foundations = 0;
    double tableau = 0;
    double rightGroup = 0;
    double stockColumn = 6, stockRow = 0;
    double wasteColumn = 5, wasteRow = 0;
    double reserveColumn = 0;  // the reserves one under another from the columns' row
  };

  struct Setup {
    int foundations = 4;
    rules::Build foundationBuild = rules::kUpInSuit;
    // The suits of the Aces taken out of the deck onto the first foundations, in order.
    std::vector<int> aces;
    // A foundation's top card may come back into play; a dealt Ace never leaves.
    bool foundationTopsPlay = false;
    // A foundation's card dropped back on it is a move of its own (else it costs nothing).
    bool putBackIsMove = false;

    int columns = 6;
    rules::Build build = rules::kDownAlternate;
    Lift lift = Lift::TopCard;
    rules::Build run;  // Lift::Run: how the lifted cards lie on one another
    // A right-hand group of columns with its own build, moving single cards only.
    int rightColumns = 0;
    rules::Build rightBuild;
    Fan tableauFan = {.upY = 0.26};
    bool tableauAutoFlip = true;
    PlaceholderKind tableauEmpty = PlaceholderKind::Blank;
    // The player never fills an empty column: after each move the game fills it from the
    // waste pile, else the stock.
    bool refillsSpaces = false;
    // A press turns a face-down end card up, as no move and no undo step.
    bool pressTurnsEndCard = false;

    // The deal: cards per column, the lowest `dealtFaceDown` face down, or every other
    // one from the second up with `alternateFaces`; column by column, or one card to each
    // column in turn with `roundRobin`. With `acesHome` an Ace met in the columns' deal
    // goes to the first empty foundation and the next card takes its place.
    int dealt = 1;
    int dealtFaceDown = 0;
    bool alternateFaces = false;
    bool roundRobin = false;
    bool acesHome = false;
    int reserves = 0;  // one face-up card each, after the columns

    // Without a waste pile the stock deals onto the first column.
    bool waste = true;
    int redeals = 0;  // times the empty stock takes the waste pile back
    Layout layout;
  };
  ThirtySixGame(QString name, Setup setup);

  bool CanLift(const StackClass* pile, const CardClass* card) const override;
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  bool Builds(const CardClass* top, const CardClass* moving) const override;
  bool FillsSpace(const StackClass* pile, const CardClass* moving, int count) const override;
  bool CountsPutBack(const StackClass* pile) const override;
  void Press(StackClass* pile, int x, int y) override;
  void PressStock(StackClass* stock) override;
  void AfterMove(StackClass* from, StackClass* to) override;

  rules::Piles LeftGroup() const;
  rules::Piles RightGroup() const;

 private:
  void DealColumn(StackClass* column);
  // The next card of the deck for a column; Aces go home first with `acesHome`.
  CardClass* DrawForColumn();

  Setup mSetup;
};
