/*
 * Sets up a Canfield variant and overrides its input hooks so that play starts with a single
 * reserve card on the first foundation. Whether the game is still opening is worked out from the
 * foundations on each call, so there is no flag to save or reset. While it holds, the stock,
 * drops, automatic play and the search for a foundation are answered here; afterwards they go to
 * CanfieldGame. AfterMove notices the first card landing and shows the base rank.
 */
#include "games/canfield/DuchessClass.h"

#include "cards/CardClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"

DECKLANE_REGISTER_GAME(DuchessClass, "Duchess")

DuchessClass::DuchessClass()
    : CanfieldGame(QStringLiteral("Duchess"),
                   {.foundationPlaceholder = PlaceholderKind::Blank,
                    .dealsBaseCard = false,
                    .build = rules::kDownAlternateCircular,
                    .reserves = 4,
                    .reserveDealt = 3,
                    .reserveFaceDown = 0,
                    .reservePlaceholder = PlaceholderKind::None,
                    .reserveFan = kFanRight,
                    .feeds = false,
                    .spaceRefusal = QStringLiteral("Empty tableau spaces can be filled only from the reserve, or "
                                                   "waste pile if the reserve is empty."),
                    .redeals = 1}) {}

void DuchessClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(8.5);
  grid.PlaceRow(Foundations(), 2, 0);
  grid.PlaceRow(Tableau(), 2, 1.1);
  // One row per reserve, matching .reserves = 4. The loop runs over Reserves() and indexes this
  // table by k, so a fifth reserve needs a fifth entry.
  constexpr double kReserveRows[] = {0, 1.1, 2.2, 3.3};
  for (size_t k = 0; k < Reserves().size(); ++k) grid.Place(Reserves()[k], 0, kReserveRows[k]);
  grid.Place(Stock(), 7.5, 1.1);
  grid.Place(Waste(), 6.5, 1.1);
}

bool DuchessClass::IsOpening() const { return rules::AreEmpty(Foundations()); }

void DuchessClass::ShowFirstMoveWarning() {
  gTable->ShowMessage(QStringLiteral("The first card played must be from a reserve fan onto a foundation."), QString());
}

void DuchessClass::PressStock(StackClass* stock) {
  if (IsOpening()) return ShowFirstMoveWarning();
  CanfieldGame::PressStock(stock);
}

// While opening, a drop on the tableau is refused with the warning, and a fan's card
// dropped on any foundation starts the first one.
bool DuchessClass::Drop(StackClass* pile) {
  const DragStackClass* drag = play::DraggedCards();
  // With nothing dragged there is no source pile to judge, so the base class handles the call, as
  // it does once the opening is over.
  if (!IsOpening() || !drag) return CanfieldGame::Drop(pile);
  if (Is(pile, PileRole::Tableau)) {
    ShowFirstMoveWarning();
    return true;
  }
  // Runs of two or more cards and drops on other kinds of pile keep the base class's handling.
  if (!Is(pile, PileRole::Foundation) || drag->GetNumCards(kAllFaces) != 1) return CanfieldGame::Drop(pile);
  // The card goes to the first foundation, not to the pile it was dropped on: released over the
  // third, it still lands on the first, the one AfterMove watches.
  if (Is(drag->mStackFrom, PileRole::Reserve))
    CommitDrop(Foundations().front());
  else
    ShowFirstMoveWarning();
  return true;
}

// The first foundation card fixes the base rank every foundation shows.
void DuchessClass::AfterMove(StackClass* from, StackClass* to) {
  CanfieldGame::AfterMove(from, to);
  // A count of one means this move started the pile; at two or more the base rank is already
  // showing.
  if (to != Foundations().front() || to->GetNumCards(kAllFaces) != 1) return;
  ShowBaseRank();
  for (StackClass* f : Foundations()) f->Draw();
}

// While opening, a free fan card goes to the first foundation and starts it.
StackClass* DuchessClass::FoundationFor(const CardClass* card) const {
  if (!IsOpening()) return CanfieldGame::FoundationFor(card);
  // A null card, or one lying outside the reserves, gets no foundation during the opening.
  return card && Is(card->GetStack(), PileRole::Reserve) ? Foundations().front() : nullptr;
}

// Automatic play never chooses the base rank.
std::vector<StackClass*> DuchessClass::AutoPlayPiles() const {
  return IsOpening() ? std::vector<StackClass*>{} : CanfieldGame::AutoPlayPiles();
}

void DuchessClass::NoWayHome(CardClass* /*card*/) {
  if (IsOpening()) ShowFirstMoveWarning();
}
