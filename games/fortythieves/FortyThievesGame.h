#pragma once
#include <QString>
#include <optional>
#include <vector>

#include "games/common/PatienceGame.h"
#include "games/common/Rules.h"

// The two-deck Forty Thieves games: eight foundations built up in suit from the Ace, a
// row of columns under them, and a stock that deals one card to a waste pile unless a
// game says otherwise, in most of them never redealt. The games differ in their columns,
// deal, build, redeals and layout, given by the setup.
class FortyThievesGame : public PatienceGame {
 public:
  void InitialDeal() override;
  // By default the columns side by side with the foundations centred over them, and the
  // stock and waste pile half a card width to their right; the whole block centred when
  // it fits. With a top row, the stock and waste pile stand beside the foundations.
  void SetStackPositions() override;
  void SetDataAfterRestore() override;
  int32_t GetNumRedealsLeft() override;

  static const QString kStockHelp;
  static const QString kWasteHelp;
  static const QString kRedealOnce;

 protected:
  // Columns in the top row of a layout as wide as the columns below it.
  struct TopRow {
    double foundations = 1;  // the column of the first foundation
    double waste = 10;
    double stock = 11;
    int minLeft = 5;  // the block's left edge on a table too narrow to centre it
  };
  struct Setup {
    int columns = 10;
    rules::Build build;
    // The last columns form a group of their own, whose help text adds `rightGroupNote`.
    int rightGroup = 0;
    const char* rightGroupNote = nullptr;
    double tableauFaceDownY = 0.0;
    // A column keeps a face-down end card down until a press turns it up (an undo step
    // of its own, and a move of its own too when `turnUpCounts`); meanwhile it takes any
    // card.
    bool faceDownEnds = false;
    bool turnUpCounts = false;
    // A press turns a face-down end card up as no move and no undo step (the columns
    // turn an uncovered card up themselves, so one is seldom left face down).
    bool pressTurnsEndCard = false;
    // Any face-up run built by `build` lifts as one; otherwise only the end card.
    bool liftsRuns = false;
    bool waste = true;
    bool fanWaste = false;
    QString wasteHelp = kWasteHelp;
    QString stockHelp = kStockHelp;
    // How often the empty stock takes the waste pile back (mExtraData counts them); the
    // stock then shows the redeal picture and its help text tells how many are left.
    // `redealRefusal` is said when they are used up.
    int redeals = 0;
    QString redealRefusal = kRedealOnce;
    // The suits of the Aces taken out of the deck onto the foundations, left to right,
    // before anything else is dealt.
    std::vector<int> aces;
    // The deal: cards per column, the lowest `dealtFaceDown` of them left face down.
    int dealt = 4;
    int dealtFaceDown = 0;
    std::optional<TopRow> topRow;
    // The foundations' build from their Aces; its words make their help text.
    rules::Build foundationBuild = rules::kUpInSuit;
    PlaceholderKind tableauEmpty = PlaceholderKind::Blank;
  };
  FortyThievesGame(QString name, const Setup& setup);

  void Press(StackClass* pile, int x, int y) override;
  void PressStock(StackClass* stock) override;
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  bool CanLift(const StackClass* pile, const CardClass* card) const override;
  bool Builds(const CardClass* top, const CardClass* moving) const override;
  // A card put back on its own foundation is a move of its own.
  bool CountsPutBack(const StackClass* pile) const override { return Is(pile, PileRole::Foundation); }

  // The columns before the right-hand group, and the group itself.
  rules::Piles LeftGroup() const;
  rules::Piles RightGroup() const;

 private:
  Setup mSetup;
};
