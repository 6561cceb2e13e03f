/*
 * Sets up a two-pack game whose reserve opens only late. The constructor hands the column and
 * space rules to the base class and declares the stock and reserve itself. A press on the reserve
 * goes through Press and CanLift, a drop on it through Takes, and every other pile falls back to
 * the base rules. The reserve's state is read from the piles themselves, so no flag has to be
 * saved or undone.
 */
#include "games/agnesbernauer/MissMilliganClass.h"

#include "cards/CardClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"
#include "games/common/Texts.h"

DECKLANE_REGISTER_GAME(MissMilliganClass, "Miss Milligan")

MissMilliganClass::MissMilliganClass()
    : AgnesBernauerGame(QStringLiteral("Miss Milligan"), {.foundations = 8,
                                                          .dealt = {1, 1, 1, 1, 1, 1, 1, 1},
                                                          .tableauEmpty = PlaceholderKind::King,
                                                          .lift = Lift::Run,
                                                          .space = Space::King,
                                                          .autoFlip = true}) {
  Declare({.role = PileRole::Stock, .placeholder = PlaceholderKind::None, .help = texts::kStockToEachColumn});
  Declare({.role = PileRole::Reserve,
           .placeholder = PlaceholderKind::LetterR,
           .help = QStringLiteral("Reserve: Holds cards after stock is empty."),
           .fan = {.upY = 0.26}});
}

void MissMilliganClass::SetStackPositions() {
  // Eight columns fill 0 to 8; the stock and reserve stand at 8.5, half a card clear of them.
  const CardGrid grid = CardGrid::Centred(9.5);
  grid.PlaceRow(Foundations(), 0, 0);
  grid.PlaceRow(Tableau(), 0, 1.1);
  grid.Place(Stock(), 8.5, 0);
  grid.Place(Reserve(), 8.5, 1.1);
}

// Any reserve card lifts with the cards on it.
bool MissMilliganClass::CanLift(const StackClass* pile, const CardClass* card) const {
  if (Is(pile, PileRole::Reserve)) return card && card->mFace == kFaceUp;
  return AgnesBernauerGame::CanLift(pile, card);
}

// The reserve opens once the stock is empty, for one lift from a column while it is empty.
bool MissMilliganClass::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (!Is(pile, PileRole::Reserve)) return AgnesBernauerGame::Takes(pile, moving, count);
  // Whether the reserve accepts cards depends on where they came from, which only the drag stack
  // knows; without a drag it takes nothing. The count is not tested, so a run of any length may go
  // in.
  const DragStackClass* drag = play::DraggedCards();
  return moving && pile->IsEmpty() && Stock()->IsEmpty() && drag && Is(drag->mStackFrom, PileRole::Tableau);
}

void MissMilliganClass::Press(StackClass* pile, int x, int y) {
  if (!Is(pile, PileRole::Reserve)) return AgnesBernauerGame::Press(pile, x, y);
  // The card under the pointer is lifted, not just the top one.
  CardClass* card = pile->GetCardFromPoint(x, y);
  if (card && CanLift(pile, card)) gTable->SelectCard(card);
}

// Every column gets a card, an empty one too.
void MissMilliganClass::PressStock(StackClass* stock) { DealToEach(stock, Tableau()); }
