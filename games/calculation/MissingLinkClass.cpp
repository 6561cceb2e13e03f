/*
 * Adds a lone pile to CalculationGame and uses its card as a lock on play. Face down it holds
 * nothing up; once a press turns it up, CanLift and FoundationFor refuse cards from the other
 * piles. The lock is read from the pile itself, with no flag kept, so it ends as soon as the card
 * leaves.
 */
#include "games/calculation/MissingLinkClass.h"

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"

DECKLANE_REGISTER_GAME(MissingLinkClass, "Missing Link")

MissingLinkClass::MissingLinkClass()
    : CalculationGame(QStringLiteral("Missing Link"),
                      {.foundations = {{.count = 4}}, .holding = 7, .layout = {.width = 7, .stock = {6, 0}}}) {
  // Declared after the base constructor's piles, so the existing stack IDs keep their order and
  // this one comes last.
  mLink = Declare(
      {.help = QStringLiteral("Missing Link: Once face up, play stops until this card is built onto a foundation."),
       .autoFlip = true});
}

void MissingLinkClass::InitialDeal() {
  ClearPiles();
  // Has to come before DealStock, which takes all that is left of the deck.
  play::DealFaceDown(Link(), 1);
  DealStock();
}

void MissingLinkClass::SetStackPositions() {
  CalculationGame::SetStackPositions();
  CardGrid::Centred(7).Place(Link(), 4.5, 0);
}

bool MissingLinkClass::IsBlocked() const {
  const CardClass* link = Link()->mTopCard;
  return link && link->mFace == kFaceUp;
}

// The face-down missing link turns up as an undo step but no move.
void MissingLinkClass::Press(StackClass* pile, int x, int y) {
  CardClass* link = Link()->mTopCard;
  // Once the link is face up or gone, a press on its pile is handled by the base like any other.
  if (pile == Link() && link && link->mFace == kFaceDown) {
    UndoSave();
    link->mFace = kFaceUp;
    pile->Draw();
    return;
  }
  CalculationGame::Press(pile, x, y);
}

bool MissingLinkClass::CanLift(const StackClass* pile, const CardClass* card) const {
  if (IsBlocked() && pile != Link()) return false;
  return CalculationGame::CanLift(pile, card);
}

StackClass* MissingLinkClass::FoundationFor(const CardClass* card) const {
  // Goes by the pile the card lies on, so while play is blocked only the link can find a
  // foundation.
  if (IsBlocked() && card && card->GetStack() != Link()) return nullptr;
  return CalculationGame::FoundationFor(card);
}

std::vector<StackClass*> MissingLinkClass::PlayPiles() const {
  std::vector<StackClass*> piles = CalculationGame::PlayPiles();
  piles.push_back(Link());
  return piles;
}
