#include "games/golf/ProvisionalClass.h"

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/Rules.h"

using namespace golf;

DECKLANE_REGISTER_GAME(ProvisionalClass, "Provisional")

ProvisionalClass::ProvisionalClass()
    : GolfCourseGame(QStringLiteral("Provisional"), QStringLiteral("Fairway: End cards available for play into golf hole.")) {}

void ProvisionalClass::CreateMorePiles() {
  reserve = CreatePile(PlaceholderKind::LetterR, QStringLiteral("Reserve: Holds any one card."));
  mDealers.push_back(reserve);
}

void ProvisionalClass::PlaceMorePiles(int left, double row) { Place(reserve, left, 6, row); }

void ProvisionalClass::MouseDownTableau(int x, int y, StackClass* pile) {
  CardClass* card = EndCardAt(pile, x, y);
  if (!card) return;
  if (FitsHole(card, wastepile)) return PlayCard(card, wastepile);
  if (!reserve->IsEmpty()) return;
  // Parking a card scores nothing and cannot win.
  UndoSave();
  gTable->MoveCardToStackAnimated(card, reserve, kFaceUp);
  mMoves->AddMove();
}

void ProvisionalClass::MouseDownDealer(int x, int y, StackClass* pile) {
  if (pile == reserve) return MouseDownReserve(x, y, pile);
  GolfCourseGame::MouseDownDealer(x, y, pile);
}

void ProvisionalClass::MouseDownReserve(int x, int y, StackClass* pile) {
  CardClass* card = EndCardAt(pile, x, y);
  if (card && FitsHole(card, wastepile)) PlayCard(card, wastepile);
}

bool ProvisionalClass::IsCleared() const { return rules::AreEmpty(Fairway()) && reserve->IsEmpty(); }
