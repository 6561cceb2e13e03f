#include "games/canfield/CanfieldClass.h"

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/GameMovesClass.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"

DECKLANE_REGISTER_GAME(CanfieldClass, "Canfield")

CanfieldClass::CanfieldClass()
    : CanfieldGame(QStringLiteral("Canfield"),
                   {.build = kDownAlternateCircular,
                    .saysEndCardOnly = true,
                    .redeals = kUnlimited,
                    .stockHelp = QStringLiteral("Stock: Deals 3 cards to the waste pile. Redeals allowed.")}) {
  mFan = Declare({.role = PileRole::Waste, .help = kWasteHelp, .fan = kFanRight});
}

void CanfieldClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(7);
  grid.PlaceRow(Foundations(), 0, 0);
  grid.PlaceRow(Tableau(), 0, 1.1);
  grid.Place(Waste(), 4.5, 0);
  grid.Place(Fan(), 4.5, 0);
  grid.Place(Stock(), 6, 0);
  grid.Place(Reserves().front(), 6, 1.1);
}

// The fan lies over the waste pile.
StackClass* CanfieldClass::PileAt(int x, int y) const {
  StackClass* fan = Fan();
  return !fan->IsEmpty() && fan->IsPointInside(x, y) ? fan : CanfieldGame::PileAt(x, y);
}

std::vector<StackClass*> CanfieldClass::PlayPiles() const {
  std::vector<StackClass*> piles = CanfieldGame::PlayPiles();
  if (!Fan()->IsEmpty()) std::erase(piles, Waste());
  return piles;
}

// The fan's cards join the squared waste pile beneath it, in their order.
void CanfieldClass::GatherFanOntoWaste() {
  StackClass* fan = Fan();
  CardClass* bottom = fan->mBottomCard;
  if (!bottom) return;
  fan->RemoveCard(bottom);
  Waste()->AddCard(bottom);
  for (CardClass* c = bottom; c; c = c->mNextCard) c->mFace = kFaceUp;
}

// Three cards onto the fan, its earlier cards squared onto the waste pile first. The empty
// stock takes the whole waste back, fan included: an undo step but no move; with only the
// fan left there is nothing to turn over.
void CanfieldClass::PressStock(StackClass* stock) {
  StackClass* waste = Waste();
  StackClass* fan = Fan();
  if (!stock->IsEmpty()) {
    UndoSave();
    fan->Erase();
    waste->Erase();
    GatherFanOntoWaste();
    waste->Draw();
    for (int k = 0; k < 3 && stock->mTopCard; ++k) gTable->MoveCardToStackAnimated(stock->mTopCard, fan, kFaceUp);
    mMoves->AddMove();
  } else if (!waste->IsEmpty()) {
    UndoSave();
    fan->Erase();
    GatherFanOntoWaste();
    gTable->RedealStackToStack(waste, stock, kFaceDown);
  }
  gTable->FlipBuffer();
  ShowStatus();
}

// The fan's last card uncovers the waste pile before it flies home.
bool CanfieldClass::CheckCardForAutoPlay(CardClass* card) {
  StackClass* fan = Fan();
  if (card && card == fan->mBottomCard && rules::IsPlayableTopCard(card) && FoundationFor(card)) {
    fan->RemoveCard(card);
    Waste()->Erase();
    Waste()->Draw();
  }
  return CanfieldGame::CheckCardForAutoPlay(card);
}
