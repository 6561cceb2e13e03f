/*
 * Plays cards between tableau piles and onto foundations that ignore suit. Both tests start from
 * deal 46 and deal it again for each case, so move counts begin at zero.
 */
#include <gtest/gtest.h>

#include "tests/games/calculation/CalculationTestSupport.h"

using namespace calc_test;

namespace {

class ShiftingTest : public CalcTest {
 protected:
  void SetUp() override { game = Deal("Shifting", 46); }
};

TEST_F(ShiftingTest, ATableauCardShiftsOntoTheNextRankUpOrAKingIntoASpace) {
  struct Case {
    const char* onto;
    const char* card;
    bool taken;
  } cases[] = {{"9H", "8C", true},  {"9C", "8C", true}, {"10H", "8C", false},
               {"7H", "8C", false}, {"", "KD", true},   {"", "QD", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.card) + " onto " + c.onto);
    game = Deal("Shifting", 46);
    Lay(*game, {{T(0), QString("5S ") + c.card}, {T(2), c.onto}}, "4H");
    h.DragCard(T(0)->mTopCard, T(2));
    // A target holds one card at most, so after a refusal its top card's name is still `onto`.
    EXPECT_EQ(TableHarness::CardName(T(2)->mTopCard), c.taken ? c.card : c.onto);
    EXPECT_EQ(Moves(), c.taken ? 1 : 0);
    // A shift within the tableau counts as a move but leaves the score alone.
    EXPECT_EQ(Score(), -52);
    if (!c.taken) continue;
    h.Table().GameUndo();
    EXPECT_EQ(Text(T(0)), QString("5S ") + c.card);
  }
  // Nor back onto its own pile.
  Lay(*game, {{T(0), "6D 5S"}}, "4H");
  // The Five lies on a Six it could legally be built on, so only its being the same pile rules the
  // drop out.
  h.DragTo(h.PointOnCard(T(0)->mTopCard), h.PointOnCard(T(0)->mTopCard) + QPoint(3, 3));
  EXPECT_EQ(Undos(), 0u);
}

TEST_F(ShiftingTest, FoundationsBuildUpFromTheAcesWhateverTheSuit) {
  ExpectDrops({{0, "", "AD", true},
               {1, "", "2D", false},
               {2, "AS", "2H", true},
               {2, "AS 2H", "4H", false},
               {3, "AC 2D 3H 4S 5C 6D 7H 8S 9C 10D JH QS KC", "AH", false}},
              46, 4);
  EXPECT_EQ(HelpOver(F(0)), "Foundation: Builds upward regardless of suit.");
}

}  // namespace
