#pragma once
#include <QString>
#include <vector>

#include "games/common/PatienceGame.h"
#include "games/common/Rules.h"

// The Agnes Sorel games: tableau columns dealt in a staircase (or a cone, or a row) under
// a row of foundations, and a stock that deals one card face up to the end of every
// column at each press, never redealt. Created in this order, which fixes the stack IDs
// saved games record: foundations, reserves (where there are any), columns, stock.
class AgnesSorelGame : public PatienceGame {
 public:
  void InitialDeal() override;
  // Seven columns under four foundations and the stock, or eight under eight foundations
  // with the stock half a card to their right.
  void SetStackPositions() override;
  void SetDataAfterRestore() override;

 protected:
  // How the foundations build.
  enum class Home {
    FromAce,         // up in suit from any Ace to the King
    FromBaseRank,    // from the rank of the card dealt to the first, King to Ace continuing
    OnePerSuit,      // one foundation for each suit, Ace to King twice over
  };
  // What a press on a column lifts.
  enum class Lift {
    SequenceLead,  // the top card alone, or the whole sequence from the card that heads it
    Run,           // a face-up card with the cards on it when they follow the build
    AnyCard,       // any card with whatever lies on it
  };
  using Space = rules::SpaceRule;

  struct Setup {
    int foundations = 8;
    Home home = Home::FromAce;
    int reserves = 0;
    std::vector<int> dealt = {};  // cards per column, left to right
    bool dealtFaceDown = false;   // all but each column's top card face down; a press turns an end card up
    PlaceholderKind tableauEmpty = PlaceholderKind::Blank;
    rules::Build build = rules::kDownAlternate;
    QString tableauHelp = {};  // empty: the build's words
    ::Fan tableauFan = kFanDown;
    bool autoFlip = true;
    Lift lift = Lift::Run;
    Space space = Space::AnyCard;
  };
  AgnesSorelGame(QString name, Setup setup);

  bool CanLift(const StackClass* pile, const CardClass* card) const override;
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  bool Builds(const CardClass* top, const CardClass* moving) const override;
  bool FillsSpace(const StackClass* pile, const CardClass* moving, int count) const override;
  void Press(StackClass* pile, int x, int y) override;
  void PressStock(StackClass* stock) override;
  bool Drop(StackClass* pile) override;
  // The columns' top cards, then the reserves'.
  std::vector<StackClass*> PlayPiles() const override;

 private:
  int BaseRank() const;
  // Whether the card heads the sequence that ends with its column's top card.
  bool IsSequenceLead(const StackClass* pile, const CardClass* card) const;

  Setup mSetup;
};
