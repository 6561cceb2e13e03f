#include "games/golf/StripteaseClass.h"

#include <algorithm>

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/Play.h"
#include "games/common/Rules.h"

using namespace golf;

DECKLANE_REGISTER_GAME(StripteaseClass, "Striptease")

namespace {
constexpr int kJack = 11;
constexpr int kQueen = 12;
constexpr int kKing = 13;

int CountOf(const StackClass* pile) { return pile->GetNumCards(kAllFaces); }
}  // namespace

void StripteaseClass::Initialize() {
  gTable->InitializeStacks();
  for (StackClass** pile : {&tableau1, &tableau2, &tableau3, &tableau4})
    *pile = CreateColumn(QStringLiteral("Tableau: End cards available for play onto waste piles."), 0.15, false);
  for (StackClass** pile : {&waste1, &waste2, &waste3, &waste4})
    *pile = CreatePile(PlaceholderKind::Cross, QStringLiteral("Waste: Builds upward or downward regardless of suit or color."));
  SetStackPositions();
}

void StripteaseClass::SetStackPositions() {
  const int left = LeftMargin(6.5);
  for (int k = 0; k < 4; ++k) Place(Tableau()[k], left, k, 0);
  Place(waste1, left, 4.5, 0);
  Place(waste2, left, 5.5, 0);
  Place(waste3, left, 4.5, 1);
  Place(waste4, left, 5.5, 1);
}

void StripteaseClass::InitialDeal() {
  ClearPiles(Tableau());
  ClearPiles(std::array{waste1, waste2, waste3, waste4});
  static constexpr int kQueenSuits[4] = {4, 3, 1, 2};
  for (int k = 0; k < 4; ++k) DealNamedCard(Tableau()[k], kQueen, kQueenSuits[k]);
  for (StackClass* pile : Tableau()) {
    DealFaceDown(pile, 1);
    DealFaceUp(pile, 11);
  }
}

void StripteaseClass::MouseDown(int x, int y) {
  if (StackClass* pile = rules::PileAt(Tableau(), x, y)) MouseDownTableau(x, y, pile);
}

void StripteaseClass::MouseDownTableau(int x, int y, StackClass* pile) {
  // The Queen at the foot of a pile never moves.
  if (!pile || CountOf(pile) == 1) return;
  CardClass* card = EndCardAt(pile, x, y);
  if (card && card->mFace == kFaceUp) gTable->SelectCard(card);
}

void StripteaseClass::MouseUp(int x, int y) {
  const auto wastes = Wastes();
  play::DropOnOverlappedPiles(
      [&](StackClass* pile) { return Contains(wastes, pile) && MouseUpWaste(x, y, pile); });
}

bool StripteaseClass::MouseUpWaste(int, int, StackClass* pile) {
  DragStackClass* drag = gTable->mDragStack.get();
  if (!pile || !drag || !IsCardPlayableOnWaste(drag->mBottomCard, pile)) return false;
  UndoSave();
  gTable->MoveSelectedCardTo(pile);
  mMoves->AddMove();
  mScore->AddCard();
  CheckForStrip();
  CheckForWin();
  return true;
}

bool StripteaseClass::IsCardPlayableOnWaste(const CardClass* card, const StackClass* pile) {
  if (!card || !pile) return false;
  if (pile->IsEmpty()) return true;
  const CardClass* top = pile->mTopCard;
  if (IsNeighbour(top, card)) return true;
  // With the Queens out of play, King and Jack are neighbours.
  return (card->mRank == kKing && top->mRank == kJack) || (card->mRank == kJack && top->mRank == kKing);
}

bool StripteaseClass::CheckCardForAutoPlay(CardClass* card) {
  if (!card || card->mNextCard || card->mFace == kFaceDown) return false;
  const auto wastes = Wastes();
  const auto target = std::find_if(wastes.begin(), wastes.end(),
                                   [card](StackClass* w) { return IsCardPlayableOnWaste(card, w); });
  if (target == wastes.end()) return false;
  gTable->MoveCardToStackAnimated(card, *target, kFaceUp);
  mMoves->AddMove();
  mScore->AddCard();
  gTable->FlipBuffer();
  CheckForStrip();
  return true;
}

void StripteaseClass::MouseDoubleClick(int x, int y) {
  UndoSave();
  bool played = false;
  for (StackClass* pile : Tableau()) {
    if (!pile->IsPointInside(x, y) || CountOf(pile) <= 1) continue;
    played = CheckCardForAutoPlay(pile->mTopCard);
    break;
  }
  if (!played) UndoCancel();
  CheckForStrip();
  CheckForWin();
}

void StripteaseClass::CheckForStrip() {
  const auto tableau = Tableau();
  if (!std::all_of(tableau.begin(), tableau.end(), [](StackClass* p) { return CountOf(p) == 2; })) return;
  if (tableau1->mTopCard->mFace != kFaceDown) return;
  for (StackClass* pile : tableau) pile->mTopCard->mFace = kFaceUp;
  gTable->Draw(true);
}

void StripteaseClass::CheckForWin() {
  const auto tableau = Tableau();
  if (!std::all_of(tableau.begin(), tableau.end(), [](StackClass* p) { return CountOf(p) == 1; })) return;
  mWon = true;
  gTable->ShowWin();
}
