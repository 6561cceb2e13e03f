#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/games/fortythieves/FortyThievesTestSupport.h"

// The Corona games are Forty Thieves games with twelve columns of three: their tests lay
// out positions and read the table with the Forty Thieves family's helpers.
namespace corona {

using namespace ftt;

inline const QString kCorona = QStringLiteral("Corona");
inline const QString kLimited = QStringLiteral("Limited");
inline const QString kQuadrangle = QStringLiteral("Quadrangle");
inline const QString kTripleLine = QStringLiteral("Triple Line");

// Points a card on a foundation earns, by the game's difficulty.
inline int Points(const QString& name) { return name == kCorona || name == kQuadrangle ? 5 : 4; }
inline bool Refills(const QString& name) { return name != kLimited; }

// A test name from a game's name: its letters and digits.
inline std::string TestName(const ::testing::TestParamInfo<QString>& info) {
  std::string name;
  for (const QChar c : info.param)
    if (c.isLetterOrNumber() && c.unicode() < 128) name += static_cast<char>(c.unicode());
  return name;
}

// Lays out a position in which every column holds a court card no foundation takes,
// but where `piles` say otherwise; the rest goes face down onto the stock.
inline void ArrangeQuiet(Game& game, std::vector<std::pair<StackClass*, QString>> piles) {
  static const char* quiet[] = {"KC", "KD", "KH", "KS", "QC", "QD", "QH", "QS", "JC", "JD", "JH", "JS"};
  const auto& columns = game.Tableau();
  for (size_t k = 0; k < columns.size() && k < 12; ++k)
    if (std::none_of(piles.begin(), piles.end(), [&](const auto& p) { return p.first == columns[k]; }))
      piles.emplace_back(columns[k], QString::fromLatin1(quiet[k]));
  Arrange(game, piles);
}

// The stock's cards onto the last foundation, out of the way; then redraws.
inline void EmptyStock(Game& game) {
  while (CardClass* card = game.Stock()->mTopCard) TableHarness::PutOn(game.Foundations().back(), card, kFaceUp);
  gTable->Draw(true);
}

// One game of the family, by the test's parameter, dealt with number 1.
class FamilyTest : public GameTest, public ::testing::WithParamInterface<QString> {
 protected:
  FamilyTest() : GameTest(GetParam()) {}
  void SetUp() override { Deal(1); }
  QPoint StockPoint() const { return h.PointOnPile(game->Stock()); }
  void ArrangeQuiet(const std::vector<std::pair<StackClass*, QString>>& piles) { corona::ArrangeQuiet(*game, piles); }
  // The help text the status line shows with the pointer over the pile.
  QString HelpOver(const StackClass* pile) {
    h.Move(5, 499);
    h.Move(h.PointOnPile(pile));
    return h.Window().mStackText;
  }
};

}  // namespace corona
