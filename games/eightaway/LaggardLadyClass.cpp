/*
 * Registers Laggard Lady on Intrigue's setup, rationing new foundations by the row piles begun.
 */
#include "games/eightaway/LaggardLadyClass.h"

#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "games/common/Play.h"

DECKLANE_REGISTER_GAME(LaggardLadyClass, "Laggard Lady")

LaggardLadyClass::LaggardLadyClass() : EightAwayGame(QStringLiteral("Laggard Lady"), QueenRowBetweenFoundations()) {}

bool LaggardLadyClass::MayStart(const StackClass* foundation) const {
  // With three row piles begun, a group with two foundations may start a third, but not a fourth.
  return Begun(Tableau()) > Begun(HomeGroupOf(foundation));
}

bool LaggardLadyClass::TakesBack(const StackClass* pile) const {
  const DragStackClass* drag = play::DraggedCards();
  if (!drag || !Is(pile, PileRole::Tableau)) return EightAwayGame::TakesBack(pile);
  // The dragged cards have left the pile, so Takes judges what remains there.
  return Takes(pile, drag->mBottomCard, drag->GetNumCards(kAllFaces));
}
