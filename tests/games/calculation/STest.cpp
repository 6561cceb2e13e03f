#include <gtest/gtest.h>

#include "tests/games/calculation/CalculationTestSupport.h"

using namespace calc_test;

namespace {

class STest : public CalcTest {
 protected:
  void SetUp() override { game = Deal("S", 45); }
};

TEST_F(STest, FoundationsBuildUpRegardlessOfSuitToEightCards) {
  ExpectDrops({{6, "KS", "AH", true},
               {5, "QS", "KD", true},
               {0, "7S", "8C", true},
               {0, "7S", "9C", false},
               {6, "KS AH 2C 3D 4S 5H 6C", "7D", true},
               // A foundation of eight cards is complete.
               {6, "KS AH 2C 3D 4S 5H 6C 7D", "8D", false}},
              45, 5);
}

// The foundations as dealt, with `full` laid over some of them.
std::vector<std::pair<StackClass*, QString>> Dealt(Game& game, std::vector<std::pair<int, QString>> full) {
  static const char* bases[] = {"7S", "8S", "9S", "10S", "JS", "QS", "KS", "AS", "2S", "3S", "4S", "5S", "6S"};
  std::vector<std::pair<StackClass*, QString>> piles;
  for (size_t k = 0; k < 13; ++k) piles.push_back({game.Foundations()[k], QString::fromLatin1(bases[k])});
  for (auto& [k, text] : full) piles[static_cast<size_t>(k)].second = text;
  return piles;
}

TEST_F(STest, ACompleteFoundationTakesNothingByItselfEither) {
  // A Two would go on either Ace, but both foundations ending in one are complete.
  auto piles = Dealt(*game, {{0, "7S 8C 9D 10H JS QC KD AH"}, {7, "AS 2D 3H 4C 5S 6D 7H 8C"}});
  piles.push_back({T(0), "2C"});
  Lay(*game, piles, "2H");
  DoubleClick(T(0));
  DoubleClick(game->Stock());
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(T(0)), "2C");
  EXPECT_TRUE(F(0)->IsFull());
  EXPECT_EQ(Undos(), 0u);
}

TEST_F(STest, WasteCardsGoOnlyHomeTheFirstWastePileFirst) {
  auto piles = Dealt(*game, {});
  piles.push_back({T(0), "9D"});
  piles.push_back({T(1), "KH 9H"});
  Lay(*game, piles, "2C 9C");
  // A waste card onto the other waste pile goes back; the covered King does not lift.
  h.DragCard(T(1)->mTopCard, T(0));
  h.DragTo(h.PointOnCard(T(1)->mBottomCard), h.PointOnPile(T(0)));
  EXPECT_EQ(Text(T(0)), "9D");
  EXPECT_EQ(Text(T(1)), "KH 9H");
  EXPECT_EQ(Undos(), 0u);
  // Three Nines fit the Eight: the first waste pile's goes up.
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(1)), "8S 9D");
  EXPECT_EQ(Text(T(1)), "KH 9H");
  EXPECT_EQ(TableHarness::CardName(game->Stock()->mTopCard), "9C");
}

}  // namespace
