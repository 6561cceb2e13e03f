#include "games/calculation/SClass.h"

#include "cards/CardClass.h"
#include "engine/GameFactory.h"
#include "games/common/CardGrid.h"

DECKLANE_REGISTER_GAME(SClass, "S")

namespace {
// The foundations' base ranks, from the S's upper right end to its lower left end.
constexpr int kBases[] = {7, 8, 9, 10, 11, 12, 13, 1, 2, 3, 4, 5, 6};
// Where each foundation stands, in card widths and heights.
constexpr double kOutline[][2] = {{4, 1},   {3, 0.5}, {2, 0},   {1, 0.5}, {0, 1},   {1, 1.5}, {2, 2},
                                  {3, 2.5}, {4, 3},   {3, 3.5}, {2, 4},   {1, 3.5}, {0, 3}};

bool UpAnySuitCircular(const CardClass* top, const CardClass* moving) {
  return moving && moving->IsConsecutiveHigherThan(top);
}
constexpr rules::Build kUpAnySuitCircular{UpAnySuitCircular, rules::kUpAnySuit.words};
}  // namespace

CalculationGame::Setup SClass::Spades() {
  Setup setup{.holding = 2,
              .holdingEmpty = PlaceholderKind::Cross,
              .holdingHelp = QStringLiteral("Waste: Play stock cards here. Top card available for play."),
              .stockFirst = true,
              .stockHelp = kStockToWasteHelp};
  for (int rank : kBases) {
    setup.foundations.push_back({.build = kUpAnySuitCircular, .empty = PlaceholderForRank(rank), .fullCount = 8});
    setup.given.push_back({rank, calc::kSpades});
  }
  return setup;
}

SClass::SClass() : CalculationGame(QStringLiteral("S"), Spades()) {}

// The block is centred as eight card widths, though the stock reaches nine.
void SClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(8);
  const auto& foundations = Foundations();
  for (size_t k = 0; k < foundations.size(); ++k) grid.Place(foundations[k], kOutline[k][0], kOutline[k][1]);
  grid.PlaceRow(Holding(), 5.5, 0);
  grid.Place(Stock(), 8, 0);
}
