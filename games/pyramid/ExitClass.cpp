/*
 * Sets up Exit and decides which two top cards pair. The base class deals the piles and, when a
 * card is dropped, asks the pair rule given here. Once the deal is done, every pile but the last
 * is searched for three Jacks, and a pile with exactly three exchanges a card with the last one.
 */
#include "games/pyramid/ExitClass.h"

#include "cards/StackClass.h"
#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(ExitClass, "Exit")

namespace {

constexpr int kJack = 11;
constexpr int kQueen = 12;
constexpr int kKing = 13;

bool Pairs(const CardClass* top, const CardClass* moving) {
  if (!top || !moving) return false;
  // Jacks need a test of their own: two of them total 22, and no rank brings a single Jack to 11.
  if (top->mRank == kJack && moving->mRank == kJack) return true;
  const int total = top->mRank + moving->mRank;
  if (total == kKing + kQueen) return !top->IsSameSuitAs(moving);  // no other two ranks make it
  return total == 11;
}

constexpr rules::Build kElevens{Pairs, "Remove cards in pairs totaling 11, King + Queen, or 2 Jacks."};

}  // namespace

ExitClass::ExitClass()
    : PairingGame(QStringLiteral("Exit"), {.dealt = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 2},
                                           .pairs = kElevens,
                                           .width = 7,
                                           .firstRow = 7,
                                           .secondRow = 2.2,
                                           .discardColumn = 6,
                                           .discardRow = 2.2}) {
  Declare(DiscardRow());
}

void ExitClass::InitialDeal() {
  PairingGame::InitialDeal();
  const auto& tableau = Tableau();
  for (size_t k = 0; k + 1 < tableau.size(); ++k) BreakUpThreeJacks(tableau[k]);
}

// A pile holding all four Jacks keeps them; with the last pile's bottom card the fourth
// Jack, the pile keeps three.
void ExitClass::BreakUpThreeJacks(StackClass* pile) {
  // Two Jacks in one pile are never top cards together, and with three in a pile only one lies
  // elsewhere to pair with them.
  int jacks = 0;
  CardClass* second = nullptr;
  for (CardClass* c = pile->mBottomCard; c; c = c->mNextCard)
    if (c->mRank == kJack && ++jacks == 2) second = c;
  StackClass* last = Tableau().back();
  CardClass* bottom = last->mBottomCard;
  if (jacks != 3 || !bottom || last == pile) return;
  CardClass* above = second->mNextCard;  // the third Jack lies higher up
  CardClass* lastTop = bottom->mNextCard;
  last->RemoveCard(lastTop);
  last->RemoveCard(bottom);
  pile->RemoveCard(above);
  pile->RemoveCard(second);
  pile->AddCard(bottom);
  pile->AddCard(above);
  last->AddCard(second);
  last->AddCard(lastTop);
}
