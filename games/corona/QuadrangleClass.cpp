/*
 * Plays Corona from a base rank that is read from the first foundation's bottom card, not stored.
 * The deal and the restore both show it on the empty foundations, and Takes starts foundations by
 * it.
 */
#include "games/corona/QuadrangleClass.h"

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "games/common/Play.h"

DECKLANE_REGISTER_GAME(QuadrangleClass, "Quadrangle")

QuadrangleClass::QuadrangleClass() : CoronaGame(QStringLiteral("Quadrangle"), {.circular = true}) {}

// The columns first, then the base card, then the stock.
void QuadrangleClass::InitialDeal() {
  ClearPiles();
  for (StackClass* column : Tableau()) play::DealFaceUp(column, 3);
  // This card must lie before BaseRank is read below.
  play::DealFaceUp(Foundations().front(), 1);
  play::ShowRankWhenEmpty(Foundations(), BaseRank());
  play::DealRest(Stock());
  ShowStatus();
}

// The piles come back new, showing the Ace.
void QuadrangleClass::SetDataAfterRestore() {
  CoronaGame::SetDataAfterRestore();
  play::ShowRankWhenEmpty(Foundations(), BaseRank());
}

int QuadrangleClass::BaseRank() const { return rules::BottomRank(Foundations().front()); }

bool QuadrangleClass::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (!Is(pile, PileRole::Foundation)) return CoronaGame::Takes(pile, moving, count);
  // With a base of 9, an empty foundation takes a 9, and an Ace later follows the King.
  return count == 1 && rules::FoundationTakesFrom(pile, moving, BaseRank(), rules::kUpInSuitCircular);
}
