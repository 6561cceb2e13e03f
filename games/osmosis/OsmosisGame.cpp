#include "games/osmosis/OsmosisGame.h"

#include <algorithm>

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"
#include "games/common/Texts.h"
#include "games/common/WasteFan.h"

namespace {
constexpr int kReserveDealt = 4;

// Whether a card of that rank lies anywhere on the pile.
bool HoldsRank(const StackClass* pile, int rank) {
  for (const CardClass* c = pile->mBottomCard; c; c = c->mNextCard)
    if (c->mRank == rank) return true;
  return false;
}
}  // namespace

OsmosisGame::OsmosisGame(QString name, Setup setup) : PatienceGame(std::move(name)), mSetup(std::move(setup)) {
  Declare({.role = PileRole::Foundation,
           .count = 4,
           .placeholder = PlaceholderKind::Blank,
           .help = QStringLiteral("Foundation: Builds in suit, order is ignored."),
           .fan = kFanRight});
  Declare({.role = PileRole::Reserve,
           .count = 4,
           .placeholder = PlaceholderKind::None,
           .help = mSetup.reserveHelp,
           .fan = mSetup.reserveFan,
           .autoFlip = true});
  Declare({.role = PileRole::Stock,
           .placeholder = PlaceholderKind::Redeal,
           .help = QStringLiteral("Stock: Deals 3 cards to the waste pile. Redeals allowed.")});
  Declare({.role = PileRole::Waste, .placeholder = PlaceholderKind::Cross, .help = texts::kWasteHelp});
  mFan = Declare({.role = PileRole::Waste, .placeholder = PlaceholderKind::None, .help = texts::kWasteHelp,
                  .fan = kFanRight});
}

// --- The deal

void OsmosisGame::InitialDeal() {
  ClearPiles();
  for (StackClass* reserve : Reserves()) {
    play::DealFaceDown(reserve, mSetup.reserveFaceDown);
    play::DealFaceUp(reserve, kReserveDealt - mSetup.reserveFaceDown);
  }
  play::DealFaceUp(Foundations().front(), 1);
  ShowBaseRank();
  play::DealRest(Stock());
  ShowStatus();
}

void OsmosisGame::SetDataAfterRestore() {
  PatienceGame::SetDataAfterRestore();
  ShowBaseRank();
}

void OsmosisGame::ShowBaseRank() {
  if (mSetup.foundedByBaseRank) play::ShowRankWhenEmpty(Foundations(), rules::BottomRank(Foundations().front()));
}

// Four rows, each a reserve with its foundation fanned to its right; on the top row the
// waste pile with the fan over it, and the stock.
void OsmosisGame::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(mSetup.wasteColumn + 2.5);
  grid.PlaceColumn(Reserves(), 0, 0, 1.1);
  grid.PlaceColumn(Foundations(), mSetup.foundationColumn, 0, 1.1);
  grid.Place(Waste(), mSetup.wasteColumn, 0);
  grid.Place(Fan(), mSetup.wasteColumn, 0);
  grid.Place(Stock(), mSetup.wasteColumn + 1.5, 0);
}

// --- Foundations

// A founded foundation takes its suit; an empty one what founds it. Every foundation but
// the first also asks for the card's rank on the foundation before it.
bool OsmosisGame::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (!Is(pile, PileRole::Foundation)) return PatienceGame::Takes(pile, moving, count);
  if (!moving || count != 1) return false;
  const std::vector<StackClass*>& homes = Foundations();
  if (pile->IsEmpty() ? mSetup.foundedByBaseRank && moving->mRank != rules::BottomRank(homes.front())
                      : !moving->IsSameSuitAs(pile->mBottomCard))
    return false;
  const auto at = std::find(homes.begin(), homes.end(), pile);
  return at == homes.begin() || HoldsRank(*(at - 1), moving->mRank);
}

// --- Presses

// The reserves, the stock, then the fan or, while it is empty, the waste pile under it.
// A press on a foundation does nothing.
StackClass* OsmosisGame::PileAt(int x, int y) const {
  std::vector<StackClass*> piles = Reserves();
  piles.push_back(Stock());
  piles.push_back(InPlay());
  return rules::PileAt(piles, x, y);
}

StackClass* OsmosisGame::InPlay() const { return Fan()->IsEmpty() ? Waste() : Fan(); }

// Anywhere on a pile, the press plays its top card.
void OsmosisGame::Press(StackClass* pile, int /*x*/, int /*y*/) {
  if (Is(pile, PileRole::Stock)) return PressStock(pile);
  PressHome(pile);
}

void OsmosisGame::PressStock(StackClass* stock) {
  play::DealThreeIntoFan(*this, stock, Waste(), Fan());
  ShowStatus();
}

void OsmosisGame::BeforeFlightHome(CardClass* card) { play::UncoverWasteUnderLastFanCard(card, Fan(), Waste()); }

// A double click is its two presses; it adds nothing.
std::vector<StackClass*> OsmosisGame::DoubleClickPiles(int /*x*/, int /*y*/) const { return {}; }

std::vector<StackClass*> OsmosisGame::AutoPlayPiles() const {
  std::vector<StackClass*> piles = Reserves();
  piles.push_back(InPlay());
  return piles;
}
