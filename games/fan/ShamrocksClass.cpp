#include "games/fan/ShamrocksClass.h"

#include <vector>

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(ShamrocksClass, "Shamrocks")

namespace {

constexpr int kAce = 1;
constexpr int kKing = 13;

// The fan as dealt, bottom first: each King goes to the bottom as it comes; then an Ace
// second from the bottom, and then an Ace at the bottom, go to the top.
void KingsDownAcesUp(StackClass* fan) {
  std::vector<CardClass*> dealt;
  for (CardClass* c = fan->mBottomCard; c; c = c->mNextCard) dealt.push_back(c);
  for (CardClass* card : dealt)
    if (card->mRank == kKing) fan->MoveCardToBottom(card);
  if (CardClass* second = fan->mBottomCard->mNextCard; second && second->mRank == kAce) fan->MoveCardToTop(second);
  if (fan->mBottomCard->mRank == kAce) fan->MoveCardToTop(fan->mBottomCard);
  // Relinking leaves the cards' places and orders behind: lay the fan out again.
  CardClass* bottom = fan->mBottomCard;
  fan->RemoveCard(bottom);
  fan->AddCard(bottom);
}

}  // namespace

ShamrocksClass::ShamrocksClass()
    : FanGame(QStringLiteral("Shamrocks"), {.foundationColumn = 4,
                                            .build = rules::kUpOrDownAnySuit,
                                            .shortFans = 1,
                                            .fanLimit = 3,
                                            .pressTopmost = true}) {}

void ShamrocksClass::InitialDeal() {
  FanGame::InitialDeal();
  for (StackClass* fan : Tableau())
    if (fan->GetNumCards(kAllFaces) > 1) KingsDownAcesUp(fan);
}
