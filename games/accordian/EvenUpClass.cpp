#include "games/accordian/EvenUpClass.h"

#include <cstdlib>

#include "cards/DeckClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/GameScoreClass.h"
#include "engine/TableClass.h"
#include "games/common/Play.h"
#include "games/pyramid/Discard.h"

DECKLANE_REGISTER_GAME(EvenUpClass, "Even Up")

namespace {
constexpr int kCardsInPlay = 40;  // Aces to tens
}  // namespace

EvenUpClass::EvenUpClass()
    : AccordianGame(
          QStringLiteral("Even Up"),
          {.places = kCardsInPlay,
           .placeHelp = QStringLiteral("Tableau: Remove cards in adjacent pairs whose total is an even number."),
           .discard = true,
           .firstColumn = 2,
           .lineLength = 10}) {}

// The court cards leave play before the deal; the game costs a point for each card left
// in play instead of one for each card of the deck.
void EvenUpClass::InitialDeal() {
  ClearPiles();
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 11; rank <= 13; ++rank) OutOfPlay()->AddCard(gTable->mDeck->DrawCard(rank, suit));
  play::DealRest(Stock());
  ShowStatus();
  mScore->AddToScore(52);
  mScore->SubtractFromScore(kCardsInPlay);
}

bool EvenUpClass::Drop(StackClass* pile) {
  const DragStackClass* drag = play::DraggedCards();
  if (!drag || !pile || pile->IsEmpty()) return false;
  const int from = IndexOf(drag->mStackFrom);
  const int to = IndexOf(pile);
  if (from < 0 || to < 0 || std::abs(to - from) != 1 || (pile->mTopCard->mRank + drag->mBottomCard->mRank) % 2 != 0)
    return false;
  discard::Pair(*this, pile, Discard(), [&] {
    pile->Draw();
    CloseUp();
  });
  return true;
}

bool EvenUpClass::IsWon() const { return Discard()->GetNumCards(kAllFaces) == kCardsInPlay; }
