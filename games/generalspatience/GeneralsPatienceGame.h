#pragma once
#include <QString>
#include <vector>

#include "games/common/PatienceGame.h"
#include "games/common/Rules.h"
#include "games/common/Texts.h"

// The General's Patience games: two decks; eight foundations that all start from one base
// rank (the rank of the first foundation's bottom card) and go on from King to Ace until
// they hold 13 cards; tableau piles dealt one card each that take single cards and that
// only the game fills: a pile left empty gets the top card of the waste pile (the first
// waste pile holding one), or of the stock, inside the move that emptied it; a reserve
// whose cards go only to the foundations; a stock dealt to the waste pile(s).
//
// Where the player picks the base rank, the deal stops after the reserve and three tableau
// cards: the first card laid on any foundation space goes to the first foundation, fixes
// the base rank, and the rest of the tableau is dealt then; that opening cannot be undone.
//
// Created in this order, which fixes the stack IDs saved games record: foundations,
// tableau, reserve(s), stock, waste pile(s).
class GeneralsPatienceGame : public PatienceGame {
 public:
  void InitialDeal() override;
  void SetStackPositions() override;
  void SetDataAfterRestore() override;
  int32_t GetNumRedealsLeft() override;

 protected:
  static const QString kReserveHelp;
  static const QString kReserveToFoundationsHelp;

  struct Setup {
    rules::Build foundationBuild = rules::kUpAlternateCircular;
    rules::Build build = rules::kDownAlternateCircular;
    int tableau = 9;
    int reserves = 1;
    int reserveDealt = 10;  // face up, on each reserve pile
    PlaceholderKind reservePlaceholder = PlaceholderKind::None;
    Fan reserveFan = kFanRight;
    QString reserveHelp = kReserveHelp;
    bool playerPicksBase = false;  // the deal waits for the first foundation card
    int wastes = 1;
    QString wasteHelp = texts::kWasteHelp;
    // How often the empty stock takes the waste piles back; after that the stock deals
    // only onto empty waste piles.
    int redeals = 0;
  };
  GeneralsPatienceGame(QString name, Setup setup);

  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  bool Builds(const CardClass* top, const CardClass* moving) const override;
  bool FillsSpace(const StackClass* pile, const CardClass* moving, int count) const override;
  void Press(StackClass* pile, int x, int y) override;
  void PressStock(StackClass* stock) override;
  bool Drop(StackClass* pile) override;
  void AfterMove(StackClass* from, StackClass* to) override;
  std::vector<StackClass*> PlayPiles() const override;
  void NoWayHome(CardClass* card) override;
  bool MayAutoPlay() override;

  // Whether the card may go on the foundation by rank and build, full or not.
  virtual bool FitsFoundation(const StackClass* pile, const CardClass* card) const;

  // 0 until the first foundation holds its card.
  int BaseRank() const;
  // The deal waits for the player's first foundation card.
  bool WaitsForBaseCard() const;
  const std::vector<StackClass*>& Wastes() const { return PilesOf(PileRole::Waste); }

 private:
  void ShowBaseRank();
  void FinishDeal();
  void FillSpace();
  void WarnFirstMove();

  Setup mSetup;
};
