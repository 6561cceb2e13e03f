/*
 * Sets up the two-pack member of the AgnesBernauerGame family, with Kings alone filling empty
 * columns and three extra spaces that hold a King each. The base class deals and judges the moves
 * from the Setup; Drop steps in for the reserves, where a wrong single card is refused with a
 * message.
 */
#include "games/agnesbernauer/BatsfordClass.h"

#include "engine/GameFactory.h"
#include "games/common/CardGrid.h"
#include "games/common/Texts.h"

DECKLANE_REGISTER_GAME(BatsfordClass, "Batsford")

BatsfordClass::BatsfordClass()
    : AgnesBernauerGame(QStringLiteral("Batsford"), {.foundations = 8,
                                                     .dealt = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                                                     .dealtFaceDown = true,
                                                     .tableauEmpty = PlaceholderKind::King,
                                                     .lift = Lift::AnyFaceUp,
                                                     .space = Space::King,
                                                     .autoFlip = true}) {
  Declare({.role = PileRole::Reserve,
           .count = 3,
           .placeholder = PlaceholderKind::King,
           .help = QStringLiteral("Reserve: Can hold 1 King.")});
  // The columns take 1 + 2 + ... + 10 = 55 of the 104 cards, which leaves 49 for the stock.
  Declare({.role = PileRole::Stock, .placeholder = PlaceholderKind::None, .help = texts::kStockNoRedeals});
  Declare({.role = PileRole::Waste, .placeholder = PlaceholderKind::Cross, .help = texts::kWasteHelp});
}

// The foundations over the first eight columns; the waste pile over the tenth, the stock
// half a card to its right with the reserves under it.
void BatsfordClass::SetStackPositions() {
  // The stock and reserves stand at 10.5 and are one card wide, hence a grid of 11.5.
  const CardGrid grid = CardGrid::Centred(11.5);
  grid.PlaceRow(Foundations(), 0, 0);
  grid.Place(Waste(), 9, 0);
  grid.Place(Stock(), 10.5, 0);
  grid.PlaceRow(Tableau(), 0, 1.1);
  grid.PlaceColumn(Reserves(), 10.5, 1.1, 1.1);
}

bool BatsfordClass::Drop(StackClass* pile) {
  if (!Is(pile, PileRole::Reserve)) return AgnesBernauerGame::Drop(pile);
  return DropOnKingSpace(pile, QStringLiteral("Reserve spaces can hold only one King."),
                         QStringLiteral("Reserve spaces can only hold Kings."));
}
