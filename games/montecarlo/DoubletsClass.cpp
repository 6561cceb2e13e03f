#include "games/montecarlo/DoubletsClass.h"

#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"

DECKLANE_REGISTER_GAME(DoubletsClass, "Doublets")

DoubletsClass::DoubletsClass()
    : MonteCarloGame(QStringLiteral("Doublets"), {.piles = 12, .dealt = 4, .autoFlip = true}) {
  // Created in this order, which fixes the stack IDs saved games record.
  Declare({.role = PileRole::Stock, .help = QStringLiteral("Stock: Automatically fills empty tableau spaces.")});
  Declare(DiscardRow());
}

// Three rows of four squared piles, the discard pile and the stock beside the middle one.
void DoubletsClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(7);
  const auto& piles = Tableau();
  for (size_t k = 0; k < piles.size(); ++k)
    grid.Place(piles[k], 1.5 + static_cast<double>(k % 4), static_cast<double>(k / 4));
  grid.Place(Discard(), 0, 1);
  grid.Place(Stock(), 6, 1);
}

// Four cards to a pile, only the top one face up.
void DoubletsClass::InitialDeal() {
  ClearPiles();
  for (StackClass* pile : Tableau()) {
    play::DealFaceDown(pile, 3);
    play::DealFaceUp(pile, 1);
  }
  play::DealRest(Stock());
  ShowStatus();
}

void DoubletsClass::AfterMove(StackClass* from, StackClass* to) {
  StackClass* stock = Stock();
  for (StackClass* pile : {to, from})
    if (pile->IsEmpty() && !stock->IsEmpty()) gTable->MoveCardToStackAnimated(stock->mTopCard, pile, kFaceUp);
  ShowStatus();
}
