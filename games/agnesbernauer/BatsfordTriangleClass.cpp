#include "games/agnesbernauer/BatsfordTriangleClass.h"

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/GameScoreClass.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Texts.h"

DECKLANE_REGISTER_GAME(BatsfordTriangleClass, "Batsford Triangle")

// The foundations hold Ace to Queen; the Kings have spaces of their own.
BatsfordTriangleClass::BatsfordTriangleClass()
    : AgnesBernauerGame(QStringLiteral("Batsford Triangle"), {.foundations = 8,
                                                              .foundationFull = 12,
                                                              .dealt = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                                                              .dealtFaceDown = true,
                                                              .tableauEmpty = PlaceholderKind::None,
                                                              .lift = Lift::AnyFaceUp,
                                                              .space = Space::Nothing,
                                                              .autoFlip = true}) {
  mKings = Declare({.role = PileRole::Other,
                    .count = 8,
                    .placeholder = PlaceholderKind::King,
                    .help = QStringLiteral("King: Holds 1 King.")});
  Declare({.role = PileRole::Stock, .placeholder = PlaceholderKind::None, .help = texts::kStockNoRedeals});
  Declare({.role = PileRole::Waste, .placeholder = PlaceholderKind::Cross, .help = texts::kWasteHelp});
}

void BatsfordTriangleClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(10);
  grid.PlaceRow(Foundations(), 0, 0);
  grid.Place(Stock(), 9, 0);
  grid.PlaceRow(KingSpaces(), 0, 1.1);
  grid.Place(Waste(), 9, 1.1);
  grid.PlaceRow(Tableau(), 0, 2.2);
}

// A King on its space stays there.
bool BatsfordTriangleClass::CanLift(const StackClass* pile, const CardClass* card) const {
  return !rules::IsOneOf(pile, KingSpaces()) && AgnesBernauerGame::CanLift(pile, card);
}

bool BatsfordTriangleClass::Drop(StackClass* pile) {
  if (!rules::IsOneOf(pile, KingSpaces())) return AgnesBernauerGame::Drop(pile);
  return DropOnKingSpace(pile, QStringLiteral("King spaces can hold only one King."),
                         QStringLiteral("King spaces can only hold Kings."));
}

// Double clicks and automatic play send a King to the first empty king space, never to
// a foundation.
StackClass* BatsfordTriangleClass::FoundationFor(const CardClass* card) const {
  if (card && card->mRank == 13) return rules::FirstEmpty(KingSpaces());
  return AgnesBernauerGame::FoundationFor(card);
}

// A King sent to its space that way scores like a foundation card; one dragged there
// does not.
void BatsfordTriangleClass::BeforeFlightHome(CardClass* card) {
  if (card && card->mRank == 13) mScore->AddCard();
}

// Part of the move that emptied a column: the last empty column takes the face-up cards
// of the last column that has face-down cards under them. One move empties at most one
// column, so one refill is enough.
void BatsfordTriangleClass::AfterMove(StackClass* /*from*/, StackClass* /*to*/) {
  StackClass* space = nullptr;
  for (StackClass* column : Tableau())
    if (column->IsEmpty()) space = column;
  if (!space) return;
  const auto& columns = Tableau();
  for (auto it = columns.rbegin(); it != columns.rend(); ++it) {
    StackClass* source = *it;
    if (source->GetNumCards(kAllFaces) > 1 && source->mBottomCard->mFace == kFaceDown &&
        source->mTopCard->mFace == kFaceUp) {
      gTable->MoveStackToStackAnimated(rules::LowestFaceUp(source), space);
      ShowStatus();
      gTable->FlipBuffer();
      return;
    }
  }
}

// Every card on a foundation or a king space.
bool BatsfordTriangleClass::IsWon() const {
  return Stock()->IsEmpty() && Waste()->IsEmpty() && rules::AreEmpty(Tableau());
}
