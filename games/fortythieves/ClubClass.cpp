#include "games/fortythieves/ClubClass.h"

#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"

DECKLANE_REGISTER_GAME(ClubClass, "Club")

ClubClass::ClubClass()
    : FortyThievesGame(QStringLiteral("Club"), {.columns = 11,
                                                .build = rules::kDownAlternate,
                                                .rightGroup = 3,
                                                .rightGroupNote = "Cannot move cards to left 8 columns.",
                                                .tableauFaceDownY = 0.07,
                                                .dealt = 3,
                                                .dealtFaceDown = 1}) {}

// The foundations over the left group, the waste pile and stock over the right group's
// last two columns.
void ClubClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(11.5);
  grid.PlaceRow(Foundations(), 0, 0);
  grid.Place(Waste(), 9.5, 0);
  grid.Place(Stock(), 10.5, 0);
  grid.PlaceRow(LeftGroup(), 0, 1.1);
  grid.PlaceRow(RightGroup(), 8.5, 1.1);
}

// A card from the right group that a left column would take ends the drop with the
// reason, before any other pile is tried; the card then goes back.
bool ClubClass::Drop(StackClass* pile) {
  DragStackClass* drag = play::DraggedCards();
  if (!drag || !rules::IsOneOf(pile, LeftGroup()) || !rules::IsOneOf(drag->mStackFrom, RightGroup()) ||
      !Takes(pile, drag->mBottomCard, drag->GetNumCards(kAllFaces)))
    return FortyThievesGame::Drop(pile);
  play::RefuseDrop(QStringLiteral("Move not allowed."),
                   QStringLiteral("Cards from the 3 right columns cannot be moved to the 8 left columns."));
  return true;
}
