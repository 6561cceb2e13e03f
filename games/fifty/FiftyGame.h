#pragma once
#include <QString>
#include <vector>

#include "games/common/PatienceGame.h"
#include "games/common/Rules.h"
#include "games/common/Texts.h"

// The Fifty games: foundations that build up from Aces or down from Kings, most of them
// started at the deal with base cards taken out of the deck by name, fed from reserves
// whose end cards play, from a tableau, or from a stock dealt to a waste pile. Created in
// this order, which fixes the stack IDs saved games record: the foundations row by row,
// the tableau or the reserves, the stock, the waste pile.
class FiftyGame : public PatienceGame {
 public:
  void InitialDeal() override;
  void SetDataAfterRestore() override;
  int32_t GetNumRedealsLeft() override;

  // Spades, hearts, clubs, diamonds: the order the base cards are dealt in.
  static const std::vector<int> kSuits;
  static const QString kRedealTableauTwice;

 protected:
  // A row of foundations built by one rule.
  struct Homes {
    int count = 4;
    rules::Build build = rules::kUpInSuit;  // its words make the help text
    PlaceholderKind empty = PlaceholderKind::Ace;
    int baseRank = 0;            // dealt onto them by name at the start; 0 for none
    std::vector<int> suits = {};  // the base cards' suits, from the row's first foundation
    QString help = {};           // empty: told by the build
    int fullCount = 13;
  };
  struct Setup {
    std::vector<Homes> homes;
    // A tableau of squared or fanned piles dealt face up.
    int tableau = 0;
    int tableauDealt = 0;
    rules::Build build = {};
    QString tableauHelp = {};  // empty: told by the build
    PlaceholderKind tableauEmpty = PlaceholderKind::None;
    Fan tableauFan = kSquared;
    bool tableauAutoFlip = false;
    bool fillsSpaces = false;  // an empty tableau pile takes any card from the player
    // Reserves that build nothing: only an end card plays, and only where it shows.
    int reserves = 0;
    int reserveDealt = 0;
    int reserveFaceDown = 0;  // of reserveDealt, the lowest left face down
    QString reserveHelp = kReserveHelp;
    PlaceholderKind reserveEmpty = PlaceholderKind::None;
    Fan reserveFan = {.upY = 0.26};
    bool reserveAutoFlip = false;
    bool reserveFillsSpace = false;  // an empty reserve takes any one card
    // The stock, and the waste pile it deals to (none for a tableau game's redeal pile).
    bool stock = false;
    QString stockHelp = {};
    PlaceholderKind stockEmpty = PlaceholderKind::Redeal;
    bool showsStockCount = true;
    bool waste = false;
    QString wasteHelp = texts::kWasteHelp;
    rules::Build wasteBuild = {};  // what the waste pile takes from the player; none by default
    int dealsPerPress = 1;
    int redeals = 0;         // counted in mExtraData
    QString redealRefusal = {};  // said when a press finds the redeals used up; empty for nothing
    // Until the first redeal a card of the tableau's top row goes only to the first row
    // of foundations, one of its bottom row only to the second; the sides go anywhere.
    bool rowsBound = false;
    // A tableau pile that empties takes the waste pile's top card at once, or the
    // stock's when the waste pile is empty.
    bool refillsFromWaste = false;
  };
  FiftyGame(QString name, Setup setup);

  // Four foundations up in suit from dealt Aces (spades, hearts, clubs, diamonds) and
  // four down in suit from dealt Kings, in that order or the other.
  static std::vector<Homes> AcesThenKings();
  static std::vector<Homes> KingsThenAces();
  // Those foundations fed by reserves of face-up cards, whose end cards also go onto a
  // waste pile built up or down in suit, King and Ace neighbours; the stock deals one
  // card at a time and takes the waste pile back twice.
  static Setup BuildingWaste(int reserves, int dealt);
  // Twelve tableau piles of eight face-up cards round the foundations, built up or down
  // on any suit, any card filling a space; the rows bound to their foundations until the
  // first of the tableau's redeals.
  static Setup BoundRing(std::vector<Homes> homes, int redeals, QString refusal);

  static const QString kReserveHelp;

  const Homes& HomesOf(const StackClass* foundation) const;
  // The pile a card lies on, or the one it was lifted from while it is dragged.
  static const StackClass* PileOf(const CardClass* card);

  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  bool Builds(const CardClass* top, const CardClass* moving) const override;
  bool FillsSpace(const StackClass* pile, const CardClass* moving, int count) const override;
  StackClass* PileAt(int x, int y) const override;
  void Press(StackClass* pile, int x, int y) override;
  void PressStock(StackClass* stock) override;
  void AfterMove(StackClass* from, StackClass* to) override;
  void ShowStatus() override;

  // The stock's top cards dealt face up round the piles in turn, `count` of them (all
  // with -1). Only each pile's last card flies: a long deal takes no longer than one
  // round, and the piles show nothing but their top cards.
  static void DealRound(StackClass* stock, rules::Piles piles, int count = -1);
  // A press on the tableau's redeal pile: while redeals are left, every tableau pile is
  // gathered onto it face down, the first pile first, and dealt again round the piles
  // (one round, or everything with `dealAll`): one move and one undo step.
  void RedealTableau(StackClass* stock, bool dealAll);
  // Twelve tableau piles round two rows of four foundations, the first four along the
  // top and on clockwise; the stock, if any, right of the top row. The block is
  // `widthInCards` wide, centred.
  void PlaceRing(double widthInCards) const;

 private:
  bool ReachesFromRow(const StackClass* from, const StackClass* foundation) const;

  Setup mSetup;
  std::vector<size_t> mHomesOf;  // the row of each foundation, in creation order
};
