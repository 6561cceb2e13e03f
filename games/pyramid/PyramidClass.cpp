#include "games/pyramid/PyramidClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(PyramidClass, "Pyramid")

namespace {

// Row r (1 at the apex) holds r piles, each row half a card lower and half a card further
// left than the one above it, centred on the layout's fifth column.
std::vector<ThirteensGame::Row> Triangle() {
  std::vector<ThirteensGame::Row> rows;
  for (int r = 1; r <= 7; ++r) {
    std::vector<double> x;
    for (int p = 1; p <= r; ++p) x.push_back(3.5 + p - r / 2.0);
    rows.push_back({.y = (r - 1) / 2.0, .x = x});
  }
  return rows;
}

}  // namespace

PyramidClass::PyramidClass() : ThirteensGame(QStringLiteral("Pyramid"), {.rows = Triangle()}) {}
