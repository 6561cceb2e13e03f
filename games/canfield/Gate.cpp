/*
 * Runs the game on individually named piles, which the list getters group for the shared helpers.
 * Initialize must come first, because it creates the piles that the other methods dereference.
 * Presses are routed by the pile under the pointer, and drops go to family helpers that receive
 * this game's building and space-filling rules as arguments. The win test looks at what is left
 * outside the foundations.
 */
#include "games/canfield/Gate.h"

#include <array>

#include "cards/DragStackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/canfield/CanfieldFamily.h"
#include "games/common/Rules.h"
#include "games/common/Play.h"

using namespace canfield;

DECKLANE_REGISTER_GAME(GateClass, "Gate")

void GateClass::Initialize() {
  gTable->InitializeStacks();
  // The loops walk the addresses of the members so that each new pile is stored in its own field.
  // The list getters would not do here: they return copies of the pointers, which are still null.
  for (StackClass** pile : {&foundation1, &foundation2, &foundation3, &foundation4}) *pile = CreateFoundation(PlaceholderKind::Ace);
  for (StackClass** pile :
       {&tableau1, &tableau2, &tableau3, &tableau4, &tableau5, &tableau6, &tableau7, &tableau8}) {
    *pile = CreatePile(PlaceholderKind::Blank, QStringLiteral("Tableau: Builds downward in alternating color."));
    (*pile)->mFaceUpDisplaceY = 0.26;
  }
  for (StackClass** pile : {&reserve1, &reserve2}) {
    *pile = CreatePile(PlaceholderKind::None, QStringLiteral("Reserve: Uncovered end cards are available for play."));
    (*pile)->mFaceUpDisplaceY = 0.8;
  }
  stock = CreatePile(PlaceholderKind::None, QStringLiteral("Stock: Deals 1 card to the waste pile. No redeals."));
  wastepile = CreatePile(PlaceholderKind::Cross, kWasteHelp);
  // Positions come last, since placing a pile writes through its pointer.
  SetStackPositions();
}

void GateClass::SetStackPositions() {
  // The width of 10.5 columns is the right-hand reserve's column, 9.5, plus one for the card
  // itself.
  const int left = LeftMargin(10.5);
  auto place = [left](StackClass* pile, double column, double row) {
    pile->mPosX = ColumnX(left, column);
    pile->mPosY = RowY(row);
  };
  place(reserve1, 0, 0);
  const auto foundations = Foundations();
  for (int k = 0; k < 4; ++k) place(foundations[k], 1.75 + k, 0.25);
  place(wastepile, 6.75, 0.25);
  place(stock, 7.75, 0.25);
  const auto tableau = Tableau();
  for (int k = 0; k < 8; ++k) place(tableau[k], 1.25 + k, 1.5);
  place(reserve2, 9.5, 0);
}

void GateClass::InitialDeal() {
  ClearPiles(Foundations());
  ClearPiles(Tableau());
  ClearPiles(std::array{reserve1, reserve2, stock, wastepile});
  // The piles are emptied before this point, and the reserves take their cards ahead of the
  // tableau and the stock; changing the order changes which cards each pile gets.
  DealFaceUp(reserve1, 5);
  DealFaceUp(reserve2, 5);
  DealTableauAndStock(stock, false);
}

void GateClass::SetDataAfterRestore() { play::ShowStockCount(stock); }

void GateClass::MouseDown(int x, int y) {
  if (StackClass* pile = rules::PileAt(Tableau(), x, y)) {
    if (CardClass* card = EndCardAt(pile, x, y, QString())) gTable->SelectCard(card);
    // A press inside a tableau pile ends here even when no card can be picked up, so it is not
    // tried against the other piles.
    return;
  }
  if (StackClass* pile = rules::PileAt(std::array{reserve1, reserve2}, x, y)) return PressTopCardAt(pile, x, y);
  if (stock->IsPointInside(x, y)) return TurnStockCard(stock, wastepile, false);
  if (wastepile->IsPointInside(x, y)) PressTopCard(wastepile);
}

bool GateClass::MouseUpTableau(int, int, StackClass* pile) {
  return DropOnTableau(
      pile, rules::DownAlternate,
      [this](const StackClass* from) {
        // Both reserves must be empty before the waste pile may fill a space: with one card left
        // in reserve2, a waste card is still refused. Another tableau pile never qualifies as a
        // source.
        const bool reservesEmpty = reserve1->IsEmpty() && reserve2->IsEmpty();
        return from == reserve1 || from == reserve2 || (from == wastepile && reservesEmpty);
      },
      [](DragStackClass& drag) {
        // Keep the cards painted where they were let go while the message shows.
        drag.Draw();
        gTable->FlipBuffer();
        gTable->ShowMessage(
            QStringLiteral(
                "Empty tableau spaces can be filled only from the reserves, or waste pile if the reserves are empty."),
            QString());
      });
}

bool GateClass::MouseUpFoundation(int, int, StackClass* pile) {
  return DropOnFoundation(pile, rules::FoundationTakesUpFromAce);
}

bool GateClass::CheckCardForAutoPlay(CardClass* card) {
  // The foundation lookup and the move run only if the card passes the playable test, and the
  // result tells the caller whether the card was played.
  return rules::IsPlayableTopCard(card) && PlayUp(card, rules::FoundationForCard(Foundations(), card));
}

void GateClass::CheckForWin() {
  // With the stock, waste pile, both reserves and all eight tableau piles empty, the cards can
  // only be on the foundations, so those are not counted.
  if (AllEmpty(std::array{stock, wastepile, reserve1, reserve2}) && AllEmpty(Tableau())) {
    mWon = true;
    gTable->ShowWin();
  }
}
