#include "games/busyaces/TheSparkClass.h"

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/WasteFan.h"

DECKLANE_REGISTER_GAME(TheSparkClass, "The Spark")

TheSparkClass::TheSparkClass()
    : BusyAcesGame(QStringLiteral("The Spark"),
                   {.startRank = 13,
                    .foundationBuild = rules::kDownInSuit,
                    .build = rules::kUpInSuit,
                    .spaceRefusal = QStringLiteral("Empty tableau spaces can be filled only from the waste piles."),
                    .stockHelp = QStringLiteral("Stock: Alternately deals 3 cards to each waste pile. No redeals."),
                    .tableauColumn = 1,
                    .waste = {2.5, 3.2},
                    .stock = {1, 3.2}}) {
  mSecondWaste = Declare({.role = PileRole::Waste, .placeholder = PlaceholderKind::Cross, .help = texts::kWasteHelp});
  mFans = Declare({.role = PileRole::Waste, .count = 2, .help = texts::kWasteHelp, .fan = kFanRight});
}

void TheSparkClass::InitialDeal() {
  BusyAcesGame::InitialDeal();
  mExtraData = 1;
}

// Each fan lies on its waste pile.
void TheSparkClass::SetStackPositions() {
  BusyAcesGame::SetStackPositions();
  const CardGrid grid = CardGrid::Centred(8);
  grid.Place(Fan(0), 2.5, 3.2);
  grid.Place(WastePile(1), 4.5, 3.2);
  grid.Place(Fan(1), 4.5, 3.2);
}

// A fan with cards covers its waste pile.
StackClass* TheSparkClass::PileAt(int x, int y) const {
  for (int heap : {0, 1})
    if (!Fan(heap)->IsEmpty() && Fan(heap)->IsPointInside(x, y)) return Fan(heap);
  return BusyAcesGame::PileAt(x, y);
}

// On a fan only the top card lifts, and only where it shows.
void TheSparkClass::Press(StackClass* pile, int x, int y) {
  if (pile != Fan(0) && pile != Fan(1)) return BusyAcesGame::Press(pile, x, y);
  CardClass* card = pile->GetCardFromPoint(x, y);
  if (card && CanLift(pile, card)) gTable->SelectCard(card);
}

// Up to three cards to the heap whose turn it is, as one move; the stock is not redealt.
void TheSparkClass::PressStock(StackClass* stock) {
  if (stock->IsEmpty()) return;
  const int heap = mExtraData == 1 ? 0 : 1;
  play::DealThreeIntoFan(*this, stock, WastePile(heap), Fan(heap));
  mExtraData = heap == 0 ? 2 : 1;
  ShowStatus();
}

// The tableau, then each heap's card in play: its fan's top card, or its waste pile's
// once the fan is empty.
std::vector<StackClass*> TheSparkClass::PlayPiles() const {
  std::vector<StackClass*> piles(Tableau().begin(), Tableau().end());
  for (int heap : {0, 1}) piles.push_back(Fan(heap)->IsEmpty() ? WastePile(heap) : Fan(heap));
  return piles;
}

// A fan's last card uncovers its waste pile before it flies home.
void TheSparkClass::BeforeFlightHome(CardClass* card) {
  for (int heap : {0, 1}) play::UncoverWasteUnderLastFanCard(card, Fan(heap), WastePile(heap));
}
