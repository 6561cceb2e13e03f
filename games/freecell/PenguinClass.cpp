#include "games/freecell/PenguinClass.h"

#include <vector>

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"
#include "games/common/Rules.h"
#include "games/freecell/FreeCellGame.h"

DECKLANE_REGISTER_GAME(PenguinClass, "Penguin")

PenguinClass::PenguinClass() : CellGame(QStringLiteral("Penguin")) {
  // Created in this order, which fixes the stack IDs saved games record.
  Declare(FoundationRow(4, rules::kUpInSuitCircular));
  Declare({.role = PileRole::Tableau,
           .count = 7,
           .placeholder = PlaceholderKind::King,
           .help = rules::kDownInSuitCircular.Help("Tableau"),
           .fan = {.upY = 0.26}});
  Declare(FreeCellGame::CellRow(7));
}

void PenguinClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(7);
  grid.PlaceRow(Foundations(), 1.5, 0);
  grid.PlaceRow(Cells(), 0, 1.1);
  grid.PlaceRow(Tableau(), 0, 2.2);
}

// The base rank comes from the deal's own generator, so a deal number always deals alike.
void PenguinClass::InitialDeal() {
  ClearPiles();
  const int base = play::DrawRank();
  const auto& foundations = Foundations();
  const auto& columns = Tableau();
  // The fourth card of the base rank starts the first column.
  play::DealRankInSuitOrder(std::vector{foundations[0], foundations[1], foundations[2], columns[0]}, base);
  play::DealFaceUp(columns[0], 6);
  for (size_t k = 1; k < columns.size(); ++k) play::DealFaceUp(columns[k], 7);
  ShowBaseRank();
}

void PenguinClass::SetDataAfterRestore() {
  CellGame::SetDataAfterRestore();
  ShowBaseRank();
}

int PenguinClass::BaseRank() const {
  const CardClass* base = Foundations().front()->mBottomCard;
  return base ? base->mRank : 0;
}

void PenguinClass::ShowBaseRank() {
  const int base = BaseRank();
  if (base == 0) return;
  for (StackClass* pile : Foundations()) gTable->SetStackPlaceholder(pile, PlaceholderForRank(base));
  const int below = base == 1 ? 13 : base - 1;
  for (StackClass* pile : Tableau()) gTable->SetStackPlaceholder(pile, PlaceholderForRank(below));
}

// Any run down in suit lifts whole, however long.
bool PenguinClass::CanLift(const StackClass* pile, const CardClass* card) const {
  if (!Is(pile, PileRole::Tableau)) return CellGame::CanLift(pile, card);
  return rules::IsRun(card, rules::DownInSuitCircular);
}

// An empty foundation takes the base rank; one with cards the next card of its suit.
bool PenguinClass::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (!Is(pile, PileRole::Foundation) || !moving) return CellGame::Takes(pile, moving, count);
  if (count != 1) return false;
  return pile->IsEmpty() ? moving->mRank == BaseRank() : rules::kUpInSuitCircular(pile->mTopCard, moving);
}

bool PenguinClass::Builds(const CardClass* top, const CardClass* moving) const {
  return rules::kDownInSuitCircular(top, moving);
}

// A run headed by the rank below the base rank, in any suit and of any length.
bool PenguinClass::FillsSpace(const StackClass* /*pile*/, const CardClass* moving, int /*count*/) const {
  return rules::DownAnySuitCircular(Foundations().front()->mBottomCard, moving);
}
