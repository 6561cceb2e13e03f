#include "games/pyramid/PyramidClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(PyramidClass, "Pyramid")

namespace {

// Row r (1 at the apex) holds r piles, each row half a card lower and half a card further
// left than the one above it, centred on the layout's fifth column.
std::vector<ThirteensGame::Row> Triangle() {
  std::vector<ThirteensGame::Row> rows;
  for (int r = 1; r <= 7; ++r) {
    ThirteensGame::Row row{(r - 1) / 2.0, {}};
    for (int p = 1; p <= r; ++p) row.x.push_back(3.5 + p - r / 2.0);
    rows.push_back(row);
  }
  return rows;
}

}  // namespace

PyramidClass::PyramidClass()
    : ThirteensGame(QStringLiteral("Pyramid"),
                    {Triangle(), QStringLiteral("Tableau: Remove cards in pairs totaling 13. Remove Kings singly."), PlaceholderKind::None,
                     QStringLiteral("Stock: Deals 1 card to the first waste pile. No redeals."), 0, false}) {}
