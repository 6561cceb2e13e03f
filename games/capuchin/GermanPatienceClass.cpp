/*
 * Plays the whole game on eight tableau piles, which also stand in for foundations when a card is
 * sent automatically. FoundationFor asks Takes about each pile in order, so such a card meets the
 * same rank and size limits.
 */
#include "games/capuchin/GermanPatienceClass.h"

#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/GameScoreClass.h"
#include "games/common/Play.h"
#include "games/common/Texts.h"

DECKLANE_REGISTER_GAME(GermanPatienceClass, "German Patience")

GermanPatienceClass::GermanPatienceClass() : CapuchinGame(QStringLiteral("German Patience")) {
  Declare({.role = PileRole::Tableau,
           .count = kColumns,
           .placeholder = PlaceholderKind::Blank,
           .help = QStringLiteral("Tableau: Builds upward regardless of suit or color. Holds no more than 13 cards."),
           .fan = {.upY = 0.26}});
  Declare({.role = PileRole::Stock, .help = texts::kStockNoRedeals});
  Declare({.role = PileRole::Waste, .placeholder = PlaceholderKind::Cross, .help = texts::kWasteTopCardHelp});
}

void GermanPatienceClass::InitialDeal() {
  ClearPiles();
  play::DealRoundsFaceUp(Tableau(), 1);
  // Eight cards are already out, so 96 of the 104 go here.
  play::DealRest(Stock());
  ShowStatus();
}

void GermanPatienceClass::SetStackPositions() {
  const CardGrid grid = Grid();
  grid.PlaceRow(Tableau(), 0, 0);
  grid.Place(Stock(), kBeside, 0);
  grid.Place(Waste(), kBeside, 1);
}

bool GermanPatienceClass::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  // Any card may start an emptied pile; on a King only an Ace follows.
  return Is(pile, PileRole::Tableau) && count == 1 && BuildsUp(pile, moving, kAnyRank);
}

// The first tableau pile that takes the card: an empty one before a later one it builds on.
StackClass* GermanPatienceClass::FoundationFor(const CardClass* card) const {
  for (StackClass* pile : Tableau())
    if (Takes(pile, card, 1)) return pile;
  return nullptr;
}

void GermanPatienceClass::ScoreMove(const StackClass* from, const StackClass* /*to*/) {
  if (from == Waste()) mScore->AddCard();
}

// Two packs make 104 cards and eight piles hold at most 13 each, so by then every tableau pile is
// full.
bool GermanPatienceClass::IsWon() const { return Stock()->IsEmpty() && Waste()->IsEmpty(); }
