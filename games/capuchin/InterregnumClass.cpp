/*
 * Runs eight foundations whose starting ranks come from the indicator cards above them. BaseRank
 * reads the indicators afresh whenever Takes tests a card or a placeholder is set, so no rank is
 * stored. Stock presses feed the waste columns, waste cards go to the foundations, and AfterMove
 * completes a foundation with its indicator.
 */
#include "games/capuchin/InterregnumClass.h"

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/Play.h"
#include "games/common/Rules.h"

DECKLANE_REGISTER_GAME(InterregnumClass, "Interregnum")

InterregnumClass::InterregnumClass() : CapuchinGame(QStringLiteral("Interregnum")) {
  // Declared first so that foundation stack IDs run from 0, which Takes relies on to find the
  // matching indicator.
  Declare(FoundationRow(kColumns, rules::kUpAnySuitCircular));
  mIndicatorGroup =
      Declare({.count = kColumns, .help = QStringLiteral("Indicator: Foundation below starts one rank higher than this card.")});
  Declare({.role = PileRole::Waste,
           .count = kColumns,
           .help = QStringLiteral("Waste: End card available for play."),
           .fan = {.upY = 0.26}});
  Declare({.role = PileRole::Stock, .help = QStringLiteral("Stock: Deals 1 card to the end of each waste column.")});
}

void InterregnumClass::InitialDeal() {
  ClearPiles();
  play::DealRoundsFaceUp(Indicators(), 1);
  // Reads the indicators, so they must be dealt already.
  ShowBaseRanks();
  play::DealRoundsFaceUp(Wastes(), 1);
  play::DealRest(Stock());
  ShowStatus();
}

void InterregnumClass::SetStackPositions() {
  const CardGrid grid = Grid();
  grid.PlaceRow(Indicators(), 0, 0);
  grid.PlaceRow(Foundations(), 0, kRow);
  grid.PlaceRow(Wastes(), 0, 2 * kRow);
  grid.Place(Stock(), kBeside, 2 * kRow);
}

void InterregnumClass::SetDataAfterRestore() {
  ShowBaseRanks();
  CapuchinGame::SetDataAfterRestore();
}

int InterregnumClass::BaseRank(size_t k) const {
  const CardClass* indicator = Indicators()[k]->mTopCard;
  // A Queen (12) gives 13, and a King wraps to 1, the Ace.
  return indicator ? indicator->mRank % 13 + 1 : 0;
}

void InterregnumClass::ShowBaseRanks() {
  for (size_t k = 0; k < Foundations().size(); ++k)
    if (const int base = BaseRank(k)) gTable->SetStackPlaceholder(Foundations()[k], PlaceholderForRank(base));
}

bool InterregnumClass::CanLift(const StackClass* pile, const CardClass* card) const {
  return Is(pile, PileRole::Waste) && CapuchinGame::CanLift(pile, card);
}

// Foundation k is foundation stack ID k.
bool InterregnumClass::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  return Is(pile, PileRole::Foundation) && count == 1 &&
         BuildsUp(pile, moving, BaseRank(static_cast<size_t>(pile->mStackID)));
}

void InterregnumClass::PressStock(StackClass* stock) { play::DealOneToEach(*this, stock, Wastes()); }

// Part of the move that put the twelfth card there: no undo entry, move or score of its own.
void InterregnumClass::AfterMove(StackClass* /*from*/, StackClass* to) {
  if (!Is(to, PileRole::Foundation)) return;
  // The indicator always fits as the thirteenth card: under a 5 the foundation starts at 6 and its
  // twelfth card is a 4. Taking it raises the count past twelve, so that foundation does not match
  // again.
  for (size_t k = 0; k < Foundations().size(); ++k)
    if (Foundations()[k]->GetNumCards(kAllFaces) == kFull - 1)
      gTable->MoveCardToStackAnimated(Indicators()[k]->mTopCard, Foundations()[k], kFaceUp);
  gTable->FlipBuffer();
}
