/*
 * Gives the golf games their foot-card rule, win test and moves on top of PatienceGame. PlayCard
 * wraps MoveCard with the score, the AfterMove hook and the win test; a subclass calls MoveCard
 * directly when a move must not score.
 */
#include "games/golf/GolfGame.h"

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameMovesClass.h"
#include "engine/GameScoreClass.h"
#include "engine/TableClass.h"
#include "games/common/Play.h"

GolfGame::GolfGame(QString name, int footRank) : PatienceGame(std::move(name)), mFootRank(footRank) {}

StackClass* GolfGame::PileAt(int x, int y) const {
  StackClass* waste = Waste();
  return waste && waste->IsPointInside(x, y) ? waste : PatienceGame::PileAt(x, y);
}

bool GolfGame::CanLift(const StackClass* pile, const CardClass* card) const {
  return card && card->mRank != mFootRank && PatienceGame::CanLift(pile, card);
}

bool GolfGame::IsWon() const {
  // Without a foot rank the columns must be empty; with one, exactly one card must remain in each.
  const int foot = mFootRank ? 1 : 0;
  for (const StackClass* column : Tableau())
    if (column->GetNumCards(kAllFaces) != foot) return false;
  return rules::AreEmpty(Cells());
}

void GolfGame::MoveCard(CardClass* card, StackClass* to) {
  UndoSave();
  gTable->MoveCardToStackAnimated(card, to, kFaceUp);
  mMoves->AddMove();
}

void GolfGame::PlayCard(CardClass* card, StackClass* to) {
  // Read before the move, which changes the stack the card belongs to.
  StackClass* from = card->GetStack();
  MoveCard(card, to);
  mScore->AddCard();
  AfterMove(from, to);
  CheckForWin();
}

void GolfGame::DealOnFeet(int faceUp) {
  const auto& columns = Tableau();
  // The feet go down first, before ordinary draws can take cards of that rank.
  play::DealRankInSuitOrder(columns, mFootRank);
  for (StackClass* column : columns) {
    play::DealFaceDown(column, 1);
    play::DealFaceUp(column, faceUp);
  }
}
