/*
 * Registers Honeybees and gives CellGame its piles, layout and deal. The hives are declared as
 * foundations and the flowers as columns, so the base's handling of those roles applies to them.
 * Takes replaces the base's rule for the hives and leaves flowers and honeybees to CellGame.
 */
#include "games/freecell/HoneybeesClass.h"

#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"
#include "games/common/Rules.h"

DECKLANE_REGISTER_GAME(HoneybeesClass, "Honeybees")

HoneybeesClass::HoneybeesClass() : CellGame(QStringLiteral("Honeybees")) {
  // Created in this order, which fixes the stack IDs saved games record. A hive has no
  // full size: it may hold more than thirteen cards.
  Declare({.role = PileRole::Foundation,
           .count = 6,
           .placeholder = PlaceholderKind::Blank,
           .help = rules::kUpOtherSuitCircular.Help("Hive")});
  Declare({.role = PileRole::Tableau,
           .count = 6,
           .placeholder = PlaceholderKind::None,
           .help = QStringLiteral("Flower: End card available for play."),
           .fan = {.upY = 0.26}});
  Declare({.role = PileRole::Cell,
           .count = 4,
           .placeholder = PlaceholderKind::LetterR,
           .help = QStringLiteral("Honeybee: Can hold 1 card.")});
}

void HoneybeesClass::SetStackPositions() {
  // Four cards for the hives, half a card of gap and six flowers make 10.5.
  const CardGrid grid = CardGrid::Centred(10.5);
  const auto& hives = Foundations();
  grid.Place(hives[0], 0, 0.75);
  grid.Place(hives[1], 1, 0);
  grid.Place(hives[2], 2, 0);
  grid.Place(hives[3], 3, 0.75);
  grid.Place(hives[4], 1, 1.5);
  grid.Place(hives[5], 2, 1.5);
  grid.PlaceRow(Tableau(), 4.5, 0);
  // The lower hives start at 1.5 and are one card high, so a quarter card stays free above the
  // honeybees.
  grid.PlaceRow(Cells(), 0, 2.75);
}

void HoneybeesClass::InitialDeal() {
  ClearPiles();
  for (StackClass* hive : Foundations()) play::DealFaceUp(hive, 1);
  // These 46 cards and the six on the hives make up the deck of 52; the array needs one entry for
  // each flower.
  const int flowers[] = {7, 8, 8, 8, 8, 7};
  int k = 0;
  for (StackClass* flower : Tableau()) play::DealFaceUp(flower, flowers[k++]);
}

// A hive takes one card at a time and is compared by its top card, which the deal has put there.
bool HoneybeesClass::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (!Is(pile, PileRole::Foundation)) return CellGame::Takes(pile, moving, count);
  return count == 1 && rules::kUpOtherSuitCircular(pile->mTopCard, moving);
}
