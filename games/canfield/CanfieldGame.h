#pragma once
#include <QString>
#include <vector>

#include "games/common/PatienceGame.h"
#include "games/common/Rules.h"
#include "games/common/Texts.h"

// The Canfield games: foundations built up in suit from a base rank (the rank of the
// first foundation's first card, in most of them, wrapping from King to Ace), a row of
// tableau piles dealt one card each, one or more reserves beside them, and a stock dealt
// to a waste pile. A reserve that feeds the tableau fills its spaces inside the move
// that opened them; otherwise the player fills them from the reserves. Created in this
// order, which fixes the stack IDs saved games record: foundations, tableau, reserves,
// stock, waste pile (and the fan over it, in the games that deal three at a time).
class CanfieldGame : public PatienceGame {
 public:
  void InitialDeal() override;
  // Canfield's table: foundations over the tableau, the waste pile half a card to their
  // right, the stock with the reserve under it in the seventh column.
  void SetStackPositions() override;
  void SetDataAfterRestore() override;
  int32_t GetNumRedealsLeft() override;

  // The latest three-card deal, spread over the waste pile (only its top card plays); null
  // in the games that deal one card at a time.
  StackClass* Fan() const { return mFan < 0 ? nullptr : Group(mFan).front(); }

 protected:
  static const QString kEndCardOnly;
  static const QString kRedealTwice;
  static const QString kReserveHelp;
  static const QString kReserveNoBuildingHelp;
  static constexpr int kUnlimited = -1;  // redeals without end: play::TurnWasteOver counts none

  // The family's builds turn the corner (King on Ace, Ace on King); their help texts
  // use the words of the plain builds.

  struct Setup {
    int foundations = 4;
    PlaceholderKind foundationPlaceholder = PlaceholderKind::Ace;
    rules::Build foundationBuild = rules::kUpInSuitCircular;
    int baseRank = 0;           // every foundation's first rank; 0: the first foundation's first card's
    bool dealsBaseCard = true;  // the deal gives the first foundation its first card
    // Before anything else the deal takes a base-rank card of each suit listed out of the
    // deck, one for each foundation in turn.
    std::vector<int> baseSuits = {};
    int tableau = 4;
    // Cards dealt on each tableau pile, the top one face up; empty: one each.
    std::vector<int> tableauDealt = {};
    rules::Build build = {};
    ::Fan tableauFan = kFanDown;
    bool liftsAnyCard = false;     // every tableau pile is a run: any card lifts with those on it
    bool saysEndCardOnly = false;  // a press between a tableau pile's end cards says why nothing lifts
    int reserves = 1;
    int reserveDealt = 13;
    int reserveFaceDown = 12;  // of reserveDealt, the lowest left face down
    PlaceholderKind reservePlaceholder = PlaceholderKind::LetterR;
    QString reserveHelp = kReserveHelp;
    ::Fan reserveFan = {.upY = 0.07, .downY = 0.07};
    bool reserveAutoFlip = true;  // a reserve turns a face-down card left on top face up
    // The reserve fills tableau spaces itself; the player fills them only from the waste
    // pile once it is empty. Otherwise the player fills them from any reserve, and from
    // the waste pile once every reserve is empty.
    bool feeds = true;
    QString spaceRefusal = texts::kFillFromWaste;
    int redeals = 0;  // how often the empty stock takes the waste pile back, or kUnlimited
    QString redealRefusal = texts::kRedealOnce;  // said when the redeals are used up
    QString stockHelp = {};  // empty: told by the deal and the redeals
    bool dealsThree = false;  // the stock deals three cards at a time into a fan over the waste pile
  };
  CanfieldGame(QString name, Setup setup);

  bool CanLift(const StackClass* pile, const CardClass* card) const override;
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  bool Builds(const CardClass* top, const CardClass* moving) const override;
  bool FillsSpace(const StackClass* pile, const CardClass* moving, int count) const override;

  StackClass* PileAt(int x, int y) const override;
  void Press(StackClass* pile, int x, int y) override;
  void PressStock(StackClass* stock) override;
  bool Drop(StackClass* pile) override;
  void AfterMove(StackClass* from, StackClass* to) override;
  void BeforeFlightHome(CardClass* card) override;
  std::vector<StackClass*> PlayPiles() const override;

  // 0 while no foundation card fixes it.
  int BaseRank() const;
  // Every foundation shows the base rank while empty, once there is one.
  void ShowBaseRank();
  // The foundations in a row over the tableau (which starts `tableauColumn` card widths
  // in), the waste pile and the stock side by side half a card width right of them, the
  // reserve under the stock: a block 6.5 card widths wide, centred.
  void PlaceBesideTheStock(double tableauColumn) const;

 private:
  Setup mSetup;
  int mFan = -1;
};
