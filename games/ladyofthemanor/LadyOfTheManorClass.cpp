#include "games/ladyofthemanor/LadyOfTheManorClass.h"

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"
#include "games/common/Rules.h"

DECKLANE_REGISTER_GAME(LadyOfTheManorClass, "Lady of the Manor")

namespace {

constexpr int kTwo = 2, kKing = 13;

const char* const kManorRanks[] = {"Twos", "Threes", "Fours", "Fives", "Sixes", "Sevens",
                                   "Eights", "Nines", "Tens", "Jacks", "Queens", "Kings"};

// Where each manor stands, Two to King, in card units: an arch from the lower left corner
// over the top to the lower right corner.
struct Spot {
  double column, row;
};
constexpr Spot kManorSpots[] = {{0, 4.2},   {0, 3.1},   {0, 2},   {1.1, 1}, {2.2, 0.5}, {3.3, 0},
                                {4.4, 0},   {5.5, 0.5}, {6.6, 1}, {7.7, 2}, {7.7, 3.1}, {7.7, 4.2}};

}  // namespace

LadyOfTheManorClass::LadyOfTheManorClass() : PatienceGame(QStringLiteral("Lady of the Manor")) {
  Declare(FoundationRow(8, rules::kUpAnySuit));
  mFloorGroup = Declare({.role = PileRole::Reserve, .count = 4, .help = QStringLiteral("Floor: Top card available for play.")});
  for (int rank = kTwo; rank <= kKing; ++rank) {
    const int group = Declare(
        {.role = PileRole::Reserve,
         .help = QStringLiteral("Manor: Contains %1 only. Top card available for play.")
                     .arg(QLatin1String(kManorRanks[rank - kTwo]))});
    if (rank == kTwo) mFirstManorGroup = group;
  }
}

StackClass* LadyOfTheManorClass::Manor(int rank) const {
  return rank >= kTwo && rank <= kKing ? Group(mFirstManorGroup + rank - kTwo).front() : nullptr;
}

// An Ace on each foundation, both of a suit side by side; twelve cards on each floor; every other
// card onto the manor of its rank.
void LadyOfTheManorClass::InitialDeal() {
  ClearPiles();
  constexpr int kSuits[] = {4, 4, 3, 3, 1, 1, 2, 2};  // spades, hearts, clubs, diamonds
  for (size_t k = 0; k < Foundations().size(); ++k) play::DealNamedCard(Foundations()[k], 1, kSuits[k]);
  for (StackClass* floor : Floors()) play::DealFaceUp(floor, 12);
  while (CardClass* card = gTable->mDeck->DrawCard()) {
    Manor(card->mRank)->AddCard(card);
    card->mFace = kFaceUp;
  }
}

void LadyOfTheManorClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(8.7);
  const auto& homes = Foundations();
  for (size_t k = 0; k < homes.size(); ++k) grid.Place(homes[k], 2.35 + static_cast<double>(k % 4), 2 + static_cast<double>(k / 4));
  grid.PlaceRow(Floors(), 2.35, 4.2);
  for (int rank = kTwo; rank <= kKing; ++rank) {
    const Spot& spot = kManorSpots[rank - kTwo];
    grid.Place(Manor(rank), spot.column, spot.row);
  }
}

// A foundation takes one card, a rank above its top card, whatever the suit.
bool LadyOfTheManorClass::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (!Is(pile, PileRole::Foundation)) return PatienceGame::Takes(pile, moving, count);
  return count == 1 && rules::UpAnySuit(pile->mTopCard, moving);
}
