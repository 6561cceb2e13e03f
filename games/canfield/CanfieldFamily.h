#pragma once
#include <QString>
#include <span>
#include <vector>

#include "cards/CardClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "cards/PlaceholderKind.h"
#include "engine/GameClass.h"
#include "engine/GameMovesClass.h"
#include "engine/GameScoreClass.h"
#include "engine/TableClass.h"

// What the Canfield games share: a reserve that feeds the tableau, foundations that
// build upward in suit from a base rank (in most of them the rank of the first
// foundation's bottom card, wrapping from King to Ace), and the piles, deal and moves
// built on those. Each game derives from ReserveGameClass (below) and keeps its own pile
// fields; these helpers work on the piles it passes in.
namespace canfield {

inline const QString kFoundationHelp = QStringLiteral("Foundation: Builds upward in suit.");
inline const QString kWasteHelp = QStringLiteral("Waste: Holds cards dealt from stock.");
inline const QString kEndCardOnly = QStringLiteral("You must move the entire column or just the end card.");
inline const QString kFillFromWaste = QStringLiteral("Empty tableau spaces can be filled only from the waste pile.");
inline const QString kRedealOnce = QStringLiteral("The stock can only be redealt once.");

// --- Piles, created through the table in the caller's order.
StackClass* CreatePile(PlaceholderKind placeholderKind, const QString& helpText);
// A tableau pile fanned downward that turns up a face-down card left on top.
StackClass* CreateTableauPile(const QString& helpText);
// A foundation that shows the full-stack marker at 13 cards.
StackClass* CreateFoundation(PlaceholderKind placeholderKind);

// --- Layout.
// The left edge of a layout `widthInCards` card widths wide, centred, never left of 5.
int LeftMargin(double widthInCards);
// y of a row `rows` card heights below the top margin of 5 pixels.
int RowY(double rows);
// x of a column `columns` card widths right of `left`.
int ColumnX(int left, double columns);

// --- Deal.
void ClearPiles(std::span<StackClass* const> piles);
// Deals `count` cards from the deck onto the pile, each turned face up once it lies there.
void DealFaceUp(StackClass* pile, int count);
// Deals `count` cards from the deck onto the pile face down, as drawn.
void DealFaceDown(StackClass* pile, int count);
// Every card left in the deck onto the stock, face down, the last one drawn on top.
void DealRestToStock(StackClass* stock);

// --- Foundations from a base rank.
// The base rank: the rank of the first foundation's bottom card; 0 while it is empty.
int BaseRank(const StackClass* firstFoundation);
// Every foundation shows the base rank's picture while empty (nothing without a base).
void SetBaseRankPlaceholders(std::span<StackClass* const> foundations);
// A card on a foundation: on an empty one the base rank in any suit; otherwise the next
// rank of the top card's suit, King to Ace continuing, until the foundation is full.
bool FoundationTakes(const StackClass* foundation, const CardClass* card, int baseRank);
// Where automatic play sends a card: a base-rank card to the first empty foundation after
// the first (which holds the base card from the start), any other to the first foundation
// of its suit that it continues; null for none.
StackClass* BaseRankTarget(std::span<StackClass* const> foundations, const CardClass* card, int baseRank);

// --- Moves.
// The pile's end card under the point when it is the top or the bottom card; null for
// none. A card in between shows `middleMessage`, unless that is empty.
CardClass* EndCardAt(StackClass* pile, int x, int y, const QString& middleMessage);
// A press on a tableau pile whose end cards play: a face-up end card is selected, a
// face-down top card turned up; a card in between tells the player so.
void PressEndCardOrTurnUp(StackClass* pile, int x, int y);
// Refuses a tableau space to cards that do not come from the waste pile.
void RefuseSpaceOutsideWaste(DragStackClass& drag);
// Selects the pile's top card when it lies under the point.
void PressTopCardAt(StackClass* pile, int x, int y);
// Selects the pile's top card wherever the press fell.
void PressTopCard(StackClass* pile);
// The animated move of a card onto a foundation, counted and scored (the caller flips).
void MoveToFoundation(GameClass& game, CardClass* card, StackClass* foundation);
// Fills each empty tableau pile, in order, with the reserve's top card while it lasts;
// part of the move that called it (no snapshot, no move counted). Flips the buffer.
void RefillFromReserve(std::span<StackClass* const> tableau, StackClass* reserve);
bool Contains(std::span<StackClass* const> piles, const StackClass* pile);
bool AllEmpty(std::span<StackClass* const> piles);

}  // namespace canfield

// The moves every game of the family makes alike: drops sorted to the tableau and the
// foundations, a double click and automatic play on the top cards of the play piles,
// the stock dealt one card at a time. A reserve that refills tableau spaces as they
// open (FeedingReserve) does so after each move onto the tableau or a foundation.
class ReserveGameClass : public GameClass {
 public:
  using GameClass::GameClass;

  void MouseUp(int x, int y) override;
  void MouseDoubleClick(int x, int y) override;
  void AutoPlay() override;

 protected:
  using PileList = std::vector<StackClass*>;

  virtual PileList Foundations() const = 0;
  virtual PileList Tableau() const = 0;
  // The piles whose top cards a double click and automatic play offer, in that order.
  virtual PileList PlayPiles() const = 0;
  virtual StackClass* FeedingReserve() const { return nullptr; }
  virtual bool MouseUpTableau(int x, int y, StackClass* pile) = 0;
  virtual bool MouseUpFoundation(int x, int y, StackClass* pile) = 0;

  // Cards dragged onto a tableau pile: onto a card as `builds(top, moving)` allows; onto
  // a space when `fillsSpace(from)`, else `refuse(drag)` and the drop ends there.
  template <class Builds, class FillsSpace, class Refuse>
  bool DropOnTableau(StackClass* pile, Builds builds, FillsSpace fillsSpace, Refuse refuse);
  // One card dragged onto a foundation that `takes(foundation, card)`; the base rank's
  // rule when none is given.
  template <class Takes>
  bool DropOnFoundation(StackClass* pile, Takes takes);
  bool DropOnFoundation(StackClass* pile);
  // Where automatic play sends a card on foundations from the base rank.
  StackClass* BaseRankFoundationFor(const CardClass* card) const;
  // Flies the card to the foundation, counted and scored; false without a foundation.
  bool PlayUp(CardClass* card, StackClass* foundation);
  // A press on the stock: its top card to the waste pile. An empty stock is turned over
  // once when `redealOnce` (mExtraData counts it), and otherwise does nothing.
  void TurnStockCard(StackClass* stock, StackClass* waste, bool redealOnce);
  // Fills the tableau's spaces from the feeding reserve, if the game has one.
  void CheckForTableauSpaces();
  // The end of the deal: one card face up to each tableau pile; with `baseCard` one to
  // the first foundation, which fixes the base rank; the rest of the deck to the stock.
  void DealTableauAndStock(StackClass* stock, bool baseCard);
  // Every foundation shows the base rank while empty, once there is one.
  void SetFoundationPlaceholders();
  // Once the one redeal is used, the stock shows that it cannot be turned over again.
  void ShowRedealUsed(StackClass* stock);

 private:
  // The end of a move onto `pile`: the feeding reserve draws the pile before it fills spaces.
  void DrawBeforeRefill(StackClass* pile);
};

template <class Builds, class FillsSpace, class Refuse>
bool ReserveGameClass::DropOnTableau(StackClass* pile, Builds builds, FillsSpace fillsSpace, Refuse refuse) {
  DragStackClass* drag = gTable->mDragStack.get();
  if (!pile || !drag || pile == drag->mStackFrom) return false;
  if (pile->IsEmpty()) {
    if (fillsSpace(drag->mStackFrom)) {
      UndoSave();
      gTable->MoveSelectedCardTo(pile);
      mMoves->AddMove();
    } else {
      refuse(*drag);
    }
    return true;
  }
  if (!builds(pile->mTopCard, drag->mBottomCard)) return false;
  UndoSave();
  gTable->MoveSelectedCardTo(pile);
  DrawBeforeRefill(pile);
  mMoves->AddMove();
  CheckForTableauSpaces();
  return true;
}

template <class Takes>
bool ReserveGameClass::DropOnFoundation(StackClass* pile, Takes takes) {
  DragStackClass* drag = gTable->mDragStack.get();
  if (!pile || !drag || drag->GetNumCards(kAllFaces) > 1) return false;
  const bool wasEmpty = pile->IsEmpty();
  if (!takes(pile, drag->mBottomCard)) return false;
  UndoSave();
  gTable->MoveSelectedCardTo(pile);
  DrawBeforeRefill(pile);
  mMoves->AddMove();
  mScore->AddCard();
  CheckForTableauSpaces();
  if (!wasEmpty) CheckForWin();
  return true;
}
