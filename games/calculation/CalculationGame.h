#pragma once
#include <QString>
#include <cstdint>
#include <vector>

#include "games/common/PatienceGame.h"
#include "games/common/Rules.h"

// Builds of the calculation games that the shared vocabulary lacks.
namespace calc {

inline constexpr int kClubs = 1, kDiamonds = 2, kHearts = 3, kSpades = 4;

// One rank higher in the top card's colour, aces low, no wrap.
inline bool UpSameColor(const CardClass* top, const CardClass* moving) {
  return rules::UpAnySuit(top, moving) && moving->IsSameColorAs(top);
}
// The same, the Ace following the King.
inline bool UpSameColorCircular(const CardClass* top, const CardClass* moving) {
  return top && moving && moving->IsSameColorAs(top) && moving->IsConsecutiveHigherThan(top);
}

inline constexpr const char* kUpSameColorWords = "Builds upward in the same color.";
inline constexpr rules::Build kUpSameColor{UpSameColor, kUpSameColorWords};
inline constexpr rules::Build kUpSameColorCircular{UpSameColorCircular, kUpSameColorWords};
// Up from the Ace whatever the suit (the words leave colour out).
inline constexpr rules::Build kUpRegardlessOfSuit{rules::UpAnySuit, "Builds upward regardless of suit."};

}  // namespace calc

// The calculation games: a stock whose top card lies face up and is the one stock card
// in play, played onto the foundations or parked on holding piles (tableau or waste
// piles) that take any card from the stock and give their top card only to the
// foundations. Some games add a reserve that plays to the foundations, or one redeal
// that gathers the holding piles back into the stock. The setup gives each game's piles,
// deal and layout; a game overrides only what its rules make different.
class CalculationGame : public PatienceGame {
 public:
  void InitialDeal() override;
  // By default the foundations in the top row, the holding piles in a second row, the
  // stock and the reserve where the setup's layout puts them.
  void SetStackPositions() override;
  void SetDataAfterRestore() override;
  int32_t GetNumRedealsLeft() override;

  static const QString kTableauHelp;
  static const QString kWasteHelp;
  static const QString kStockHelp;
  static const QString kStockToWasteHelp;

  // The piles that take cards from the stock, in order.
  const std::vector<StackClass*>& Holding() const { return Group(mHoldingGroup); }
  StackClass* Reserve() const { return Reserves().empty() ? nullptr : Reserves().front(); }

 protected:
  // The second row stands a tenth of a card height below the top row.
  static constexpr double kSecondRow = 1.1;

  // Foundations of one kind, created together.
  struct FoundationKind {
    int count = 1;
    rules::Build build = rules::kUpInSuit;
    // The picture of an empty one, and the rank it takes while empty.
    PlaceholderKind empty = PlaceholderKind::Ace;
    // Full at this many cards, and then it takes nothing more.
    int fullCount = 13;
    QString help;  // by default the build's words
  };
  struct NamedCard {
    int rank = 0;
    int suit = 0;
  };
  // A place in card units: columns from the centred block's left edge, rows down from
  // its top.
  struct Spot {
    double column = 0;
    double row = 0;
  };
  struct Layout {
    double width = 5.5;      // card widths, centred on the table
    double foundations = 0;  // the first foundation's column in the top row
    double holding = 0;      // the first holding pile's column in the second row
    Spot stock{4.5, 0};
    Spot reserve{5.5, kSecondRow};
  };
  struct Setup {
    std::vector<FoundationKind> foundations;
    // Dealt face up onto the foundations in order, one each, before anything else.
    std::vector<NamedCard> given;
    int holding = 4;
    // A tableau pile lifts its top card when that card is pressed; a waste pile lifts it
    // wherever the pile is pressed.
    PileRole holdingRole = PileRole::Tableau;
    PlaceholderKind holdingEmpty = PlaceholderKind::Blank;
    QString holdingHelp = kTableauHelp;
    Fan holdingFan{.upY = 0.26};
    bool stockFirst = false;  // the stock is created before the holding piles
    QString stockHelp = kStockHelp;
    // Every stock card face up, not only the top one; such a stock turns no card over.
    bool stockFaceUp = false;
    // One redeal: a press on the empty stock gathers the holding piles back onto it face
    // up, pile by pile, each one's top card first.
    bool redeal = false;
    // Cards dealt face up to a reserve, created last; none for no reserve.
    int reserve = 0;
    QString reserveHelp;
    bool reserveWithoutAces = false;  // an Ace drawn for it goes back into the deck
    Layout layout;
  };
  CalculationGame(QString name, Setup setup);

  // The two-deck games with a reserve: eight foundations across the top, five waste piles
  // under the first five, the reserve half a card to their right and the stock under the
  // last foundation.
  static Setup WithReserve(Setup setup);
  // Both Aces of each suit, spades, hearts, clubs, diamonds, for eight foundations.
  static const std::vector<NamedCard> kEightAces;

  // The stock's top card lifts too.
  bool CanLift(const StackClass* pile, const CardClass* card) const override;
  // A holding pile takes any one card from the stock; a foundation one card by its
  // build (while empty, a card of the rank its picture shows) until it is full.
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  // A holding pile takes nothing from a pile other than the stock unless a game says so.
  bool FillsSpace(const StackClass* pile, const CardClass* moving, int count) const override;
  // A press on the stock lifts its top card; on the empty stock it redeals, when the
  // game has a redeal.
  void PressStock(StackClass* stock) override;
  // The reserve, the holding piles, then the stock.
  std::vector<StackClass*> PlayPiles() const override;
  // A card sent home from the stock changes its count too.
  void AfterMove(StackClass* from, StackClass* to) override;

  // The rest of the deck onto the stock, its top card turned up; then the stock count.
  void DealStock();
  const Setup& GetSetup() const { return mSetup; }

 private:
  void Redeal(StackClass* stock);
  const FoundationKind* KindOf(const StackClass* pile) const;

  Setup mSetup;
  std::vector<size_t> mFoundationKind;  // by foundation, its entry in the setup
  int mHoldingGroup = 0;
};
