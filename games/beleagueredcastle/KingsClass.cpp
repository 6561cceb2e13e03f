/*
 * Replaces the base deal with one that goes round the piles until the deck is empty: 8 Aces and 8
 * x 12 turns make 104 cards. Only the size of columnDeal is used here, not its counts.
 */
#include "games/beleagueredcastle/KingsClass.h"

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/Play.h"

DECKLANE_REGISTER_GAME(KingsClass, "Kings")

KingsClass::KingsClass()
    : BeleagueredCastleGame(QStringLiteral("Kings"), {.columnDeal = std::vector<int>(8, 12),  // twelve turns each
                                                      .build = rules::kUpOrDownAnySuit,
                                                      .foundations = 8,
                                                      .foundationBuild = rules::kUpAnySuit,
                                                      .width = 13,
                                                      .foundationColumn = 5.5,
                                                      .rightColumn = 8,
                                                      .columnsInTurn = true}) {}

// Pile n (from 0) is paired with foundations n mod 4 and n mod 4 + 4, tried in that order;
// only the card being dealt is tested.
void KingsClass::InitialDeal() {
  ClearPiles();
  // The Aces go first because the test below compares each card with a foundation's top card.
  play::DealRankInSuitOrder(Foundations(), 1);
  const auto& piles = Tableau();
  const auto& foundations = Foundations();
  for (size_t turn = 0;; ++turn) {
    CardClass* card = gTable->mDeck->DrawCard();
    if (!card) return;
    // A turn is spent even when the card goes home, so the next card belongs to the next pile.
    const size_t n = turn % piles.size();
    StackClass* onto = piles[n];
    // These two stand in the pile's own row: turn 13 gives pile 5, in the second row on the right,
    // and foundations 1 and 5, both in the second row.
    for (StackClass* foundation : {foundations[n % 4], foundations[n % 4 + 4]})
      if (rules::UpAnySuit(foundation->mTopCard, card)) {
        onto = foundation;
        break;
      }
    onto->AddCard(card);
    card->mFace = kFaceUp;
  }
}
