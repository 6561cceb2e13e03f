#include "games/montecarlo/MonteCarloGame.h"

#include <vector>

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/StackClass.h"
#include "engine/TableClass.h"
#include "games/common/Play.h"

MonteCarloGame::MonteCarloGame(QString name, Setup setup)
    : PairingGame(std::move(name), {.dealt = std::vector<int>(static_cast<size_t>(setup.piles), setup.dealt),
                                    .pairs = kSameRank,
                                    .tableauHelp = std::move(setup.tableauHelp),
                                    .tableauFan = setup.fan,
                                    .tableauAutoFlip = setup.autoFlip}) {}

namespace {

bool HoldsRank(const StackClass* pile, int rank) {
  for (const CardClass* c = pile->mBottomCard; c; c = c->mNextCard)
    if (c->mRank == rank) return true;
  return false;
}

}  // namespace

void MonteCarloGame::DealDistinctRanks(int perPile) {
  ClearPiles();
  DeckClass& deck = *gTable->mDeck;
  for (StackClass* pile : Tableau()) {
    // Cards handed back one after another: once every card left has been handed back,
    // none can go here without repeating a rank, and the next one goes all the same, so
    // that the deal ends.
    int handedBack = 0;
    for (int placed = 0; placed < perPile;) {
      CardClass* card = deck.DrawCard();
      if (!card) return;
      const int left = deck.mTopCardIndex + 2;  // this card and those still in the deck
      if (HoldsRank(pile, card->mRank) && handedBack < left && deck.mTopCardIndex >= 0) {
        deck.PutCardOnBottom(card);
        ++handedBack;
        continue;
      }
      pile->AddCard(card);
      card->mFace = kFaceUp;
      handedBack = 0;
      ++placed;
    }
  }
  for (StackClass* reserve : Reserves()) play::DealFaceUp(reserve, 1);
}
