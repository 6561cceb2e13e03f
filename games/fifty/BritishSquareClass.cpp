#include "games/fifty/BritishSquareClass.h"

#include <vector>

#include "cards/CardClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"
#include "games/common/Texts.h"

DECKLANE_REGISTER_GAME(BritishSquareClass, "British Square")

const QString BritishSquareClass::kCannotPlay = QStringLiteral("This card cannot be played.");

namespace {

// +1 for a pile built upward, -1 downward, 0 for a single card, which may go either way.
int Direction(const StackClass* pile) {
  const CardClass* top = pile->mTopCard;
  const CardClass* under = pile->GetPreviousCard(top);
  if (!under) return 0;
  if (top->IsKingHigherThan(under)) return 1;
  return under->IsKingHigherThan(top) ? -1 : 0;
}

}  // namespace

BritishSquareClass::BritishSquareClass()
    : FiftyGame(QStringLiteral("British Square"),
                {.homes = {{.help = QStringLiteral("Foundation: Builds upward in suit from Ace to King, then downward "
                                                   "from King to Ace."),
                            .fullCount = 26}},
                 .tableau = 16,
                 .tableauDealt = 1,
                 .tableauHelp =
                     QStringLiteral("Tableau: Builds upward or downward in suit. Direction is fixed once started."),
                 .stock = true,
                 .stockHelp = texts::kStockNoRedeals,
                 .stockEmpty = PlaceholderKind::None,
                 .waste = true,
                 .wasteHelp = texts::kWasteTopCardHelp,
                 .refillsFromWaste = true}) {}

// The foundations in a column on the left, the tableau in a square of four by four, the
// stock over the waste pile on the right, half a card width apart.
void BritishSquareClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(7);
  const auto& tableau = Tableau();
  for (size_t k = 0; k < Foundations().size(); ++k) grid.Place(Foundations()[k], 0, static_cast<double>(k));
  for (size_t k = 0; k < tableau.size(); ++k)
    grid.Place(tableau[k], 1.5 + static_cast<double>(k % 4), static_cast<double>(k / 4));
  grid.Place(Stock(), 6, 1);
  grid.Place(Waste(), 6, 2);
}

// An Ace starts a suit's only foundation; it rises to the King, takes the suit's other
// King and falls to the other Ace.
bool BritishSquareClass::FoundationTakes(const StackClass* pile, const CardClass* moving) const {
  const int held = pile->GetNumCards(kAllFaces);
  if (held == 0) {
    if (moving->mRank != 1) return false;
    for (const StackClass* f : Foundations())
      if (moving->IsSameSuitAs(f->mTopCard)) return false;
    return true;
  }
  if (held >= 26 || !moving->IsSameSuitAs(pile->mBottomCard)) return false;
  if (held == 13) return moving->mRank == 13;
  return held < 13 ? moving->IsKingHigherThan(pile->mTopCard) : pile->mTopCard->IsKingHigherThan(moving);
}

bool BritishSquareClass::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (!pile || !moving || count != 1) return false;
  if (Is(pile, PileRole::Foundation)) return FoundationTakes(pile, moving);
  if (!Is(pile, PileRole::Tableau)) return FiftyGame::Takes(pile, moving, count);
  const CardClass* top = pile->mTopCard;
  if (!top || !top->IsSameSuitAs(moving)) return false;
  const int direction = Direction(pile);
  return (moving->IsKingHigherThan(top) && direction >= 0) || (top->IsKingHigherThan(moving) && direction <= 0);
}

QString BritishSquareClass::DirectionRefusal(const StackClass* pile) const {
  const DragStackClass* drag = play::DraggedCards();
  if (!drag || pile == drag->mStackFrom || !Is(pile, PileRole::Tableau) || !pile->mTopCard) return {};
  const CardClass* top = pile->mTopCard;
  const CardClass* moving = drag->mBottomCard;
  if (!top->IsSameSuitAs(moving)) return {};
  const int direction = Direction(pile);
  if (moving->IsKingHigherThan(top) && direction < 0)
    return QStringLiteral("This tableau pile is already being built downward.");
  if (top->IsKingHigherThan(moving) && direction > 0)
    return QStringLiteral("This tableau pile is already being built upward.");
  return {};
}

bool BritishSquareClass::AnotherPileTakes(const StackClass* pile) const {
  const DragStackClass* drag = play::DraggedCards();
  std::vector<StackClass*> overlapped;
  gTable->GetStacksOverlappedByDragStack(overlapped);
  for (const StackClass* other : overlapped)
    if (other != pile && other != drag->mStackFrom && Takes(other, drag->mBottomCard, drag->GetNumCards(kAllFaces)))
      return true;
  return false;
}

// A pile whose direction refuses the card says so, unless another pile under the card
// takes it; then the card goes there without a word.
bool BritishSquareClass::Drop(StackClass* pile) {
  const QString why = DirectionRefusal(pile);
  if (why.isEmpty()) return FiftyGame::Drop(pile);
  if (AnotherPileTakes(pile)) return false;
  play::RefuseDrop(kCannotPlay, why);
  return true;  // the release ends here: the card goes back
}
