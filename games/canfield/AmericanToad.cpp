/*
 * Runs a two-deck reserve game on the shared moves of ReserveGameClass. Initialize creates the
 * piles and InitialDeal fills them; MouseDown then selects cards or turns the stock, and the two
 * MouseUp handlers pass drops to the shared templates with this game's rules. The first
 * foundation's bottom card sets the base rank for all eight, and mExtraData holds the redeals
 * made.
 */
#include "games/canfield/AmericanToad.h"

#include <array>

#include "cards/DragStackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/canfield/CanfieldFamily.h"
#include "games/common/Rules.h"
#include "games/common/Play.h"

using namespace canfield;

DECKLANE_REGISTER_GAME(AmericanToadClass, "American Toad")

void AmericanToadClass::Initialize() {
  gTable->InitializeStacks();
  for (StackClass** pile : {&foundation1, &foundation2, &foundation3, &foundation4, &foundation5, &foundation6,
                            &foundation7, &foundation8})
    *pile = CreateFoundation(PlaceholderKind::Ace);
  // tableau5 before tableau6: the order fixes the stack IDs that saved games record.
  for (StackClass** pile : {&tableau1, &tableau2, &tableau3, &tableau4, &tableau5, &tableau6, &tableau7, &tableau8})
    *pile = CreateTableauPile(QStringLiteral("Tableau: Builds downward in suit."));
  reserve = CreatePile(PlaceholderKind::None, QStringLiteral("Reserve: No building. Top card available for play."));
  reserve->mFaceUpDisplaceX = 0.2;
  reserve->mAutoFlip = true;
  stock = CreatePile(PlaceholderKind::Redeal, QStringLiteral("Stock: Deals 1 card to the waste pile. <REDEAL_TEXT> of 1 redeals left."));
  wastepile = CreatePile(PlaceholderKind::Cross, kWasteHelp);
  SetStackPositions();
}

void AmericanToadClass::SetStackPositions() {
  const int left = LeftMargin(8);
  const int cw = gTable->GetCardWidth();
  reserve->mPosX = left;
  reserve->mPosY = 5;
  wastepile->mPosX = left + 6 * cw;
  wastepile->mPosY = 5;
  stock->mPosX = left + 7 * cw;
  stock->mPosY = 5;
  const auto foundations = Foundations();
  const auto tableau = Tableau();
  // Rows are 1.1 card heights apart, which leaves a tenth of a card between them: with cards 100
  // pixels high the foundations start at 115 and the tableau at 225.
  for (int n = 0; n < 8; ++n) {
    foundations[n]->mPosX = tableau[n]->mPosX = left + n * cw;
    foundations[n]->mPosY = RowY(1.1);
    tableau[n]->mPosY = RowY(2.2);
  }
}

void AmericanToadClass::InitialDeal() {
  ClearPiles(Foundations());
  ClearPiles(Tableau());
  ClearPiles(std::array{reserve, stock, wastepile});
  // The reserve must be dealt first, because the next call empties the deck into the stock. Of 104
  // cards, 20 go here, 8 to the tableau and 1 to the first foundation, which leaves 75.
  DealFaceUp(reserve, 20);
  DealTableauAndStock(stock, true);
  mExtraData = 0;
}

// The pictures on the piles are worked out again from the restored cards and mExtraData.
void AmericanToadClass::SetDataAfterRestore() {
  play::ShowStockCount(stock);
  SetFoundationPlaceholders();
  ShowRedealUsed(stock);
}

void AmericanToadClass::MouseDown(int x, int y) {
  if (StackClass* pile = rules::PileAt(Tableau(), x, y)) return PressEndCardOrTurnUp(pile, x, y);
  if (reserve->IsPointInside(x, y)) return PressTopCardAt(reserve, x, y);
  if (stock->IsPointInside(x, y)) return TurnStockCard(stock, wastepile, true);
  if (wastepile->IsPointInside(x, y)) PressTopCard(wastepile);
}

// While the reserve holds cards it fills the spaces itself, so a waste card may enter one only
// after the reserve has run out.
bool AmericanToadClass::MouseUpTableau(int, int, StackClass* pile) {
  return DropOnTableau(
      pile, rules::DownInSuitCircular,
      [this](const StackClass* from) { return reserve->IsEmpty() && from == wastepile; }, RefuseSpaceOutsideWaste);
}

bool AmericanToadClass::MouseUpFoundation(int, int, StackClass* pile) { return DropOnFoundation(pile); }

bool AmericanToadClass::CheckCardForAutoPlay(CardClass* card) {
  return rules::IsPlayableTopCard(card) && PlayUp(card, BaseRankFoundationFor(card));
}

// The foundations need no test: once the other piles are empty, the cards can only be there.
void AmericanToadClass::CheckForWin() {
  if (AllEmpty(std::array{stock, wastepile, reserve}) && AllEmpty(Tableau())) {
    mWon = true;
    gTable->ShowWin();
  }
}
