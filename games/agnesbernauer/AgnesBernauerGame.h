#pragma once
#include <QString>
#include <vector>

#include "games/common/PatienceGame.h"
#include "games/common/Rules.h"

// The Agnes Bernauer games: foundations over tableau columns dealt in a staircase and
// built downward in alternating colour, with reserves, king spaces or a stock beside
// them. The family base declares the foundations and the columns, first and in that
// order (stack IDs saved games record); each game declares its other piles after them
// and places everything.
class AgnesBernauerGame : public PatienceGame {
 public:
  void InitialDeal() override;
  void SetDataAfterRestore() override;

 protected:
  static const QString kReserveAnyCardHelp;

  // What a press on a column lifts.
  enum class Lift {
    TopCard,    // the top card alone
    Run,        // a card with the cards on it when they follow the build
    AnyFaceUp,  // any face-up card with whatever lies on it
  };
  using Space = rules::SpaceRule;

  struct Setup {
    int foundations = 4;
    int foundationFull = 13;
    // The deal lays one card on the first foundation; its rank starts every foundation,
    // which then builds on from King to Ace, and an empty column takes the rank below it.
    bool baseRank = false;
    // The four Aces taken out of the deck onto the foundations before anything else
    // (spades, hearts, clubs, diamonds).
    bool acesFirst = false;
    std::vector<int> dealt = {};   // cards per column, left to right
    bool dealtFaceDown = false;    // all but each column's top card face down; a press turns an end card up
    PlaceholderKind tableauEmpty = PlaceholderKind::Blank;
    rules::Build build = rules::kDownAlternate;
    Lift lift = Lift::TopCard;
    Space space = Space::AnyCard;  // what an empty column takes, without a base rank
    bool autoFlip = false;  // a column turns a face-down card left on top face up, fanned closer
    int reserveDealt = 0;   // cards dealt to each reserve after the columns
    // A press and a double click test the reserves from the last down, so a press on the
    // edge two reserves share goes to the higher-numbered one.
    bool reservesPressedDownward = false;
  };
  AgnesBernauerGame(QString name, Setup setup);

  bool CanLift(const StackClass* pile, const CardClass* card) const override;
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  bool Builds(const CardClass* top, const CardClass* moving) const override;
  bool FillsSpace(const StackClass* pile, const CardClass* moving, int count) const override;
  void Press(StackClass* pile, int x, int y) override;
  std::vector<StackClass*> PressOrder(std::vector<StackClass*> piles) const override;

  // The rank of the first foundation's first card; 0 in games without a base rank.
  int BaseRank() const;
  // A drop on a space that holds one King (a reserve of Batsford, a king space of
  // Batsford Triangle): a single card is refused there with the reason, `holdsOne` on a
  // taken space and `onlyKings` for any card but a King; more than one card is offered to
  // the next pile under the drop.
  bool DropOnKingSpace(StackClass* space, const QString& holdsOne, const QString& onlyKings);

 private:
  void ShowBaseRank();

  Setup mSetup;
};
